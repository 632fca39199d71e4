#include "model/time_graphs.h"

#include "model/extents.h"
#include "model/press_analysis.h"

#include "support/cases.h"
#include "support/launches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace quiravel {
namespace {

using test::Input;
using test::Launch;

// The graphs of a press of `input` over `earlier`, shot `shot` of it, as the window reads them
// from the press's analysis.
TimeGraphs GraphsOf(const SimulationInput& input, std::vector<Shot> earlier = {}, int shot = 0) {
    const PressAnalysis press(input, PressResult{ExtentsOf(input), {}, {}}, std::move(earlier));
    return TimeGraphsOf(press, shot);
}

// --- Round ticks -------------------------------------------------------------------------------

struct TicksCase : test::NamedRow {
    double lo;
    double hi;
    std::vector<double> ticks;
};

class RoundTicksTest : public testing::TestWithParam<TicksCase> {};

// Worked by hand: the smallest step of 1, 2 or 5 times a power of ten whose multiples at or
// outside both ends number at most 8; the axis runs from the first to the last.
TEST_P(RoundTicksTest, AreTheFewestRoundStepsThatHoldTheRange) {
    const TicksCase& c = GetParam();
    const AxisTicks ticks = RoundTicks(c.lo, c.hi);
    EXPECT_EQ(ticks.Ticks, c.ticks);
    ASSERT_FALSE(ticks.Ticks.empty());
    EXPECT_EQ(ticks.Lo, c.ticks.front());
    EXPECT_EQ(ticks.Hi, c.ticks.back());
    EXPECT_GE(ticks.Ticks.size(), 4U);
    EXPECT_LE(ticks.Ticks.size(), 8U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTicksTest,
    testing::Values(
        // 0.1 gives 11 ticks; 0.2 gives 6.
        TicksCase{"unit", 0, 1, {0, 0.2, 0.4, 0.6, 0.8, 1.0}},
        // 1 gives 12 (0 to 11); 2 gives 0 to 12.
        TicksCase{"apex_10_2", 0, 10.2, {0, 2, 4, 6, 8, 10, 12}},
        // 10 gives -60 to 20, 9 ticks; 20 gives 5.
        TicksCase{"rise_and_fall", -51.8, 10.2, {-60, -40, -20, 0, 20}},
        TicksCase{"sweep_0_5", 0, 5, {0, 1, 2, 3, 4, 5}},
        // 1 gives 14 ticks; 2 reaches out to 14.
        TicksCase{"sweep_0_13", 0, 13, {0, 2, 4, 6, 8, 10, 12, 14}},
        // 5 gives 0 to 50, 11 ticks; 10 gives 6.
        TicksCase{"sweep_3_50", 3, 50, {0, 10, 20, 30, 40, 50}},
        // 0.6 / 0.2 rounds below 3, yet 0.6 is a multiple of 0.2: eight ticks, not nine.
        TicksCase{"ends_on_multiples", 0.6, 2.0, {0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0}},
        TicksCase{"swapped", 5, 0, {0, 1, 2, 3, 4, 5}},
        TicksCase{"wide", -100, 500, {-100, 0, 100, 200, 300, 400, 500}},
        // A constant widens to 9.5 to 10.5: 0.2 from 9.4 to 10.6.
        TicksCase{"constant", 10, 10, {9.4, 9.6, 9.8, 10, 10.2, 10.4, 10.6}},
        TicksCase{"zero", 0, 0, {-0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6}},
        TicksCase{"negative_constant", -3, -3, {-3.6, -3.4, -3.2, -3, -2.8, -2.6, -2.4}},
        // The drift of a vertical launch's x: widened about -0.00005.
        TicksCase{"drift", -1e-4, 0, {-0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6}},
        TicksCase{"not_finite", NAN, 1, {-0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6}}),
    test::RowName());

// --- The series --------------------------------------------------------------------------------

struct SeriesCase : test::NamedRow {
    SimulationInput input;
    int sweepStart;
    std::size_t count1; // samples of each projectile, worked by hand
    std::size_t count2;
};

class TimeSeriesTest : public testing::TestWithParam<SeriesCase> {};

// The step's time as t0 + (tf - t0) * k / 4800, and the state from the closed forms of the
// motion: x0 + v cos(a) d, y0 + v sin(a) d - 4.9 d^2, v cos(a), v sin(a) - 9.8 d.
TEST_P(TimeSeriesTest, FollowsTheFormulasAtEveryStepOfTheSweep) {
    const SeriesCase& c = GetParam();
    const TimeGraphs graphs = GraphsOf(c.input);
    EXPECT_EQ(graphs.Start, c.sweepStart);
    EXPECT_EQ(graphs.End, c.input.FinalTime);
    const ProjectileLaunch launches[] = {c.input.Projectile1, c.input.Projectile2};
    const std::size_t counts[] = {c.count1, c.count2};
    for (std::size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        const ProjectileLaunch& l = launches[p];
        const std::vector<TimeSample>& series = graphs.Series[p];
        ASSERT_EQ(series.size(), counts[p]);
        const double a = l.AngleDeg * 3.1416 / 180;
        const std::size_t skipped = 4801 - counts[p];
        for (std::size_t i = 0; i < series.size(); ++i) {
            const double k = static_cast<double>(skipped + i);
            const double t = c.sweepStart + (c.input.FinalTime - c.sweepStart) * k / 4800;
            const double d = t - l.LaunchTime;
            const TimeSample& s = series[i];
            ASSERT_NEAR(s.T, t, 1e-12) << i;
            ASSERT_NEAR(s.X, l.X0 + l.Speed * std::cos(a) * d, 1e-9) << i;
            ASSERT_NEAR(s.Y, l.Y0 + l.Speed * std::sin(a) * d - 4.9 * d * d, 1e-9) << i;
            ASSERT_NEAR(s.Vx, l.Speed * std::cos(a), 1e-12) << i;
            ASSERT_NEAR(s.Vy, l.Speed * std::sin(a) - 9.8 * d, 1e-9) << i;
        }
        // From the launch exactly to the final time exactly.
        EXPECT_EQ(series.front().T, l.LaunchTime);
        EXPECT_EQ(series.back().T, c.input.FinalTime);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeSeriesTest,
    testing::Values(
        SeriesCase{"horizontal", Input(Launch(0, 0, 50, 0, 10), Launch(0, -20, 0, 30, 15), 3), 0,
                   4801, 4801},
        SeriesCase{"vertical", Input(Launch(0, 0, 0, 90, 20), Launch(0, 5, 5, -90, 10), 5), 0, 4801,
                   4801},
        // Projectile 2 from t = 2 of a sweep 0 to 5: steps k >= 1920, 2881 of them.
        SeriesCase{"launched_later", Input(Launch(0, 0, 0, 45, 20), Launch(2, 10, 0, 60, 30), 5), 0,
                   4801, 2881},
        // Projectile 1 from t = 4 of a sweep 1 to 7: k >= 2400, 2401 of them.
        SeriesCase{"first_launched_later",
                   Input(Launch(4, 0, 0, 45, 20), Launch(1, 10, 0, 60, 30), 7), 1, 2401, 4801},
        SeriesCase{"speed_0", Input(Launch(0, 10, 80, 45, 0), Launch(1, -10, 0, 0, 0), 4), 0, 4801,
                   3601}),
    test::RowName());

TEST(TimeSeriesTest, HasNothingForAProjectileThatDoesNotFly) {
    const TimeGraphs graphs = GraphsOf(Input(Launch(0, 0, 0, 45, 20), Launch(5, 0, 0, 0, 0), 5));
    EXPECT_EQ(graphs.Series[0].size(), 4801U);
    EXPECT_TRUE(graphs.Series[1].empty());
    EXPECT_FALSE(graphs.Results[1].has_value());
    EXPECT_FALSE(graphs.Nearest.has_value());
}

// --- The results -------------------------------------------------------------------------------

// With pi as 3.1416, a launch at 90 degrees has vx = 20 cos(1.5708) = -7.3464102e-5 and vy 20
// within 2e-10.
constexpr double kVerticalVx = -7.34641020674502e-5;

TEST(FlightResultsTest, CrossingZeroTwice) {
    // y = -10 + 20 d - 4.9 d^2: the top at d = 20 / 9.8, y = -10 + 400 / 19.6; back at -10 at
    // d = 40 / 9.8; y = 0 at d = (20 -+ sqrt(204)) / 9.8; at d = 5, y = -10 + 100 - 122.5.
    const std::optional<FlightResults> r = ResultsOf(Launch(0, 0, -10, 90, 20), 5);
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->Highest.has_value());
    EXPECT_NEAR(r->Highest->T, 2.04081632653061, 1e-8);
    EXPECT_NEAR(r->Highest->Y, 10.4081632653061, 1e-8);
    EXPECT_NEAR(r->Highest->Vy, 0, 1e-8);
    ASSERT_TRUE(r->BackToLaunchHeight.has_value());
    EXPECT_NEAR(r->BackToLaunchHeight->T, 4.08163265306122, 1e-8);
    EXPECT_NEAR(r->BackToLaunchHeight->X, kVerticalVx * 4.08163265306122, 1e-12);
    ASSERT_EQ(r->CrossesZero.size(), 2U);
    EXPECT_NEAR(r->CrossesZero[0].T, 0.583381953358602, 1e-8);
    EXPECT_NEAR(r->CrossesZero[0].X, kVerticalVx * 0.583381953358602, 1e-12);
    EXPECT_NEAR(r->CrossesZero[0].Y, 0, 1e-9);
    EXPECT_NEAR(r->CrossesZero[1].T, 3.49825069970262, 1e-8);
    EXPECT_NEAR(r->CrossesZero[1].X, kVerticalVx * 3.49825069970262, 1e-12);
    EXPECT_EQ(r->Final.T, 5);
    EXPECT_NEAR(r->Final.X, kVerticalVx * 5, 1e-12);
    EXPECT_NEAR(r->Final.Y, -32.5, 1e-8);
}

TEST(FlightResultsTest, NeverCrossingZero) {
    // y = 50 - 4.9 d^2 from t = 1 to 3: 30.4 at the end; level at launch, so no top and no return.
    const std::optional<FlightResults> r = ResultsOf(Launch(1, 10, 50, 0, 5), 3);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->Highest.has_value());
    EXPECT_FALSE(r->BackToLaunchHeight.has_value());
    EXPECT_TRUE(r->CrossesZero.empty());
    EXPECT_EQ(r->Final.T, 3);
    EXPECT_EQ(r->Final.X, 20);
    EXPECT_NEAR(r->Final.Y, 30.4, 1e-12);
}

TEST(FlightResultsTest, CrossingZeroOnceOnTheWayDown) {
    // y = 10 - 4.9 d^2 = 0 at d = sqrt(10 / 4.9), where x = 10 d.
    const std::optional<FlightResults> r = ResultsOf(Launch(0, 0, 10, 0, 10), 3);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->Highest.has_value());
    ASSERT_EQ(r->CrossesZero.size(), 1U);
    EXPECT_NEAR(r->CrossesZero[0].T, 1.42857142857143, 1e-12);
    EXPECT_NEAR(r->CrossesZero[0].X, 14.2857142857143, 1e-11);
    EXPECT_EQ(r->Final.X, 30);
    EXPECT_NEAR(r->Final.Y, -34.1, 1e-12);
}

