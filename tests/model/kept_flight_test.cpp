// A press's flight kept and drawn again under later presses: at any extents, the pixels its time
// sweep draws there, after every point of the sweep, with the points that draw nothing new left
// out.

#include "model/kept_flight.h"

#include "model/plot.h"
#include "support/cases.h"
#include "support/launches.h"
#include "support/plain_format.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace quiravel {
namespace {

using test::Input;
using test::Launch;
using test::PlainFormat;
using test::PointCall;
using test::RecordingSurface;

struct KeptCase : test::NamedRow {
    SimulationInput input;
};

// A case's input pressed, as its surface recorded it, and its flight kept.
class KeptPressTest : public testing::TestWithParam<KeptCase> {
protected:
    void SetUp() override {
        press = PlotPress(input, pressed, PlainFormat{});
        ASSERT_TRUE(press.has_value());
        kept.emplace(input, press->Extents, press->Flight);
    }

    const SimulationInput& input = GetParam().input;
    RecordingSurface pressed;
    std::optional<PressResult> press;
    std::optional<KeptFlight> kept;
};

class KeptFlightTest : public KeptPressTest {};

// Extents to draw a flight at, from those of its press: the same; wider on every side by half their
// width and height; with the left and the top quarter cut off, so that part of the flight maps
// outside the plot area; shifted by a hundredth of a twip's worth to the right, which moves the
// flight's left end a hair outside the area, where it is drawn on the bound (kEdgeTolerance).
std::vector<PlotExtents> ExtentsAround(const PlotExtents& own) {
    const double w = own.XMax - own.XMin;
    const double h = own.YMax - own.YMin;
    const double hair = w * 0.005 / PlotArea::Width;
    return {own,
            {own.XMin - w / 2, own.XMax + w / 2, own.YMin - h / 2, own.YMax + h / 2},
            {own.XMin + w / 4, own.XMax, own.YMin, own.YMax - h / 4},
            {own.XMin + hair, own.XMax + hair, own.YMin, own.YMax}};
}

// Draws `kept` at `extents`: its points only, as many as it counts, leaving the pixels that every
// point of the sweep of `input` there leaves, after each. Returns the points.
std::vector<PointCall> ExpectSweepPixels(KeptFlight& kept, const SimulationInput& input,
                                         const PlotExtents& extents) {
    RecordingSurface sweep;
    TimeSweep(input, extents, sweep, nullptr, kFadedTrajectoryColours);
    RecordingSurface drawn;
    kept.Draw(extents, drawn, kFadedTrajectoryColours);
    EXPECT_EQ(drawn.calls.size(), drawn.Points().size()) << "points only";
    EXPECT_EQ(drawn.calls.size(), kept.PointCount());
    EXPECT_TRUE(test::SamePixelsAtEveryPoint(drawn.Points(), sweep.Points()))
        << "at x " << extents.XMin << " to " << extents.XMax << ", y " << extents.YMin << " to "
        << extents.YMax;
    return drawn.Points();
}

TEST_P(KeptFlightTest, DrawsThePixelsOfItsSweepAtAnyExtents) {
    EXPECT_EQ(kept->Input().FinalTime, input.FinalTime);

    std::vector<PointCall> atOwn;
    for (const PlotExtents& extents : ExtentsAround(press->Extents)) {
        const std::vector<PointCall> drawn = ExpectSweepPixels(*kept, input, extents);
        if (atOwn.empty()) {
            atOwn = drawn;
        }
    }
    // Back at the press's extents after others: the points worked out anew are those taken from
    // the press's record at first. And in the press's colours, its own sweep's pixels.
    RecordingSurface again;
    kept->Draw(press->Extents, again, kFadedTrajectoryColours);
    EXPECT_EQ(again.Points(), atOwn);
    RecordingSurface own;
    kept->Draw(press->Extents, own, kTrajectoryColours);
    EXPECT_TRUE(test::SamePixelsAtEveryPoint(own.Points(), pressed.Points()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptFlightTest,
    testing::Values(
        // The benchmarks' presses: 2 launched 10 later, 1 partly off the plot area at times; and
        // 1 straight up beside 2 dropped at the origin.
        KeptCase{"long_flight_later_launch",
                 Input(Launch(0, -100, -100, 60, 100), Launch(10, -50, 0, 30, 90), 50)},
        KeptCase{"vertical_launch", Input(Launch(0, 0, 0, 90, 50), Launch(0, 0, 0, 0, 0), 10)},
        // Projectile 2 launched first: the sweep meets it alone until 1 is launched.
        KeptCase{"second_launched_first",
                 Input(Launch(3, 10, 20, 30, 40), Launch(0, -10, 0, 70, 25), 8)},
        // Launched one second before the final time: 96 steps.
        KeptCase{"launch_just_before_the_final_time",
                 Input(Launch(49, 0, 0, 45, 20), Launch(0, 5, 5, 10, 10), 50)},
        // 1 thrown level at 10 from the origin meets 2, dropped at x = 20 as 1 is thrown, at
        // (20, -19.6) at t = 2: for a few steps both draw in the same pixels by turns, and 2 must
        // draw again in its own pixel after 1 has drawn there.
        KeptCase{"meeting_in_one_pixel", Input(Launch(0, 0, 0, 0, 10), Launch(0, 20, 0, 0, 0), 3)},
        // Both in the same place at every step: each point covers the other's.
        KeptCase{"one_flight_twice", Input(Launch(0, 5, 5, 40, 30), Launch(0, 5, 5, 40, 30), 6)},
        // Ends on the bounds: the launch points a hair above the top bound; 1 at rest at the
        // right bound (see PlotPressEdges).
        KeptCase{"launch_points_on_the_top_bound",
                 Input(Launch(0, -71, 0, 0, 0), Launch(0, 0, 0, 0, 0), 1)},
        KeptCase{"flight_at_rest_on_the_right_bound",
                 Input(Launch(0, -100, -100, -90, 0), Launch(0, -100, -100, -90, 50), 25)}),
    test::RowName());

// A kept flight found again at other extents maps its positions there anew. Here flights that
// stay on an edge, turn at their apex, meet or pass several pixels a step, each drawn at extents
// that shrink and grow about its middle, cut it off the plot area, draw its ends a hair outside on
// a bound, and zoom into the apex and the launch, one after the other (so that each is mapped anew
// from the last), against every point of the sweep there.
class KeptFlightRemapTest : public KeptPressTest {};

std::vector<PlotExtents> ZoomsAbout(const PlotExtents& own) {
    const double w = own.XMax - own.XMin;
    const double h = own.YMax - own.YMin;
    const double cx = own.XMin + w / 2;
    const double cy = own.YMin + h / 2;
    std::vector<PlotExtents> zooms;
    for (const double f : {0.5, 2.0, 0.1, 5.0, 0.37, 1.0, 0.013}) {
        zooms.push_back({cx - w * f / 2, cx + w * f / 2, cy - h * f / 2, cy + h * f / 2});
    }
    const double hairX = w * 0.005 / PlotArea::Width;
    const double hairY = h * 0.005 / PlotArea::Height;
    zooms.push_back({own.XMin - hairX, own.XMax - hairX, own.YMin, own.YMax}); // right end out
    zooms.push_back({own.XMin, own.XMax, own.YMin + hairY, own.YMax + hairY}); // low end out
    zooms.push_back({own.XMin, own.XMax, own.YMin - hairY, own.YMax - hairY}); // top out
    zooms.push_back({own.XMin, own.XMin + w * 0.3, own.YMin, own.YMin + h * 0.3});
    zooms.push_back({own.XMin + w * 0.2, own.XMax - w * 0.2, own.YMax - h * 0.02, own.YMax});
    zooms.push_back({own.XMin + w * 0.45, own.XMin + w * 0.55, own.YMax - h * 1e-4, own.YMax});
    zooms.push_back({own.XMin - w * 40, own.XMax + w * 40, own.YMin - h * 40, own.YMax + h * 40});
    return zooms;
}

TEST_P(KeptFlightRemapTest, DrawsThePixelsOfItsSweepAsItsExtentsShrinkAndGrow) {
    for (const PlotExtents& extents : ZoomsAbout(press->Extents)) {
        ExpectSweepPixels(*kept, input, extents);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptFlightRemapTest,
    testing::Values(
        // Straight up and down again, x constant: 1 from the origin, 2 beside it and faster.
        KeptCase{"vertical_up_and_down",
                 Input(Launch(0, 0, 0, 90, 30), Launch(0, 5, 0, 90, 40), 7)},
        // 1 at rest, the same position at every step, beside 2 thrown up at 45 degrees.
        KeptCase{"at_rest_beside_a_throw",
                 Input(Launch(0, 0, 0, 0, 0), Launch(0, 0, 0, 45, 20), 3)},
        // Both through their apex, where y turns and its rounding may go either way.
        KeptCase{"apex_inside", Input(Launch(0, 0, 0, 60, 30), Launch(0, 10, 0, 80, 25), 6)},
        // Thrown towards each other alike: they meet at x = 0 at the same step, and share
        // pixels at the same steps on the way.
        KeptCase{"meeting_at_the_same_steps",
                 Input(Launch(0, -20, 0, 45, 20), Launch(0, 20, 0, 135, 20), 3)},
        // Fast and left: zoomed in, one step passes several pixels.
        KeptCase{"several_pixels_a_step",
                 Input(Launch(0, 100, 100, 160, 100), Launch(0, 0, 0, 20, 100), 50)},
        // 2 launched 7 after 1, and thrown down from a height.
        KeptCase{"launched_later_thrown_down",
                 Input(Launch(0, -30, 50, 10, 15), Launch(7, 30, 80, -60, 35), 9)}),
    test::RowName());

// Presses of random settings, each kept and drawn in the plot of a later random press that holds
// it, as "Conservar disparos anteriores" draws it, and at its own extents moved by a random part
// of a pixel, so that its positions fall anywhere in their pixels.
TEST(KeptFlight, DrawsThePixelsOfItsSweepForRandomPresses) {
    std::mt19937 random(20261225);
    const auto between = [&random](int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random));
    };
    const auto press = [&] {
        const auto launch = [&] {
            return Launch(between(0, 20), between(-100, 100), between(-100, 100), between(-90, 90),
                          between(0, 100));
        };
        return Input(launch(), launch(), between(20, 50));
    };
    int drawn = 0;
    while (drawn < 150) {
        const SimulationInput input = press();
        const SimulationInput later = press();
        RecordingSurface surface;
        const std::optional<PressResult> own = PlotPress(input, surface, PlainFormat{});
        if (!own || !DrawingGuard(ExtentsOf(later), later)) {
            continue;
        }
        ++drawn;
        SCOPED_TRACE(testing::Message() << "press " << drawn);
        KeptFlight kept(input, own->Extents, own->Flight);
        const PlotExtents& e = own->Extents;
        const double part = std::uniform_real_distribution<double>(0, 1)(random);
        const double dx = (e.XMax - e.XMin) * part * kTwipsPerSurfacePixel / PlotArea::Width;
        const double dy = (e.YMax - e.YMin) * part * kTwipsPerSurfacePixel / PlotArea::Height;
        for (const PlotExtents& extents :
             {ExtentsHolding(ExtentsOf(later), std::vector<SimulationInput>{input}),
              PlotExtents{e.XMin + dx, e.XMax + dx, e.YMin - dy, e.YMax - dy}}) {
            ExpectSweepPixels(kept, input, extents);
        }
    }
}

// Most steps of a flight fall in the pixel of the step before: a kept flight draws each pixel
// of its path about once. Here 9602 positions: 1 from the origin at 60 degrees, over x from 0
// to 30; 2 thrown level from (0, -20) at 12, over x from 0 to 36, the plot's whole width of 321
// pixels (4800 twips), each of them drawn at least once.
TEST(KeptFlight, DrawsAboutOncePerPixelOfItsPath) {
    const SimulationInput input = Input(Launch(0, 0, 0, 60, 20), Launch(0, 0, -20, 0, 12), 3);
    RecordingSurface surface;
    const std::optional<PressResult> press = PlotPress(input, surface, PlainFormat{});
    ASSERT_TRUE(press.has_value());
    KeptFlight kept(input, press->Extents, press->Flight);
    EXPECT_EQ(surface.Points().size(), 2u * 4801u);
    EXPECT_LT(kept.PointCount(), 2u * 4801u / 4);
    EXPECT_GT(kept.PointCount(), 321u);
}

} // namespace
} // namespace quiravel
