#include "model/plot.h"

#include "support/cases.h"
#include "support/launches.h"
#include "support/plain_format.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quiravel {
namespace {

using test::ClearCall;
using test::ExpectReadout;
using test::Input;
using test::Launch;
using test::LineCall;
using test::PlainFormat;
using test::PointCall;
using test::RecordingSurface;
using test::SurfaceCall;
using test::TextCall;

// Records the marks too, each with the number of calls made before it.
class MarkingSurface : public RecordingSurface {
public:
    void Mark(SurfaceMark mark) override { marks.emplace_back(mark, calls.size()); }
    std::vector<std::pair<SurfaceMark, std::size_t>> marks;
};

TEST(PlotPress, RefusedInputTouchesNothing) {
    for (const SimulationInput& input :
         {// Both at rest at x = 10: no width.
          Input(Launch(0, 10, 0, 30, 0), Launch(3, 10, 20, 45, 0), 5),
          // Projectile 1 launched at the final time.
          Input(Launch(5, 0, 0, 45, 20), Launch(0, 0, 0, 45, 20), 5),
          // Nothing is launched before a final time of 0.
          Input(Launch(0, -10, -10, 45, 20), Launch(0, 10, 10, 45, 20), 0)}) {
        MarkingSurface surface;
        EXPECT_FALSE(PlotPress(input, surface, PlainFormat{}).has_value());
        EXPECT_TRUE(surface.calls.empty());
        EXPECT_TRUE(surface.marks.empty());
    }
}

// Worked in 50-digit arithmetic: the extents -20 to 78.97111562 by -96.60004772 to 44.43887289
// put the vertical axis on x = 0 at A = 600 + 4800 * 20 / 98.97111562 = 1569.97997241 and the
// horizontal one on y = 0 at B = 500 + 4000 * 44.43887289 / 141.03892061 = 1760.32935304.
TEST(PlotPress, DrawsTheFrameThenTheSweep) {
    const SimulationInput input = Input(Launch(2, -20, 10, 60, 30), Launch(5, 40, -30, -30, 15), 8);
    MarkingSurface surface;
    const std::optional<PressResult> result = PlotPress(input, surface, PlainFormat{});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Extents.XMin, -20);
    EXPECT_NEAR(result->Extents.XMax, 78.971115621232, 1e-9);
    EXPECT_NEAR(result->Extents.YMin, -96.600047716317, 1e-9);
    EXPECT_NEAR(result->Extents.YMax, 44.438872890340, 1e-9);

    // Clear, two axes of 1 + 6 * 3 calls each, the sweep's start marked, then nothing but points.
    const std::size_t frameCalls = 1 + 2 * (1 + 6 * 3);
    ASSERT_GT(surface.calls.size(), frameCalls);
    EXPECT_EQ(surface.marks, (std::vector<std::pair<SurfaceMark, std::size_t>>{
                                 {SurfaceMark::SweepStart, frameCalls}}));
    EXPECT_EQ(surface.calls[0], SurfaceCall{ClearCall{}});
    const auto* vertical = std::get_if<LineCall>(&surface.calls[1]);
    const auto* horizontal = std::get_if<LineCall>(&surface.calls[20]);
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_NEAR(vertical->x1, 1569.97997241, 1e-3);
    EXPECT_NEAR(horizontal->y1, 1760.32935304, 1e-3);
    std::vector<std::string> labels;
    for (std::size_t n = 0; n < frameCalls; ++n) {
        if (const auto* text = std::get_if<TextCall>(&surface.calls[n])) {
            labels.push_back(text->text);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"44.4", "16.2", "-12.0", "-40.2", "-68.4", "-96.6",
                                                "-20.0", "-0.2", "19.6", "39.4", "59.2", "79.0"}));

    std::vector<PointCall> points;
    for (std::size_t n = frameCalls; n < surface.calls.size(); ++n) {
        const auto* point = std::get_if<PointCall>(&surface.calls[n]);
        ASSERT_NE(point, nullptr) << "call " << n << " after the frame: " << surface.calls[n];
        points.push_back(*point);
    }
    // Projectile 1 at all 4801 steps from t = 2; projectile 2 from t = 5, step
    // 600 + 4800 * 3 / 6 = 3000, each step after projectile 1's point.
    ASSERT_EQ(points.size(), 4801u + 2401u);
    // The press keeps the record of its flight: every step drawn here, and nothing more.
    ASSERT_EQ(result->Flight.size(), points.size());
    for (std::size_t n = 0; n < points.size(); ++n) {
        ASSERT_TRUE(result->Flight[n].Drawn) << n;
        ASSERT_EQ(result->Flight[n].ScreenX, points[n].x) << n;
        ASSERT_EQ(result->Flight[n].ScreenY, points[n].y) << n;
    }
    for (std::size_t n = 0; n < points.size(); ++n) {
        const bool second = n >= 2400 && (n - 2400) % 2 == 1;
        ASSERT_EQ(points[n].colour, second ? kProjectile2Colour : kProjectile1Colour) << n;
    }
    // Each starts at its launch point: (-20, 10) and (40, -30).
    EXPECT_EQ(points[0].x, 600.0f);
    EXPECT_NEAR(points[0].y, 1476.71969531, 1e-3);
    EXPECT_NEAR(points[2401].x, 3509.93991724, 1e-3);
    EXPECT_NEAR(points[2401].y, 2611.15832623, 1e-3);
    // Projectile 1 ends inside; projectile 2 ends on the corner (XMax, YMin) of the extents, where
    // the mapping's rounding puts it just past the right bound, 5400.000000000001: drawn on it.
    EXPECT_NEAR(points[points.size() - 2].x, 4964.89136229, 1e-3);
    EXPECT_NEAR(points[points.size() - 2].y, 2058.55077679, 1e-3);
    EXPECT_EQ(points.back(), (PointCall{5400, 4500, kProjectile2Colour}));
}