TEST(FlightResultsTest, BackAtZeroIsAReturnAndACrossing) {
    // From y = 0 straight up at 20: back at 0 at d = 40 / 9.8, both key points there.
    const std::optional<FlightResults> r = ResultsOf(Launch(0, 0, 0, 90, 20), 5);
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->BackToLaunchHeight.has_value());
    ASSERT_EQ(r->CrossesZero.size(), 1U);
    EXPECT_NEAR(r->BackToLaunchHeight->T, 4.08163265306122, 1e-8);
    EXPECT_EQ(r->CrossesZero[0].T, r->BackToLaunchHeight->T);
}

TEST(FlightResultsTest, ApexAfterTheFinalTimeIsNoHighestPoint) {
    // Straight up at 20 stops rising at d = 2.04, after the final time 2.
    const std::optional<FlightResults> r = ResultsOf(Launch(0, 0, 0, 90, 20), 2);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->Highest.has_value());
    EXPECT_FALSE(r->BackToLaunchHeight.has_value());
    EXPECT_TRUE(r->CrossesZero.empty());
    EXPECT_NEAR(r->Final.Y, 40 - 19.6, 1e-8);
}

TEST(FlightResultsTest, NearestApproachWhenBothFly) {
    // From t = 1 the separation is (5 + 5 t - vx1 t, 55.1 - 10.2 t), nearest at
    // t = 1 - (s(1) . w) / (w . w), worked to 30 digits.
    const TimeGraphs graphs =
        GraphsOf(Input(Launch(0, 0, -10, 90, 20), Launch(1, 10, 50, 0, 5), 5));
    ASSERT_TRUE(graphs.Nearest.has_value());
    EXPECT_NEAR(graphs.Nearest->T, 4.16162876129765, 1e-8);
    EXPECT_NEAR(graphs.Nearest->Distance, 28.7425407939256, 1e-8);
    EXPECT_NEAR(graphs.Nearest->Position1.y, -11.6312791142216, 1e-8);
    ASSERT_TRUE(graphs.Results[0].has_value());
    EXPECT_EQ(graphs.Results[0]->CrossesZero.size(), 2U);
    // Projectile 2 falls from 50 for 4: through y = 0 at d = sqrt(50 / 4.9).
    ASSERT_TRUE(graphs.Results[1].has_value());
    ASSERT_EQ(graphs.Results[1]->CrossesZero.size(), 1U);
    EXPECT_NEAR(graphs.Results[1]->CrossesZero[0].T, 4.19438282499970, 1e-12);
}

