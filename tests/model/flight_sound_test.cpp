#include "model/flight_sound.h"

#include "model/extents.h"
#include "model/marks.h"
#include "model/settings.h"
#include "robustness/press_invariants.h"
#include "support/cases.h"
#include "support/launches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace quiravel {
namespace {

using test::Input;
using test::Launch;

constexpr double kRate = kSoundRate;
// A projectile launched after the final time: it never sounds.
const ProjectileLaunch kSilent = Launch(50, 0, 0, 0, 0);
// A plot 20 wide and 12 high, which the tests below give the renderer whatever the press.
constexpr PlotExtents kPlot{-10, 10, 0, 12};

std::vector<float> Channel(std::span<const float> stereo, int channel) {
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) {
        out.push_back(stereo[i]);
    }
    return out;
}

double Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// The frequency of a periodic signal from the times of its first and last rising zero crossings,
// each placed between its two samples.
double FrequencyOf(std::span<const float> samples) {
    double first = -1;
    double last = -1;
    int periods = -1;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            const double at =
                static_cast<double>(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
            if (first < 0) {
                first = at;
            }
            last = at;
            ++periods;
        }
    }
    return periods > 0 ? periods / ((last - first) / kRate) : 0.0;
}

// A press's sound from t0 to t1 at one second of flight per second, in chunks of 480 frames, as a
// player renders it.
std::vector<float> RenderInChunks(FlightSoundRenderer& renderer, double t0, double t1) {
    constexpr std::size_t chunk = 480;
    const auto frames = static_cast<std::size_t>(std::llround((t1 - t0) * kRate));
    std::vector<float> out(2 * frames);
    for (std::size_t at = 0; at < frames; at += chunk) {
        const std::size_t n = std::min(chunk, frames - at);
        const double from = t0 + static_cast<double>(at) / kRate;
        const double to = t0 + static_cast<double>(at + n) / kRate;
        renderer.Render(from, to, std::span<float>(out).subspan(2 * at, 2 * n));
    }
    return out;
}

// --- Pitch -------------------------------------------------------------------------------------

struct PitchCase : test::NamedRow {
    int projectile;
    int height;
    double hertz; // 220 * 4^(height / 12), worked by hand
};

class PitchTest : public testing::TestWithParam<PitchCase> {};