// Positions on the extents that the mapping's rounding puts a hair outside the plot area are drawn
// on its bounds, so that a flight always shows whole.
struct EdgeCase : test::NamedRow {
    SimulationInput input;
    PointCall first1, first2; // each projectile's first point
};

class PlotPressEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(PlotPressEdges, DrawEveryPointOfBothFlights) {
    const EdgeCase& c = GetParam();
    RecordingSurface surface;
    ASSERT_TRUE(PlotPress(c.input, surface, PlainFormat{}).has_value());
    const std::vector<PointCall> points = surface.Points();
    ASSERT_EQ(points.size(), 2u * 4801u);
    EXPECT_EQ(points[0], c.first1);
    EXPECT_EQ(points[1], c.first2);
    for (std::size_t n = 0; n < points.size(); ++n) {
        ASSERT_TRUE(points[n].x >= 600 && points[n].x <= 5400 && points[n].y >= 500 &&
                    points[n].y <= 4500)
            << "point " << n << ": " << SurfaceCall{points[n]};
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotPressEdges,
    testing::Values(
        // Both at rest, falling from y = 0, the top of the extents -71..0 by -4.9..0; ScreenY(0)
        // comes out as 499.99999999999994.
        EdgeCase{"launch_points_on_the_top_bound",
                 Input(Launch(0, -71, 0, 0, 0), Launch(0, 0, 0, 0, 0), 1),
                 {600, 500, kProjectile1Colour},
                 {5400, 500, kProjectile2Colour}},
        // Projectile 2 straight down drifts left by 0.0046, the whole width; projectile 1 at rest
        // at x = -100, the right bound, where ScreenX comes out as 5400.000000001065.
        EdgeCase{"flight_at_rest_on_the_right_bound",
                 Input(Launch(0, -100, -100, -90, 0), Launch(0, -100, -100, -90, 50), 25),
                 {5400, 500, kProjectile1Colour},
                 {5400, 500, kProjectile2Colour}}),
    test::RowName());

TEST(PlotPress, AFlightAtRestOnTheRightBoundIsDrawnOnIt) {
    const SimulationInput input =
        Input(Launch(0, -100, -100, -90, 0), Launch(0, -100, -100, -90, 50), 25);
    RecordingSurface surface;
    ASSERT_TRUE(PlotPress(input, surface, PlainFormat{}).has_value());
    std::size_t onTheBound = 0;
    for (const PointCall& p : surface.Points()) {
        onTheBound += p.colour == kProjectile1Colour && p.x == 5400.0f ? 1 : 0;
    }
    EXPECT_EQ(onTheBound, 4801u);
}

struct ReadoutCase : test::NamedRow {
    SimulationInput input;
    ProjectileReadout projectile1;
    ProjectileReadout projectile2;
};

class PlotPressReadouts : public testing::TestWithParam<ReadoutCase> {};

// Worked in 40-digit arithmetic: position z0 + v D - 4.9 i D^2, final velocity v - 9.8 i D,
// angle its phase times 180 / 3.1416.
TEST_P(PlotPressReadouts, EndOnTheStateAtTheFinalTime) {
    const ReadoutCase& c = GetParam();
    RecordingSurface surface;
    const std::optional<PressResult> result = PlotPress(c.input, surface, PlainFormat{});
    ASSERT_TRUE(result.has_value());
    ExpectReadout(result->Readouts.Projectile1, c.projectile1);
    ExpectReadout(result->Readouts.Projectile2, c.projectile2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotPressReadouts,
    testing::Values(ReadoutCase{"horizontal_launch",
                                Input(Launch(0, 0, 0, 0, 10), Launch(0, 0, 0, 0, 0), 2),
                                {20, -19.6, -62.96899249126, 22.00363606316},
                                {0, -19.6, -89.99978954134, 19.6}},
                    // At rest: a straight fall, the direction of the velocity straight down.
                    ReadoutCase{"at_rest",
                                Input(Launch(0, 0, 100, 30, 0), Launch(0, 10, 0, 0, 0), 10),
                                {0, -390, -89.99978954134, 98},
                                {10, -490, -89.99978954134, 98}},
                    ReadoutCase{
                        "two_different_projectiles",
                        Input(Launch(2, -20, 10, 60, 30), Launch(5, 40, -30, -30, 15), 8),
                        {69.99961826906, -10.51520692696, -65.43719130718, 36.08459582382},
                        {78.97111562123, -96.60004771632, -70.60560252284, 39.11982790402}}),
    test::RowName());

// --- Over earlier presses kept to compare
// ---------------------------------------------------------

// The press: 1 thrown level at 10 from the origin, 2 dropped at x = 10, for 2. Earlier: 1 dropped
// from (-30, 40) and 2 at rest at (50, 0), for 1. By hand, the plot then spans x from -30 to 50
// and y from -19.6 to 40 (see ExtentsHolding's test).
const SimulationInput kOverEarlier = Input(Launch(0, 0, 0, 0, 10), Launch(0, 10, 0, 0, 0), 2);
const SimulationInput kEarlier = Input(Launch(0, -30, 40, 0, 0), Launch(0, 50, 0, 90, 0), 1);

// A kept flight of each: the press of `input` as it drew, kept.
std::vector<KeptFlight> Kept(std::initializer_list<SimulationInput> inputs) {
    std::vector<KeptFlight> kept;
    for (const SimulationInput& input : inputs) {
        RecordingSurface surface;
        const std::optional<PressResult> press = PlotPress(input, surface, PlainFormat{});
        EXPECT_TRUE(press.has_value());
        kept.emplace_back(input, press->Extents, press->Flight);
    }
    return kept;
}

// The frame at the widened extents, the earlier flight faded, the sweep's start, the press's own
// flights: the frame's and the press's calls are those the frame and the sweep make alone at those
// extents, and between them the pixels of the earlier flight's sweep there.
TEST(PlotPressOverEarlier, DrawsTheEarlierFlightsFadedBetweenTheFrameAndTheSweep) {
    std::vector<KeptFlight> earlier = Kept({kEarlier});
    MarkingSurface surface;
    const std::optional<PressResult> result =
        PlotPress(kOverEarlier, earlier, surface, PlainFormat{});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Extents.XMin, -30);
    EXPECT_DOUBLE_EQ(result->Extents.XMax, 50);
    EXPECT_DOUBLE_EQ(result->Extents.YMin, -19.6);
    EXPECT_EQ(result->Extents.YMax, 40);

    RecordingSurface frame;
    DrawPlotFrame(result->Extents, frame, PlainFormat{});
    RecordingSurface faded;
    TimeSweep(kEarlier, result->Extents, faded, nullptr, kFadedTrajectoryColours);
    RecordingSurface own;
    FlightRecord flight;
    const SweepReadouts readouts = TimeSweep(kOverEarlier, result->Extents, own, &flight);
    ASSERT_EQ(surface.marks.size(), 1u);
    EXPECT_EQ(surface.marks[0].first, SurfaceMark::SweepStart);
    const std::size_t sweepStart = surface.marks[0].second;
    ASSERT_GE(sweepStart, frame.calls.size());
    ASSERT_EQ(surface.calls.size(), sweepStart + own.calls.size());
    const auto part = [&surface](std::size_t from, std::size_t to) {
        return std::vector<SurfaceCall>(surface.calls.begin() + static_cast<std::ptrdiff_t>(from),
                                        surface.calls.begin() + static_cast<std::ptrdiff_t>(to));
    };
    EXPECT_EQ(part(0, frame.calls.size()), frame.calls);
    EXPECT_EQ(part(sweepStart, surface.calls.size()), own.calls);
    RecordingSurface between;
    between.calls = part(frame.calls.size(), sweepStart);
    EXPECT_EQ(between.Points().size(), between.calls.size());
    EXPECT_TRUE(test::SamePixelsAtEveryPoint(between.Points(), faded.Points()));
    // The earlier press starts at the corner (XMin, YMax), drawn in the middle of its pixel (600
    // to 615, 495 to 510), in the lighter blue; the record and the readouts are the press's own.
    EXPECT_EQ(between.calls.front(), SurfaceCall(PointCall{607.5, 502.5, {153, 153, 243}}));
    EXPECT_EQ(faded.Points().size(), 2u * 4801u);
    ASSERT_EQ(result->Flight.size(), flight.size());
    EXPECT_EQ(result->Flight.front().ScreenY, flight.front().ScreenY);
    ExpectReadout(result->Readouts.Projectile1, readouts.Projectile1, 0);
    ExpectReadout(result->Readouts.Projectile2, readouts.Projectile2, 0);
}

// Earlier presses widen nothing that the guard tests: a press it refuses is refused over any.
TEST(PlotPressOverEarlier, RefusedInputTouchesNothing) {
    std::vector<KeptFlight> earlier = Kept({kEarlier, kOverEarlier});
    for (const SimulationInput& input :
         {Input(Launch(0, 10, 0, 30, 0), Launch(3, 10, 20, 45, 0), 5),
          Input(Launch(5, 0, 0, 45, 20), Launch(0, 0, 0, 45, 20), 5)}) {
        MarkingSurface surface;
        EXPECT_FALSE(PlotPress(input, earlier, surface, PlainFormat{}).has_value());
        EXPECT_TRUE(surface.calls.empty());
        EXPECT_TRUE(surface.marks.empty());
    }
}

} // namespace
} // namespace quiravel