TEST(FlightResultsTest, AnEarlierShotHasItsOwnSweepAndResultsButNoNearestApproach) {
    // Under a press from 0 to 5: straight up at 20 from t = 1 and level at 10 from t = 2, both
    // ending at 3. Projectile 1 ends 2 s after its launch at 40 - 4.9 * 4; projectile 2, 1 s after
    // its launch, at 10 along and 4.9 down.
    const SimulationInput earlier = Input(Launch(1, 0, 0, 90, 20), Launch(2, 0, 0, 0, 10), 3);
    const TimeGraphs graphs = GraphsOf(Input(Launch(0, 0, 0, 45, 20), Launch(0, 5, 0, 45, 20), 5),
                                       {Shot{earlier, {}}}, 1);
    EXPECT_EQ(graphs.Start, 1);
    EXPECT_EQ(graphs.End, 3);
    EXPECT_FALSE(graphs.Nearest.has_value());
    ASSERT_TRUE(graphs.Results[0].has_value());
    EXPECT_NEAR(graphs.Results[0]->Final.Y, 40 - 19.6, 1e-9);
    ASSERT_TRUE(graphs.Results[1].has_value());
    EXPECT_NEAR(graphs.Results[1]->Final.X, 10, 1e-9);
    EXPECT_NEAR(graphs.Results[1]->Final.Y, -4.9, 1e-9);
}