// A projectile dropped from `height` heard at its launch time alone: its tone's frequency.
TEST_P(PitchTest, ToneSoundsTheHeightInSemitones) {
    const PitchCase& row = GetParam();
    const ProjectileLaunch held = Launch(0, 0, row.height, 0, 0);
    const SimulationInput input =
        row.projectile == 1 ? Input(held, kSilent, 1) : Input(kSilent, held, 1);
    FlightSoundRenderer renderer(input, kPlot, 50);
    std::vector<float> stereo(2 * 24000);
    renderer.Render(0, 0, stereo);
    const std::vector<float> left = Channel(stereo, 0);
    const double measured = FrequencyOf(std::span<const float>(left).subspan(kFadeFrames));
    EXPECT_NEAR(measured, row.hertz, row.hertz * 0.01);
    EXPECT_NEAR(PitchAt(kPlot, row.height), row.hertz, row.hertz * 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Heights, PitchTest,
                         testing::Values(PitchCase{{"lowest"}, 1, 0, 220.0},
                                         PitchCase{{"quarter"}, 1, 3, 311.127},
                                         PitchCase{{"middle"}, 1, 6, 440.0},
                                         PitchCase{{"three_quarters"}, 1, 9, 622.254},
                                         PitchCase{{"highest"}, 1, 12, 880.0},
                                         PitchCase{{"below_the_plot_held_at_lowest"}, 1, -5, 220.0},
                                         PitchCase{{"second_timbre_lowest"}, 2, 0, 220.0},
                                         PitchCase{{"second_timbre_middle"}, 2, 6, 440.0},
                                         PitchCase{{"second_timbre_highest"}, 2, 12, 880.0}),
                         test::RowName());

// --- Balance -----------------------------------------------------------------------------------

struct PanCase : test::NamedRow {
    int x;
    double degrees; // atan(right / left): 90 degrees times the place from XMin to XMax
};

class PanTest : public testing::TestWithParam<PanCase> {};

TEST_P(PanTest, PlaceBetweenTheSpeakersFollowsX) {
    const PanCase& row = GetParam();
    FlightSoundRenderer renderer(Input(Launch(0, row.x, 6, 0, 0), kSilent, 1), kPlot, 50);
    std::vector<float> stereo(2 * 9600);
    renderer.Render(0, 0, stereo);
    const auto steady = std::span<const float>(stereo).subspan(2 * kFadeFrames);
    const double left = Rms(Channel(steady, 0));
    const double right = Rms(Channel(steady, 1));
    EXPECT_NEAR(std::atan2(right, left) * 180 / 3.14159265358979, row.degrees, 0.2);
    // Equal power: the same loudness anywhere, that of a tone of level 0.2 (its RMS 0.2 / sqrt 2).
    EXPECT_NEAR(std::hypot(left, right), 0.2 / std::sqrt(2.0), 0.002);
}

INSTANTIATE_TEST_SUITE_P(Places, PanTest,
                         testing::Values(PanCase{{"hard_left"}, -10, 0.0},
                                         PanCase{{"quarter"}, -5, 22.5},
                                         PanCase{{"middle"}, 0, 45.0},
                                         PanCase{{"hard_right"}, 10, 90.0}),
                         test::RowName());

// --- Events ------------------------------------------------------------------------------------

// The times at which sound begins after at least 30 ms of silence (the two pings of a highest
// point are one sound).
std::vector<double> Onsets(std::span<const float> stereo) {
    std::vector<double> onsets;
    constexpr std::size_t gap = 1440;
    std::size_t quiet = gap;
    for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
        const bool loud = std::abs(stereo[2 * i]) > 1e-3 || std::abs(stereo[2 * i + 1]) > 1e-3;
        if (loud && quiet >= gap) {
            onsets.push_back(static_cast<double>(i) / kRate);
        }
        quiet = loud ? 0 : quiet + 1;
    }
    return onsets;
}

struct EventCase : test::NamedRow {
    SimulationInput input;
    int intervalTenths;
    std::vector<double> times; // worked by hand
};

class EventTest : public testing::TestWithParam<EventCase> {};

// With the tones off, only the ticks and the key points' sounds are heard, each from its time.
TEST_P(EventTest, SoundsBeginAtTheirTimes) {
    const EventCase& row = GetParam();
    FlightSoundRenderer renderer(row.input, ExtentsOf(row.input), row.intervalTenths);
    renderer.SetTones(false);
    const std::vector<float> stereo = RenderInChunks(renderer, 0, row.input.FinalTime + 0.3);
    const std::vector<double> onsets = Onsets(stereo);
    ASSERT_EQ(onsets.size(), row.times.size()) << testing::PrintToString(onsets);
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        EXPECT_NEAR(onsets[i], row.times[i], 0.010) << "sound " << i;
    }
}

// vy = 20 sin(45 * 3.1416 / 180) = 14.142166; the apex at vy / 9.8 = 1.443078, back at y = 0 at
// twice that, 2.886156.
INSTANTIATE_TEST_SUITE_P(
    Presses, EventTest,
    testing::Values(
        // Thrown down from below y = 0: no apex, no return, no crossing; a tick every 0.2.
        EventCase{{"ticks"},
                  Input(Launch(0, 0, -10, -90, 5), kSilent, 1),
                  2,
                  {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}},
        EventCase{{"key_points_of_a_45_degree_shot"},
                  Input(Launch(0, 0, 0, 45, 20), kSilent, 3),
                  50,
                  {0.0, 1.443078, 2.886156}},
        // Projectile 1 flies right at 10 from x = -20 and meets projectile 2, dropped at x = 0:
        // both fall alike, so they meet when x meets, at t = 2.
        EventCase{
            {"meeting"}, Input(Launch(0, -20, 0, 0, 10), Launch(0, 0, 0, 0, 0), 4), 50, {0.0, 2.0}},
        // Two throws down from below y = 0, the second launched at 1, when the two are nearest
        // (they only part after it).
        EventCase{{"later_launch"},
                  Input(Launch(0, 0, -10, -90, 5), Launch(1, 5, -10, -90, 5), 2),
                  50,
                  {0.0, 1.0}}),
    test::RowName());

