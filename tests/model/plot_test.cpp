#include "model/plot.h"

#include "support/cases.h"
#include "support/launches.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace quiravel {
namespace {

using test::ExpectReadout;
using test::Input;
using test::Launch;
using test::PlainFormat;
using test::PointCall;
using test::RecordingSurface;
using test::SurfaceCall;
using test::operator<<;

TEST(PlotPress, RefusedInputTouchesNothing) {
    for (const SimulationInput& input :
         {// Both at rest at x = 10: no width.
          Input(Launch(0, 10, 0, 30, 0), Launch(3, 10, 20, 45, 0), 5),
          // Projectile 1 launched at the final time.
          Input(Launch(5, 0, 0, 45, 20), Launch(0, 0, 0, 45, 20), 5),
          // Nothing is launched before a final time of 0.
          Input(Launch(0, -10, -10, 45, 20), Launch(0, 10, 10, 45, 20), 0)}) {
        RecordingSurface surface;
        EXPECT_FALSE(PlotPress(input, surface, PlainFormat{}).has_value());
        EXPECT_TRUE(surface.calls.empty());
    }
}

TEST(PlotPress, DrawsTheFrameThenTheSweep) {
    const SimulationInput input = Input(Launch(2, -20, 10, 60, 30), Launch(5, 40, -30, -30, 15), 8);
    RecordingSurface surface;
    const std::optional<PressResult> result = PlotPress(input, surface, PlainFormat{});
    ASSERT_TRUE(result.has_value());

    const PlotExtents extents = CombineExtents(ExtentsOf(input.Projectile1, input.FinalTime),
                                               ExtentsOf(input.Projectile2, input.FinalTime));
    RecordingSurface frame;
    DrawPlotFrame(extents, frame, PlainFormat{});
    RecordingSurface sweep;
    TimeSweep(input, extents, sweep);

    // Clear, two axes of 1 + 6 * 3 calls each, then nothing but points.
    ASSERT_EQ(frame.calls.size(), 39u);
    ASSERT_GE(surface.calls.size(), frame.calls.size());
    const std::vector<SurfaceCall> head(surface.calls.begin(), surface.calls.begin() + 39);
    const std::vector<SurfaceCall> tail(surface.calls.begin() + 39, surface.calls.end());
    EXPECT_EQ(head, frame.calls);
    EXPECT_EQ(tail, sweep.calls);
    // Projectile 1 is drawn at all 4801 steps; projectile 2 from t = 5, step
    // 600 + 4800 * 3 / 6 = 3000, up to step 5399 only: its final point is the corner (XMax, YMin)
    // of the extents, and (4800 XMax + (600 XMax - 5400 XMin)) / (XMax - XMin) comes out as
    // 5400.000000000001 there, just past the bound.
    const std::vector<PointCall> points = sweep.Points();
    std::size_t green = 0;
    for (const PointCall& p : points) {
        green += p.colour == kProjectile2Colour ? 1 : 0;
    }
    EXPECT_EQ(points.size() - green, 4801u);
    EXPECT_EQ(green, 5399u - 3000u + 1u);
    EXPECT_EQ(result->Readouts.Projectile2.X, extents.XMax);
    EXPECT_EQ(result->Readouts.Projectile2.Y, extents.YMin);
    EXPECT_GT(ScreenX(extents, result->Readouts.Projectile2.X), 5400.0);
}

struct ReadoutCase {
    std::string name;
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
    test::CaseName());

} // namespace
} // namespace quiravel