// --- The value ranges --------------------------------------------------------------------------

TEST(ValueRangeTest, HoldsTheSamplesAndTheTopOfEveryPress) {
    // Straight up at 20, and horizontally at 10 from (0, 50), from 0 to 5: y from 50 down to
    // 50 - 4.9 * 25, vy down to -9.8 * 5. Straight up alone: the top, 400 / 19.6, between two
    // steps.
    const TimeGraphs first = GraphsOf(Input(Launch(0, 0, 0, 90, 20), Launch(0, 0, 50, 0, 10), 5));
    const TimeGraphs second = GraphsOf(Input(Launch(0, 0, 0, 0, 10), Launch(0, 0, 0, 0, 10), 3));
    const TimeGraphs* both[] = {&first, &second};
    const ValueRange y = RangeOf(both, TimeQuantity::Y);
    EXPECT_NEAR(y.Hi, 50, 1e-12);
    EXPECT_NEAR(y.Lo, 50 - 122.5, 1e-9);
    const TimeGraphs* vertical[] = {&second, &first};
    EXPECT_NEAR(RangeOf(vertical, TimeQuantity::Vx).Hi, 10, 1e-12);
    EXPECT_NEAR(RangeOf(vertical, TimeQuantity::Vy).Lo, -49, 1e-12);
    const TimeGraphs launchedUp =
        GraphsOf(Input(Launch(0, 0, 0, 90, 20), Launch(0, 0, 0, 90, 20), 5));
    const TimeGraphs* up[] = {&launchedUp};
    EXPECT_NEAR(RangeOf(up, TimeQuantity::Y).Hi, 400 / 19.6, 1e-8);
    EXPECT_EQ(RangeOf({}, TimeQuantity::X).Hi, 0);
}

} // namespace
} // namespace quiravel
