/*
 * Turns a press's flight into interleaved stereo samples. SoundEventsOf builds a time-sorted list
 * of short sounds, which the renderer's constructor stores beside each projectile's launch and
 * velocity. Render queues the events of its span as voices and hands over to Mix, which adds tones
 * and voices frame by frame and applies the fades; RenderRelease runs the same Mix with sounding
 * off. Phases, fade counts and voice ages stay in the renderer between calls, so spans join only
 * when rendered in order. RenderBlip uses none of that state.
 */
#include "model/flight_sound.h"

#include "model/encounter.h"
#include "model/marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quiravel {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kRate = kSoundRate;

// The mix: each tone and each event sound at its own level, so that what can sound together stays
// within full scale (docs/development.md, "The flight heard").
constexpr double kToneLevel = 0.2;
constexpr double kTickLevel = 0.07;
constexpr double kEventLevel = 0.14;
constexpr double kBlipLevel = 0.3;
// The peak of sin p - sin 3p / 9 + sin 5p / 25, at p = pi / 2.
constexpr double kOddHarmonicsPeak = 1.0 + 1.0 / 9.0 + 1.0 / 25.0;
constexpr double kAttackSeconds = 0.003;

double Fraction(double value, double low, double high) {
    // An empty range, or one with a NaN bound, gives the middle instead of dividing by zero:
    // PitchAt then returns 440 and PanAt equal gains.
    if (!(high > low)) {
        return 0.5;
    }
    return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

// Projectile 1 a plain sine, projectile 2 a soft triangle: its first three odd harmonics.
double Timbre(int projectile, double turns) {
    const double p = kTau * turns;
    if (projectile == 1) {
        return std::sin(p);
    }
    // Dividing by the peak keeps the sum within [-1, 1], so kToneLevel bounds both timbres alike.
    return (std::sin(p) - std::sin(3 * p) / 9.0 + std::sin(5 * p) / 25.0) / kOddHarmonicsPeak;
}

// A ping's envelope at `age` seconds of `length`: a raised-cosine attack, then a fall to 0 that
// ends flat.
double PingEnvelope(double age, double length) {
    // Negative ages are silent too, which lets EventSample delay a ping by subtracting the delay
    // from its age.
    if (age < 0 || age >= length) {
        return 0;
    }
    const double attack =
        age < kAttackSeconds ? std::sin((std::numbers::pi / 2) * (age / kAttackSeconds)) : 1.0;
    const double rest = 1.0 - age / length;
    return attack * attack * rest * rest;
}

// A sine gliding from f0 to f1 over `length`, at `age`: its phase is the integral of the frequency.
double Glide(double age, double length, double f0, double f1) {
    // The launch glide, 1000 to 1500 over 0.09 s, makes 90 + 22.5 = 112.5 turns in all.
    const double phase = f0 * age + ((f1 - f0) * age * age) / (2 * length);
    return std::sin(kTau * phase) * PingEnvelope(age, length);
}

double Ping(double age, double length, double frequency) {
    return std::sin(kTau * frequency * age) * PingEnvelope(age, length);
}

// An event's sound `age` frames after it began, at its own level.
double EventSample(SoundEventKind kind, std::size_t frames) {
    const double age = static_cast<double>(frames) / kRate;
    const double length = SoundEventSeconds(kind);
    switch (kind) {
    case SoundEventKind::Tick: {
        // The squared sine returns to 0 at the tick's end but would swell again after it, hence
        // the age test below; pings get that cut-off from PingEnvelope.
        const double s = std::sin(std::numbers::pi * (age / length));
        return age < length ? kTickLevel * s * s * std::sin(kTau * 2400.0 * age) : 0.0;
    }
    case SoundEventKind::Launch:
        return kEventLevel * Glide(age, length, 1000.0, 1500.0);
    case SoundEventKind::HighestPoint:
        // The second ping starts at 0.065 s, after the first has ended at 0.045 s, so the two
        // never add up.
        return kEventLevel * (Ping(age, 0.045, 1760.0) + Ping(age - 0.065, 0.045, 1760.0));
    case SoundEventKind::BackToLaunchHeight:
        return kEventLevel * Ping(age, length, 1320.0);
    case SoundEventKind::CrossesZero:
        return kEventLevel * Glide(age, length, 1500.0, 1000.0);
    case SoundEventKind::NearestApproach:
        // The three pings together can reach three times one ping's peak; the division by 3 keeps
        // the chord within kEventLevel.
        return kEventLevel *
               (Ping(age, length, 1320.0) + Ping(age, length, 1661.0) + Ping(age, length, 1976.0)) /
               3.0;
    }
    return 0;
}

SoundEventKind EventKindOf(MarkKind kind) {
    switch (kind) {
    case MarkKind::Launch:
        return SoundEventKind::Launch;
    case MarkKind::HighestPoint:
        return SoundEventKind::HighestPoint;
    case MarkKind::BackToLaunchHeight:
        return SoundEventKind::BackToLaunchHeight;
    case MarkKind::CrossesZero:
        return SoundEventKind::CrossesZero;
    case MarkKind::TimeMark:
    case MarkKind::Final:
        break;
    }
    return SoundEventKind::Tick;
}

// A fade's step towards full (up) or silence, counted in frames so that it ends exactly.
std::size_t Approach(std::size_t frames, bool up) {
    // The count is unsigned, so the test against 0 keeps a finished fade from wrapping round to a
    // huge value.
    return up ? std::min(frames + 1, kFadeFrames) : (frames > 0 ? frames - 1 : 0);
}

double FadeGain(std::size_t frames) {
    return static_cast<double>(frames) / static_cast<double>(kFadeFrames);
}

} // namespace