// --- Levels and fades --------------------------------------------------------------------------

// Rendered in one span or in many, a flight sounds the same: phases and sounds carry over.
TEST(FlightSoundRendererTest, SpansJoinWithoutASeam) {
    const SimulationInput input = Input(Launch(0, 0, 0, 45, 20), Launch(1, -5, 3, 60, 15), 3);
    const PlotExtents extents = ExtentsOf(input);
    FlightSoundRenderer whole(input, extents, 1);
    std::vector<float> once(2 * 3 * kSoundRate);
    whole.Render(0, 3, once);
    FlightSoundRenderer chunked(input, extents, 1);
    const std::vector<float> pieces = RenderInChunks(chunked, 0, 3);
    ASSERT_EQ(pieces.size(), once.size());
    double worst = 0;
    std::size_t where = 0;
    for (std::size_t i = 0; i < once.size(); ++i) {
        if (std::abs(once[i] - pieces[i]) > worst) {
            worst = std::abs(once[i] - pieces[i]);
            where = i / 2;
        }
    }
    EXPECT_LT(worst, 1e-4) << "at frame " << where;
}

// Over random presses, both tones and every event together never reach full scale.
TEST(FlightSoundRendererTest, MixStaysWithinFullScale) {
    std::vector<SimulationInput> inputs;
    for (std::uint64_t i = 0; i < 40; ++i) {
        inputs.push_back(InputOf(test::SeededSettingValues(20240611, i)));
    }
    // Everything at once: two identical shots from y = 0, whose launches, apexes, returns and
    // crossings coincide, and which are nearest (together) all along.
    inputs.push_back(Input(Launch(0, 0, 0, 45, 20), Launch(0, 0, 0, 45, 20), 3));
    for (const SimulationInput& input : inputs) {
        const PlotExtents extents = ExtentsOf(input);
        FlightSoundRenderer renderer(input, extents, MarkIntervalTenths(input));
        std::vector<float> stereo(2 * 2 * kSoundRate);
        renderer.Render(SweepStartTime(input), input.FinalTime, stereo);
        EXPECT_EQ(renderer.ClampedSamples(), 0u) << test::Describe(input);
        const float peak = std::ranges::max(stereo, {}, [](float s) { return std::abs(s); });
        EXPECT_LE(std::abs(peak), 0.99f) << test::Describe(input);
    }
}

// The largest a mix of two tones and the sounds of a few events can be: a bound for the fades.
constexpr double kMixBound = 0.6;

void ExpectRamp(std::span<const float> stereo, bool rising) {
    for (std::size_t i = 0; i < kFadeFrames; ++i) {
        const double done = static_cast<double>(i + 1) / static_cast<double>(kFadeFrames);
        const double bound = kMixBound * (rising ? done : 1.0 - done + 1.0 / kFadeFrames);
        ASSERT_LE(std::abs(stereo[2 * i]), bound) << "frame " << i;
        ASSERT_LE(std::abs(stereo[2 * i + 1]), bound) << "frame " << i;
    }
}

TEST(FlightSoundRendererTest, SoundStartsFromSilence) {
    const SimulationInput input = Input(Launch(0, 0, 0, 45, 20), Launch(0, 5, 5, 30, 10), 3);
    FlightSoundRenderer renderer(input, ExtentsOf(input), 1);
    EXPECT_TRUE(renderer.IsSilent());
    std::vector<float> stereo(2 * 4800);
    renderer.Render(0.5, 0.6, stereo);
    ExpectRamp(stereo, true);
    EXPECT_GT(Rms(std::span<const float>(stereo).subspan(2 * 2400)), 0.05);
}

TEST(FlightSoundRendererTest, LaterLaunchFadesItsToneIn) {
    const SimulationInput input = Input(kSilent, Launch(1, 0, 6, 0, 0), 3);
    FlightSoundRenderer renderer(input, kPlot, 50);
    const std::vector<float> stereo = RenderInChunks(renderer, 0.5, 1.5);
    const std::size_t launch = 24000; // 0.5 s in
    for (std::size_t i = 0; i < launch; ++i) {
        ASSERT_EQ(stereo[2 * i], 0.0f) << "frame " << i;
    }
    ExpectRamp(std::span<const float>(stereo).subspan(2 * launch), true);
}

