#include "model/extents.h"

#include "support/cases.h"
#include "support/launches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace quiravel {
namespace {

using test::Input;
using test::Launch;

// An expected bound: exact where it is an initial position (or otherwise exact in double),
// near where it comes out of trigonometry or a non-binary constant.
struct Bound {
    double value;
    bool exact;
};

Bound Is(double value) {
    return {value, true};
}
Bound Near(double value) {
    return {value, false};
}

void ExpectBound(double actual, Bound expected, const char* field) {
    if (expected.exact) {
        EXPECT_EQ(actual, expected.value) << field;
    } else {
        EXPECT_NEAR(actual, expected.value, 1e-9) << field;
    }
}

// Expected values below were worked in 40-digit arithmetic (pi taken as 3.1416), by cases chosen
// by hand from the signs of vy, of the rise and of the apex time.

struct ExtentsCase : test::NamedRow {
    ProjectileLaunch launch;
    int finalTime;
    Bound xMin, xMax, yMin, yMax;
};

class ExtentsOfTest : public testing::TestWithParam<ExtentsCase> {};

TEST_P(ExtentsOfTest, BoundsTheFlight) {
    const ExtentsCase& c = GetParam();
    const ProjectileExtents e = ExtentsOf(c.launch, c.finalTime);
    ExpectBound(e.XMin, c.xMin, "XMin");
    ExpectBound(e.XMax, c.xMax, "XMax");
    ExpectBound(e.YMin, c.yMin, "YMin");
    ExpectBound(e.YMax, c.yMax, "YMax");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtentsOfTest,
    testing::Values(
        // The apex (t = 5.0) lies after the final time; the apex height 122.5 would be wrong.
        // The vertical launch drifts left, so the final x is the minimum.
        ExtentsCase{"still_rising_at_final_time", Launch(0, 0, 0, 90, 49), 4,
                    Near(-0.000719948200261012), Is(0), Is(0), Near(117.599999998678)},
        ExtentsCase{"still_rising_after_a_later_launch", Launch(10, -50, 30, 75, 40), 12, Is(-50),
                    Near(-29.2947129281403), Is(30), Near(87.6741294824593)},
        // Launched after the final time (a guard failure): the still-rising test comes before
        // the downward one, and (vy / 9.8) + 20 >= 5 although vy < 0.
        ExtentsCase{"launched_after_final_time_counts_as_still_rising", Launch(20, 0, 0, -30, 10),
                    5, Is(0), Near(-129.903718737441), Is(0), Near(-1027.49984094561)},
        ExtentsCase{"apex_inside_ends_above_start", Launch(0, 0, 0, 45, 20), 2, Is(0),
                    Near(28.2842193004495), Is(0), Near(10.2041191143378)},
        ExtentsCase{"apex_inside_ends_below_start", Launch(0, 0, 0, 45, 20), 4, Is(0),
                    Near(56.5684386008989), Near(-21.8313536112421), Near(10.2041191143378)},
        ExtentsCase{"apex_inside_after_a_later_launch", Launch(2, -20, 10, 60, 30), 8, Is(-20),
                    Near(69.9996182690582), Near(-10.5152069269622), Near(44.4388728903399)},
        ExtentsCase{"straight_up_at_the_extremes_ends_below_start", Launch(0, -100, -100, 90, 100),
                    50, Near(-100.018366025517), Is(-100), Near(-7350.00000003373),
                    Near(410.204081625769)},
        // vy = 0: the apex is the start, and the flight ends below it.
        ExtentsCase{"horizontal_launch_peaks_at_its_start", Launch(0, 0, 0, 0, 10), 2, Is(0),
                    Is(20), Near(-19.6), Is(0)},
        ExtentsCase{"at_rest_has_no_width", Launch(3, 10, 20, 45, 0), 5, Is(10), Is(10), Near(0.4),
                    Is(20)},
        ExtentsCase{"launched_downward", Launch(0, 0, 50, -45, 10), 2, Is(0),
                    Near(14.1421096502247), Near(16.2578384028105), Is(50)},
        ExtentsCase{"launched_downward_after_a_later_launch", Launch(5, 40, -30, -30, 15), 8,
                    Is(40), Near(78.9711156212323), Near(-96.6000477163171), Is(-30)},
        ExtentsCase{"straight_down_drifts_left", Launch(0, 5, 0, -90, 10), 1,
                    Near(4.99996326794897), Is(5), Near(-14.8999999999325), Is(0)}),
    test::RowName());

// Sampling the flight densely must stay inside the analytic bounds and come close to each one.
TEST(ExtentsOf, HoldsTheSampledFlightTightly) {
    for (int angle = -90; angle <= 90; angle += 15) {
        for (int speed : {0, 7, 30, 100}) {
            for (int launchTime : {0, 13}) {
                const ProjectileLaunch p = Launch(launchTime, -35, 60, angle, speed);
                const int finalTime = 20;
                const ProjectileExtents e = ExtentsOf(p, finalTime);
                double xLow = std::numeric_limits<double>::infinity();
                double xHigh = -xLow;
                double yLow = xLow;
                double yHigh = -xLow;
                const int steps = 20000;
                for (int n = 0; n <= steps; ++n) {
                    const double t = launchTime + (finalTime - launchTime) * (double(n) / steps);
                    const WorldPoint at = PositionAt(p, t);
                    xLow = std::min(xLow, at.x);
                    xHigh = std::max(xHigh, at.x);
                    yLow = std::min(yLow, at.y);
                    yHigh = std::max(yHigh, at.y);
                }
                const std::string where = "angle " + std::to_string(angle) + ", speed " +
                                          std::to_string(speed) + ", launch " +
                                          std::to_string(launchTime);
                EXPECT_NEAR(e.XMin, xLow, 1e-9) << where;
                EXPECT_NEAR(e.XMax, xHigh, 1e-9) << where;
                EXPECT_NEAR(e.YMin, yLow, 1e-9) << where;
                // The apex may fall between samples: at most 4.9 * (dt / 2)^2 below it.
                EXPECT_GE(e.YMax, yHigh - 1e-9) << where;
                EXPECT_LT(e.YMax - yHigh, 1e-5) << where;
            }
        }
    }
}

// CombineExtents on crafted extents: signed zeros make the tie rules visible.
struct CombineCase : test::NamedRow {
    ProjectileExtents e1;
    ProjectileExtents e2;
    PlotExtents expected;
};

class CombineExtentsTest : public testing::TestWithParam<CombineCase> {};

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

TEST_P(CombineExtentsTest, TakesTheOuterBoundOfEachField) {
    const CombineCase& c = GetParam();
    const PlotExtents e = CombineExtents(c.e1, c.e2);
    // Bit for bit, so that +0 and -0 differ.
    EXPECT_EQ(Bits(e.XMin), Bits(c.expected.XMin)) << e.XMin;
    EXPECT_EQ(Bits(e.XMax), Bits(c.expected.XMax)) << e.XMax;
    EXPECT_EQ(Bits(e.YMin), Bits(c.expected.YMin)) << e.YMin;
    EXPECT_EQ(Bits(e.YMax), Bits(c.expected.YMax)) << e.YMax;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombineExtentsTest,
    testing::Values(
        CombineCase{"mixed_sources", {-5, 3, -2, 8}, {-1, 7, -9, 4}, {-5, 7, -9, 8}},
        CombineCase{"mixed_sources_swapped", {-1, 7, -9, 4}, {-5, 3, -2, 8}, {-5, 7, -9, 8}},
        CombineCase{
            "first_holds_the_second", {-50, 50, -50, 50}, {-1, 1, -1, 1}, {-50, 50, -50, 50}},
        // On a tie minima come from e2, maxima from e1.
        CombineCase{"tie_positive_first",
                    {0.0, 0.0, 0.0, 0.0},
                    {-0.0, -0.0, -0.0, -0.0},
                    {-0.0, 0.0, -0.0, 0.0}},
        CombineCase{"tie_negative_first",
                    {-0.0, -0.0, -0.0, -0.0},
                    {0.0, 0.0, 0.0, 0.0},
                    {0.0, -0.0, 0.0, -0.0}}),
    test::RowName());

// DrawingGuard on crafted extents: each of the four conditions fails alone.
struct GuardCase : test::NamedRow {
    PlotExtents extents;
    int launchTime1;
    int launchTime2;
    int finalTime;
    bool expected;
};

class ExtentsGuardTest : public testing::TestWithParam<GuardCase> {};

TEST_P(ExtentsGuardTest, PassesOnlyWithAreaAndBothLaunchedBeforeTheEnd) {
    const GuardCase& c = GetParam();
    const SimulationInput input =
        Input(Launch(c.launchTime1, 0, 0, 0, 0), Launch(c.launchTime2, 0, 0, 0, 0), c.finalTime);
    EXPECT_EQ(DrawingGuard(c.extents, input), c.expected);
}

const double kJustAboveFive = std::nextafter(5.0, 6.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtentsGuardTest,
    testing::Values(GuardCase{"all_hold", {-1, 1, -1, 1}, 0, 3, 4, true},
                    GuardCase{"no_width", {2, 2, -1, 1}, 0, 3, 4, false},
                    GuardCase{"no_height", {-1, 1, 3, 3}, 0, 3, 4, false},
                    GuardCase{"first_launched_at_final_time", {-1, 1, -1, 1}, 4, 0, 4, false},
                    GuardCase{"second_launched_at_final_time", {-1, 1, -1, 1}, 0, 4, 4, false},
                    GuardCase{"first_launched_after_final_time", {-1, 1, -1, 1}, 9, 0, 4, false},
                    GuardCase{"final_time_zero", {-1, 1, -1, 1}, 0, 0, 0, false},
                    // No tolerance: one unit in the last place is a width.
                    GuardCase{"width_of_one_ulp", {5, kJustAboveFive, -1, 1}, 0, 0, 1, true},
                    GuardCase{"height_of_one_ulp", {-1, 1, 5, kJustAboveFive}, 0, 0, 1, true}),
    test::RowName());

// A whole input: the sweep start time, the combined extents and the guard.
struct InputCase : test::NamedRow {
    SimulationInput input;
    int sweepStart;
    Bound xMin, xMax, yMin, yMax;
    bool guard;
};

class PlotExtentsTest : public testing::TestWithParam<InputCase> {};

TEST_P(PlotExtentsTest, CombinesBothProjectilesAndGuards) {
    const InputCase& c = GetParam();
    EXPECT_EQ(SweepStartTime(c.input), c.sweepStart);
    const PlotExtents e = CombineExtents(ExtentsOf(c.input.Projectile1, c.input.FinalTime),
                                         ExtentsOf(c.input.Projectile2, c.input.FinalTime));
    ExpectBound(e.XMin, c.xMin, "XMin");
    ExpectBound(e.XMax, c.xMax, "XMax");
    ExpectBound(e.YMin, c.yMin, "YMin");
    ExpectBound(e.YMax, c.yMax, "YMax");
    EXPECT_EQ(DrawingGuard(e, c.input), c.guard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotExtentsTest,
    testing::Values(
        InputCase{"two_different_projectiles",
                  Input(Launch(2, -20, 10, 60, 30), Launch(5, 40, -30, -30, 15), 8), 2, Is(-20),
                  Near(78.9711156212323), Near(-96.6000477163171), Near(44.4388728903399), true},
        // Projectile 2's apex lies inside its flight, which ends above its start: its start
        // height is the plot's lower bound.
        InputCase{"start_of_one_ending_above_it_sets_the_lower_bound",
                  Input(Launch(0, 0, 0, 90, 49), Launch(0, 10, -40, 45, 20), 2), 0,
                  Near(-0.000359974100130506), Near(38.2842193004495), Is(-40),
                  Near(78.3999999993389), true},
        InputCase{"straight_up_and_down_from_one_point",
                  Input(Launch(0, 5, 0, 90, 10), Launch(0, 5, 0, -90, 10), 1), 0,
                  Near(4.99996326794897), Is(5), Near(-14.8999999999325), Near(5.09999999993254),
                  true},
        InputCase{"both_at_rest_at_one_x",
                  Input(Launch(0, 10, 0, 30, 0), Launch(3, 10, 20, 45, 0), 5), 0, Is(10), Is(10),
                  Near(-122.5), Is(20), false},
        InputCase{"both_at_rest_apart", Input(Launch(0, 10, 0, 30, 0), Launch(3, 20, 20, 45, 0), 5),
                  0, Is(10), Is(20), Near(-122.5), Is(20), true},
        InputCase{"launch_at_final_time",
                  Input(Launch(5, 0, 0, 45, 20), Launch(0, 0, 0, 45, 20), 5), 0, Is(0),
                  Near(70.7105482511236), Near(-51.7891920140526), Near(10.2041191143378), false},
        // Width and height are there; only the launch times fail.
        InputCase{"final_time_zero",
                  Input(Launch(0, -10, -10, 45, 20), Launch(0, 10, 10, 45, 20), 0), 0, Is(-10),
                  Is(10), Is(-10), Is(10), false},
        InputCase{"second_launched_first", Input(Launch(7, 0, 0, 0, 10), Launch(3, 0, 0, 0, 10), 9),
                  3, Is(0), Is(60), Near(-176.4), Is(0), true},
        InputCase{"equal_launch_times", Input(Launch(4, 0, 0, 45, 20), Launch(4, 1, 0, 45, 20), 6),
                  4, Is(0), Near(29.2842193004495), Is(0), Near(10.2041191143378), true}),
    test::RowName());

// Earlier presses kept to compare widen the plot, each side by the press that reaches farthest,
// worked by hand. The press: 1 thrown level at 10 from the origin, 2 dropped at x = 10, both for
// 2: x from 0 to 20, y from -4.9 * 4 = -19.6 to 0. Earlier press a: 1 dropped from (-30, 40) and 2
// at rest at (50, 0), for 1: x from -30 to 50, y from -4.9 to 40. Earlier press b: 1 launched at 3
// from (0, -100), falling for 1 to -104.9, and 2 dropped from (5, 0) for 4, to -78.4.
TEST(ExtentsHolding, WidensEachSideToTheFarthestFlight) {
    const SimulationInput press = Input(Launch(0, 0, 0, 0, 10), Launch(0, 10, 0, 0, 0), 2);
    const SimulationInput a = Input(Launch(0, -30, 40, 0, 0), Launch(0, 50, 0, 90, 0), 1);
    const SimulationInput b = Input(Launch(3, 0, -100, 0, 0), Launch(0, 5, 0, 0, 0), 4);
    const PlotExtents own = CombineExtents(ExtentsOf(press.Projectile1, press.FinalTime),
                                           ExtentsOf(press.Projectile2, press.FinalTime));
    EXPECT_EQ(own.XMin, 0);
    EXPECT_DOUBLE_EQ(own.XMax, 20);
    EXPECT_DOUBLE_EQ(own.YMin, -19.6);
    EXPECT_EQ(own.YMax, 0);

    const SimulationInput earlierA[] = {a};
    const PlotExtents withA = ExtentsHolding(own, earlierA);
    EXPECT_EQ(withA.XMin, -30);
    EXPECT_DOUBLE_EQ(withA.XMax, 50);
    EXPECT_DOUBLE_EQ(withA.YMin, -19.6);
    EXPECT_EQ(withA.YMax, 40);

    // Whatever their order.
    for (const auto& earlier : {std::array{a, b}, std::array{b, a}}) {
        const PlotExtents both = ExtentsHolding(own, earlier);
        EXPECT_EQ(both.XMin, -30);
        EXPECT_DOUBLE_EQ(both.XMax, 50);
        EXPECT_DOUBLE_EQ(both.YMin, -104.9);
        EXPECT_EQ(both.YMax, 40);
    }
}

// Without earlier presses the extents are the press's own, to the bit, -0 included.
TEST(ExtentsHolding, IsTheExtentsThemselvesWithoutEarlierPresses) {
    const PlotExtents own{-0.0, 3.0000000000000004, -1e-300, 0.1};
    const PlotExtents holding = ExtentsHolding(own, {});
    EXPECT_EQ(std::bit_cast<std::uint64_t>(holding.XMin), std::bit_cast<std::uint64_t>(own.XMin));
    EXPECT_EQ(holding.XMax, own.XMax);
    EXPECT_EQ(holding.YMin, own.YMin);
    EXPECT_EQ(holding.YMax, own.YMax);
}

} // namespace
} // namespace quiravel