double PitchAt(const PlotExtents& extents, double y) {
    // Halfway up the plot gives 12 semitones, so 220 * 2 = 440; the top gives 24 semitones and
    // 880.
    const double semitones = kPitchSemitones * Fraction(y, extents.YMin, extents.YMax);
    return kLowestPitch * std::exp2(semitones / 12.0);
}

PanGains PanAt(const PlotExtents& extents, double x) {
    // A quarter turn spans the plot, so the squares of the two gains sum to 1: at the middle each
    // is about 0.707.
    const double angle = (std::numbers::pi / 2) * Fraction(x, extents.XMin, extents.XMax);
    return {std::cos(angle), std::sin(angle)};
}

// Mix drops a voice once its age reaches this length, so it must cover everything EventSample
// plays for the kind: two pings ending at 0.065 + 0.045 = 0.11 s for the highest point.
double SoundEventSeconds(SoundEventKind kind) {
    switch (kind) {
    case SoundEventKind::Tick:
        return 0.008;
    case SoundEventKind::Launch:
        return 0.09;
    case SoundEventKind::HighestPoint:
        return 0.11;
    case SoundEventKind::BackToLaunchHeight:
    case SoundEventKind::CrossesZero:
        return 0.1;
    case SoundEventKind::NearestApproach:
        return 0.18;
    }
    return 0;
}

std::vector<SoundEvent> SoundEventsOf(const SimulationInput& input, const PlotExtents& extents,
                                      int markIntervalTenths) {
    std::vector<SoundEvent> events;
    const PanGains middle = PanAt(extents, (extents.XMin + extents.XMax) / 2);
    for (const double t :
         MarkTimesBetween(SweepStartTime(input), input.FinalTime, markIntervalTenths)) {
        events.push_back({t, SoundEventKind::Tick, middle});
    }
    for (const ProjectileLaunch* p : {&input.Projectile1, &input.Projectile2}) {
        for (const FlightMark& mark : KeyPoints(*p, input.FinalTime)) {
            if (mark.Kind != MarkKind::Final) {
                events.push_back(
                    {mark.State.T, EventKindOf(mark.Kind), PanAt(extents, mark.State.X)});
            }
        }
    }
    if (const auto nearest = NearestApproachOf(input)) {
        // The two may still be apart at their nearest, so the chord is placed midway between them.
        const double x = (nearest->Position1.x + nearest->Position2.x) / 2;
        events.push_back({nearest->T, SoundEventKind::NearestApproach, PanAt(extents, x)});
    }
    // Render searches this list with lower_bound, which needs it ordered by T. Stability keeps the
    // insertion order at equal times: ticks, projectile 1's key points, projectile 2's, then the
    // nearest approach.
    std::stable_sort(events.begin(), events.end(),
                     [](const SoundEvent& a, const SoundEvent& b) { return a.T < b.T; });
    return events;
}

