#pragma once

// The flight heard: each projectile in flight as a tone whose pitch tells its height and whose
// place between the speakers tells its horizontal position, a soft tick at every time mark and a
// short sound of its own at every key point and at the two projectiles' nearest approach.
//
// Samples are stereo floats at kSoundRate frames a second, interleaved left then right, within
// [-1, 1]. docs/development.md ("The flight heard") gives the mapping and the mix.

#include "model/extents.h"
#include "model/motion.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quiravel {

inline constexpr int kSoundRate = 48000;
// The pitch at the plot's lowest y; its highest sounds kPitchSemitones higher (two octaves).
inline constexpr double kLowestPitch = 220.0;
inline constexpr double kPitchSemitones = 24.0;
// Every sound starts and ends with a ramp of this length, a stop or a pause too.
inline constexpr double kFadeSeconds = 0.005;
inline constexpr auto kFadeFrames = static_cast<std::size_t>(kFadeSeconds * kSoundRate + 0.5);
// PlayWhole's length: the whole flight of both projectiles, fades included.
inline constexpr double kWholeFlightSeconds = 3.0;

// The pitch of height y on a plot: kLowestPitch at YMin, rising linearly in semitones to two
// octaves higher at YMax; heights outside are held at the nearer end, and a plot without height
// sounds the middle (one octave up).
double PitchAt(const PlotExtents& extents, double y);

// Equal-power pan: the gains of the left and right speakers for a sound at x on a plot, hard left
// at XMin and hard right at XMax, left * left + right * right = 1 everywhere.
struct PanGains {
    double Left = 0;
    double Right = 0;
};
PanGains PanAt(const PlotExtents& extents, double x);

// What can be heard at a moment of the flight besides the tones.
enum class SoundEventKind : std::uint8_t {
    Tick,               // a time mark of the sweep
    Launch,             // a rising glide
    HighestPoint,       // two high pings
    BackToLaunchHeight, // one ping
    CrossesZero,        // a falling glide
    NearestApproach,    // a chord: where the two projectiles meet, or are nearest
};

struct SoundEvent {
    double T = 0;
    SoundEventKind Kind = SoundEventKind::Tick;
    PanGains Pan; // where it sounds: the projectile's place, the middle for a tick
};

// Every event of a press in time order: a tick at each time of MarkTimesBetween(sweep start,
// final time, interval), each projectile's key points but its final position, and the nearest
// approach when both fly together.
std::vector<SoundEvent> SoundEventsOf(const SimulationInput& input, const PlotExtents& extents,
                                      int markIntervalTenths);

// How long each event sounds, in seconds of sound whatever the pace.
double SoundEventSeconds(SoundEventKind kind);

// Renders a press's flight span by span, keeping every tone's phase and every sound that has
// begun from one span to the next, so that consecutive spans join without a seam.
class FlightSoundRenderer {
public:
    FlightSoundRenderer(const SimulationInput& input, const PlotExtents& extents,
                        int markIntervalTenths);

    // The flight from time t0 to t1 spread evenly over the frames of `stereo` (frame i stands for
    // t0 + (t1 - t0) * i / frames), overwriting them. The events from t0 (included) to t1
    // (excluded; included when t1 reaches the final time) start at their frames. A projectile
    // sounds from its launch time to the final time; tones and the whole fade in after silence.
    void Render(double t0, double t1, std::span<float> stereo);
    // Time held: what sounds fades out over kFadeFrames, then silence. Any later Render fades in
    // again; the sounds begun before are dropped once silent.
    void RenderRelease(std::span<float> stereo);
    // True once everything has faded out (and before anything sounded).
    bool IsSilent() const;

    // Whether the tones are heard at all; off, only the ticks and event sounds are (the tests
    // look at those alone). On by default.
    void SetTones(bool on) { tones = on; }
    // How many samples the mix put beyond full scale and were clamped there, since construction.
    std::size_t ClampedSamples() const { return clamped; }

private:
    struct Voice {
        SoundEventKind Kind;
        PanGains Pan;
        std::size_t Age = 0;   // frames since it began
        std::size_t Start = 0; // frame of the span it begins at, in the span it begins in
    };
    struct Tone {
        ProjectileLaunch Launch;
        double Vx = 0;
        double Vy = 0;
        bool Flies = false;
        double Phase = 0;     // in turns, [0, 1)
        std::size_t Gain = 0; // the tone's own fade, in frames up to kFadeFrames
    };

    void Mix(std::span<float> stereo, double t0, double t1, bool sounding);

    PlotExtents extents;
    int finalTime = 0;
    std::array<Tone, 2> tone{};
    std::vector<SoundEvent> events;
    std::vector<Voice> voices;
    double master = 0;    // the whole mix's fade, 0 to 1
    double heardUpTo = 0; // the end of the latest span, and whether its events at that end sounded
    bool endHeard = false;
    bool tones = true;
    std::size_t clamped = 0;
};

// The whole flight of both projectiles, from the sweep's start to the final time, in
// kWholeFlightSeconds of sound ending in a fade.
std::vector<float> RenderWholeFlight(const SimulationInput& input, const PlotExtents& extents,
                                     int markIntervalTenths);

// A short tone at the pitch and place of a point, in projectile 1's or 2's timbre, with its fades.
inline constexpr double kBlipSeconds = 0.09;
std::vector<float> RenderBlip(int projectile, const PlotExtents& extents, double x, double y);

} // namespace quiravel