struct StopCase : test::NamedRow {
    double at; // where the flight is held
};

class StopTest : public testing::TestWithParam<StopCase> {};

// A stop or a pause fades everything out over the fade, then is silent.
TEST_P(StopTest, ReleaseFadesToSilence) {
    const SimulationInput input = Input(Launch(0, 0, 0, 45, 20), Launch(0, 5, 5, 30, 10), 3);
    FlightSoundRenderer renderer(input, ExtentsOf(input), 1);
    RenderInChunks(renderer, GetParam().at - 0.2, GetParam().at);
    ASSERT_FALSE(renderer.IsSilent());
    std::vector<float> release(2 * 2 * kFadeFrames, 1.0f);
    renderer.RenderRelease(release);
    ExpectRamp(release, false);
    for (std::size_t i = kFadeFrames; i < release.size() / 2; ++i) {
        ASSERT_EQ(release[2 * i], 0.0f) << "frame " << i;
    }
    EXPECT_TRUE(renderer.IsSilent());
}

INSTANTIATE_TEST_SUITE_P(Moments, StopTest,
                         // Mid-flight; at the apex, while its sound is heard; after a tick.
                         testing::Values(StopCase{{"mid_flight"}, 0.75},
                                         StopCase{{"during_the_apex_sound"}, 1.48},
                                         StopCase{{"just_after_a_tick"}, 2.002}),
                         test::RowName());

// --- The whole flight and the blip -------------------------------------------------------------

TEST(WholeFlightTest, LastsThreeSecondsAndEndsFaded) {
    const SimulationInput input = Input(Launch(0, 0, 0, 45, 20), Launch(2, 10, 0, 80, 10), 6);
    const std::vector<float> stereo = RenderWholeFlight(input, ExtentsOf(input), 2);
    ASSERT_EQ(stereo.size(), 2u * 3 * kSoundRate);
    ExpectRamp(stereo, true);
    ExpectRamp(std::span<const float>(stereo).last(2 * kFadeFrames), false);
    EXPECT_EQ(stereo.back(), 0.0f);
    // The flight of 6 heard in 3: projectile 1 at its apex (1.443) sounds near 0.72 s, where the
    // plot's YMax is its height: two octaves up.
    const std::vector<float> left = Channel(stereo, 0);
    const double apexPitch = FrequencyOf(std::span<const float>(left).subspan(33600, 2400));
    EXPECT_GT(apexPitch, 700);
}

struct BlipCase : test::NamedRow {
    int projectile;
    int x;
    int y;
    double hertz;
    double degrees;
};

class BlipTest : public testing::TestWithParam<BlipCase> {};

TEST_P(BlipTest, SoundsThePointsPitchAndPlace) {
    const BlipCase& row = GetParam();
    const std::vector<float> stereo = RenderBlip(row.projectile, kPlot, row.x, row.y);
    ASSERT_EQ(stereo.size(), 2u * static_cast<std::size_t>(kBlipSeconds * kRate));
    ExpectRamp(stereo, true);
    ExpectRamp(std::span<const float>(stereo).last(2 * kFadeFrames), false);
    const std::vector<float> left = Channel(stereo, 0);
    const std::vector<float> right = Channel(stereo, 1);
    const std::vector<float>& louder = Rms(left) > Rms(right) ? left : right;
    EXPECT_NEAR(FrequencyOf(louder), row.hertz, row.hertz * 0.01);
    EXPECT_NEAR(std::atan2(Rms(right), Rms(left)) * 180 / 3.14159265358979, row.degrees, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Points, BlipTest,
                         testing::Values(BlipCase{{"low_left"}, 1, -10, 0, 220.0, 0.0},
                                         BlipCase{{"middle"}, 2, 0, 6, 440.0, 45.0},
                                         BlipCase{{"high_right"}, 1, 10, 12, 880.0, 90.0}),
                         test::RowName());

} // namespace
} // namespace quiravel