FlightSoundRenderer::FlightSoundRenderer(const SimulationInput& input, const PlotExtents& extents,
                                         int markIntervalTenths)
    : extents(extents)
    , finalTime(input.FinalTime)
    , events(SoundEventsOf(input, extents, markIntervalTenths)) {
    // Launch velocities are worked out once here, since Mix needs a position for each sounding
    // tone at every frame. The launches are copied, so the input need not outlive the constructor.
    const std::array<const ProjectileLaunch*, 2> launches{&input.Projectile1, &input.Projectile2};
    for (std::size_t k = 0; k < tone.size(); ++k) {
        tone[k].Launch = *launches[k];
        tone[k].Vx = LaunchVx(*launches[k]);
        tone[k].Vy = LaunchVy(*launches[k]);
        tone[k].Flies = HasFlight(*launches[k], finalTime);
    }
    voices.reserve(16);
}

void FlightSoundRenderer::Render(double t0, double t1, std::span<float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    if (frames == 0) {
        return;
    }
    // A span that reaches the final time takes the events at its end too; the span after it, from
    // there, does not take them again.
    const bool toTheEnd = t1 >= static_cast<double>(finalTime);
    // With a final time of 5, Render(2, 5) plays an event at 5 and a following Render(5, 5) skips
    // it; a span starting anywhere else plays its events afresh.
    const bool startHeard = endHeard && t0 == heardUpTo;
    const auto first = std::lower_bound(events.begin(), events.end(), t0,
                                        [](const SoundEvent& e, double t) { return e.T < t; });
    for (auto e = first; e != events.end(); ++e) {
        if (e->T > t1 || (e->T == t1 && !toTheEnd)) {
            break;
        }
        if (startHeard && e->T == t0) {
            continue;
        }
        // The first frame at or after the event's time; a time that falls on a frame, within
        // rounding, starts there however the flight is cut into spans.
        const double at =
            t1 > t0 ? std::ceil((((e->T - t0) / (t1 - t0)) * static_cast<double>(frames)) - 1e-6)
                    : 0.0;
        // An event exactly at t1 works out one past the last frame, so it is held at frames - 1.
        const auto start = std::min(static_cast<std::size_t>(std::max(at, 0.0)), frames - 1);
        voices.push_back({e->Kind, e->Pan, 0, start});
    }
    heardUpTo = t1;
    endHeard = toTheEnd;
    Mix(stereo, t0, t1, true);
}

void FlightSoundRenderer::RenderRelease(std::span<float> stereo) {
    Mix(stereo, 0, 0, false);
}

bool FlightSoundRenderer::IsSilent() const {
    return master == 0 && voices.empty();
}

void FlightSoundRenderer::Mix(std::span<float> stereo, double t0, double t1, bool sounding) {
    const std::size_t frames = stereo.size() / 2;
    const double span = t1 - t0;
    const double last = static_cast<double>(finalTime);
    for (std::size_t i = 0; i < frames; ++i) {
        // The last frame stops one step short of t1, which is where the next span's first frame
        // begins.
        const double t = t0 + (span * static_cast<double>(i)) / static_cast<double>(frames);
        double left = 0;
        double right = 0;
        for (std::size_t k = 0; k < tone.size(); ++k) {
            Tone& one = tone[k];
            const double launch = static_cast<double>(one.Launch.LaunchTime);
            const bool flying = sounding && tones && one.Flies && t >= launch && t <= last;
            one.Gain = Approach(one.Gain, flying);
            // Gain leaves 0 only at a time between launch and last, so the clamp below is never
            // reached with launch > last, which std::clamp does not allow.
            if (one.Gain == 0) {
                continue;
            }
            // A tone fading out after its flight (or after a jump back) sounds where it ended.
            const WorldPoint at =
                PositionAt(one.Launch, one.Vx, one.Vy, std::clamp(t, launch, last));
            // Adding each frame's share of a turn (440 / 48000, about 0.0092, at pitch 440) keeps
            // the wave continuous while the pitch moves; multiplying the current pitch by elapsed
            // time would make the phase jump.
            one.Phase += PitchAt(extents, at.y) / kRate;
            one.Phase -= std::floor(one.Phase);
            const double s =
                kToneLevel * FadeGain(one.Gain) * Timbre(static_cast<int>(k) + 1, one.Phase);
            const PanGains pan = PanAt(extents, at.x);
            left += s * pan.Left;
            right += s * pan.Right;
        }
        for (Voice& v : voices) {
            if (v.Start > i) {
                continue;
            }
            const double s = EventSample(v.Kind, v.Age++);
            left += s * v.Pan.Left;
            right += s * v.Pan.Right;
        }
        // This fade lies over tones and voices together and is stepped in frames like a tone's
        // gain: the first frame after silence gets 1 / 240.
        master = Approach(master, sounding);
        left *= FadeGain(master);
        right *= FadeGain(master);
        if (std::abs(left) > 1 || std::abs(right) > 1) {
            ++clamped;
        }
        stereo[2 * i] = static_cast<float>(std::clamp(left, -1.0, 1.0));
        stereo[2 * i + 1] = static_cast<float>(std::clamp(right, -1.0, 1.0));
    }
    // A tick, for example, goes after 0.008 * 48000 = 384 frames. Ages carry over between spans,
    // so a sound may finish several spans after it began.
    std::erase_if(voices, [](const Voice& v) {
        return static_cast<double>(v.Age) >= SoundEventSeconds(v.Kind) * kRate;
    });
    // The remaining voices have all begun, so they must sound from frame 0 of the next span; a
    // leftover Start would cut a gap into them.
    for (Voice& v : voices) {
        v.Start = 0;
    }
    // Reached when a release has run out. Without this, the next Render would take up half-played
    // events and tones already at full gain.
    if (master == 0) {
        voices.clear();
        for (Tone& one : tone) {
            one.Gain = 0;
        }
    }
}

std::vector<float> RenderWholeFlight(const SimulationInput& input, const PlotExtents& extents,
                                     int markIntervalTenths) {
    const auto frames = static_cast<std::size_t>(kWholeFlightSeconds * kRate);
    std::vector<float> samples(2 * frames);
    FlightSoundRenderer renderer(input, extents, markIntervalTenths);
    const std::span<float> all(samples);
    // Of the 144000 frames, 143760 carry the flight and 240 the release, exactly enough for a full
    // master fade to reach 0 on the last frame.
    const std::size_t body = frames - kFadeFrames;
    renderer.Render(static_cast<double>(SweepStartTime(input)),
                    static_cast<double>(input.FinalTime), all.first(2 * body));
    renderer.RenderRelease(all.subspan(2 * body));
    return samples;
}

std::vector<float> RenderBlip(int projectile, const PlotExtents& extents, double x, double y) {
    const auto frames = static_cast<std::size_t>(kBlipSeconds * kRate);
    std::vector<float> samples(2 * frames);
    const double frequency = PitchAt(extents, y);
    const PanGains pan = PanAt(extents, x);
    constexpr double release = 0.02;
    for (std::size_t i = 0; i < frames; ++i) {
        const double age = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, age / kFadeSeconds);
        // The fall takes the last 960 of the 4320 frames and the attack the first 240, so they
        // never overlap. Squaring the sines below makes both ramps start and end flat.
        const double end = std::min(1.0, (kBlipSeconds - age) / release);
        const double rise = std::sin((std::numbers::pi / 2) * attack);
        const double fall = std::sin((std::numbers::pi / 2) * std::max(end, 0.0));
        // The phase from the blip's own start, in turns.
        const double turns = frequency * age;
        // Any number other than 2 gets projectile 1's timbre.
        const double s = kBlipLevel * rise * rise * fall * fall *
                         Timbre(projectile == 2 ? 2 : 1, turns - std::floor(turns));
        samples[2 * i] = static_cast<float>(s * pan.Left);
        samples[2 * i + 1] = static_cast<float>(s * pan.Right);
    }
    return samples;
}

} // namespace quiravel
