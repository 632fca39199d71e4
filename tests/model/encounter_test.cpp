#include "model/encounter.h"
#include "model/flight_data.h"

#include "model/extents.h"
#include "model/settings.h"
#include "robustness/press_invariants.h"
#include "support/cases.h"
#include "support/launches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiravel {
namespace {

using test::Input;
using test::Launch;

// --- Nearest approach --------------------------------------------------------------------------

struct NearestCase : test::NamedRow {
    SimulationInput input;
    std::optional<NearestApproach> expected;
};

class NearestApproachTest : public testing::TestWithParam<NearestCase> {};

// Expected values worked in 50-digit arithmetic without the closed form: |p1(t) - p2(t)|^2 sampled
// at tb, tb + 1 and tb + 2, the parabola through the three samples, its vertex clamped to
// [tb, final time].
TEST_P(NearestApproachTest, IsTheClosestTheTwoComeWhileBothFly) {
    const NearestCase& c = GetParam();
    const std::optional<NearestApproach> found = NearestApproachOf(c.input);
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (!found) {
        return;
    }
    EXPECT_NEAR(found->T, c.expected->T, 1e-9);
    EXPECT_NEAR(found->Distance, c.expected->Distance, 1e-9);
    EXPECT_NEAR(found->Position1.x, c.expected->Position1.x, 1e-9);
    EXPECT_NEAR(found->Position1.y, c.expected->Position1.y, 1e-9);
    EXPECT_NEAR(found->Position2.x, c.expected->Position2.x, 1e-9);
    EXPECT_NEAR(found->Position2.y, c.expected->Position2.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestApproachTest,
    testing::Values(
        // A dart aimed at a target dropped as it is thrown: both fall alike, so the dart flies
        // straight at it and they meet when the dart has covered 50 across, at
        // 50 / (30 cos 45) = 2.357. With pi taken as 3.1416 the aim is 1.8e-6 high, and the dart
        // passes 1.3e-4 from the target.
        NearestCase{"dart_and_falling_target",
                    Input(Launch(0, 0, 0, 45, 30), Launch(0, 50, 50, 0, 0), 5),
                    NearestApproach{2.357022603951183,
                                    0.0001298674118644057,
                                    {49.99990816970376, 22.77786960782853},
                                    {50.0, 22.7777777778696}}},
        // By hand: both fall alike, so the separation is (50 - 10 t, -10): 10 apart at t = 5.
        NearestCase{"ten_apart_at_5", Input(Launch(0, 0, 0, 0, 10), Launch(0, -50, 10, 0, 20), 10),
                    NearestApproach{5, 10, {50, -122.5}, {50, -112.5}}},
        // The first has fallen for 2 more when the second is launched: the difference of the
        // launch velocities alone would put the nearest time elsewhere.
        NearestCase{"second_launched_later",
                    Input(Launch(0, 0, 0, 45, 20), Launch(2, 40, 0, 60, 15), 8),
                    NearestApproach{2.619131001432019,
                                    8.081229296956392,
                                    {37.04003781055451, 3.426922573415078},
                                    {44.64346281561845, 6.164475338633426}}},
        // By hand: separation (10 t - 40, 19.6 - 19.6 t) from t = 2 on, nearest at 1.62 before
        // the second's launch, so at 2: sqrt(20^2 + 19.6^2).
        NearestCase{"nearest_before_the_later_launch",
                    Input(Launch(0, 0, 0, 0, 10), Launch(2, 40, 0, 0, 0), 6),
                    NearestApproach{2, 28.00285699709942, {20, -19.6}, {40, 0}}},
        // By hand: still closing in at the final time, 100 - 10 * 2 apart.
        NearestCase{"still_closing_in_at_the_final_time",
                    Input(Launch(0, 0, 0, 0, 10), Launch(0, 100, 0, 0, 0), 2),
                    NearestApproach{2, 80, {20, -19.6}, {100, -19.6}}},
        // Equal velocities: the distance sqrt(10^2 + 5^2) all along; the later launch time.
        NearestCase{"side_by_side", Input(Launch(0, 0, 0, 30, 20), Launch(0, 10, 5, 30, 20), 4),
                    NearestApproach{0, 11.18033988749895, {0, 0}, {10, 5}}},
        // By hand: one falls 4.9 from (10, 50) as the other covers 10 from (0, 50).
        NearestCase{"meet_at_the_final_time",
                    Input(Launch(0, 10, 50, 0, 0), Launch(0, 0, 50, 0, 10), 1),
                    NearestApproach{1, 0, {10, 45.1}, {10, 45.1}}},
        NearestCase{"second_launched_at_the_final_time",
                    Input(Launch(5, 0, 0, 45, 20), Launch(10, 0, 0, 45, 20), 10), std::nullopt},
        NearestCase{"first_launched_after_the_final_time",
                    Input(Launch(12, 0, 0, 45, 20), Launch(0, 0, 0, 45, 20), 10), std::nullopt}),
    test::RowName());

// Both at one time, by hand: 1 thrown level at 10 from the origin, 2 level at 20 from (-50, 10),
// both at 0: they are 50 - 10 t apart across and 10 in height at every t, sqrt((50 - 10 t)^2 +
// 100), nearest, 10, at t = 5. The distance and the positions only while both fly, from the later
// launch to the final time.
TEST(ApartAt, IsBothPositionsAndTheDistanceWhileBothFly) {
    const SimulationInput input = Input(Launch(0, 0, 0, 0, 10), Launch(0, -50, 10, 0, 20), 6);
    const std::optional<NearestApproach> atFive = ApartAt(input, 5);
    ASSERT_TRUE(atFive);
    EXPECT_EQ(atFive->T, 5);
    EXPECT_EQ(atFive->Distance, 10);
    EXPECT_EQ(atFive->Position1.x, 50);
    EXPECT_EQ(atFive->Position1.y, -122.5);
    EXPECT_EQ(atFive->Position2.x, 50);
    EXPECT_EQ(atFive->Position2.y, -112.5);
    EXPECT_NEAR(ApartAt(input, 1)->Distance, 41.23105625617661, 1e-12);  // sqrt(1700)
    EXPECT_NEAR(ApartAt(input, 6)->Distance, 14.142135623730951, 1e-12); // sqrt(200)
    EXPECT_FALSE(ApartAt(input, 6.001));
    EXPECT_FALSE(ApartAt(input, -0.001));
    // 2 launched at 2: nothing before.
    const SimulationInput later = Input(Launch(0, 0, 0, 0, 10), Launch(2, 20, 0, 0, 0), 5);
    EXPECT_FALSE(ApartAt(later, 1.999));
    ASSERT_TRUE(ApartAt(later, 2));
    EXPECT_NEAR(ApartAt(later, 2)->Distance, 19.6, 1e-12); // 1 at (20, -19.6), 2 at (20, 0)
}

// Over random inputs in the settings' ranges, against a scan of the time both fly in steps of
// 1 / 4000, each position worked by the textbook formula in long double. The separation moves at a
// constant velocity w, so the distance changes by at most |w| h over a step h, and the scan's
// smallest distance lies at most |w| h / 2 above the true one.
TEST(NearestApproachOf, MatchesAFineScanOfBothFlights) {
    struct Motion {
        long double x0, y0, vx, vy, t0;
        explicit Motion(const ProjectileLaunch& p)
            : x0(p.X0)
            , y0(p.Y0)
            , vx(p.Speed * std::cos(p.AngleDeg * 3.1416L / 180))
            , vy(p.Speed * std::sin(p.AngleDeg * 3.1416L / 180))
            , t0(p.LaunchTime) {}
        long double X(long double t) const { return x0 + vx * (t - t0); }
        long double Y(long double t) const {
            return y0 + vy * (t - t0) - 4.9L * (t - t0) * (t - t0);
        }
    };
    // Steps of 1 / 4000 of the program's time.
    constexpr int kStepsPerUnit = 4000;
    int together = 0;
    for (std::uint64_t n = 0; n < 600; ++n) {
        const SimulationInput input = InputOf(test::SeededSettingValues(7041, n));
        const std::optional<NearestApproach> found = NearestApproachOf(input);
        const int from = std::max<int>(input.Projectile1.LaunchTime, input.Projectile2.LaunchTime);
        if (from >= input.FinalTime) {
            EXPECT_FALSE(found) << test::Describe(input);
            continue;
        }
        ++together;
        ASSERT_TRUE(found) << test::Describe(input);
        const Motion m1(input.Projectile1);
        const Motion m2(input.Projectile2);
        const auto distance = [&](long double t) {
            const long double dx = m1.X(t) - m2.X(t);
            const long double dy = m1.Y(t) - m2.Y(t);
            return std::sqrt(dx * dx + dy * dy);
        };
        const int steps = (input.FinalTime - from) * kStepsPerUnit;
        const long double h = 1.0L / kStepsPerUnit;
        long double smallest = distance(from);
        for (int i = 1; i <= steps; ++i) {
            smallest = std::min(smallest, distance(from + h * i));
        }
        // |w| from the change of the separation over one step.
        const long double w =
            std::hypot((m1.X(from + h) - m2.X(from + h)) - (m1.X(from) - m2.X(from)),
                       (m1.Y(from + h) - m2.Y(from + h)) - (m1.Y(from) - m2.Y(from))) /
            h;
        const double rounding = 1e-9 * (1 + static_cast<double>(smallest));
        EXPECT_GE(found->T, from) << test::Describe(input);
        EXPECT_LE(found->T, input.FinalTime) << test::Describe(input);
        EXPECT_LE(found->Distance, smallest + rounding) << test::Describe(input);
        EXPECT_GE(found->Distance, smallest - w * h / 2 - rounding) << test::Describe(input);
        EXPECT_NEAR(found->Distance, static_cast<double>(distance(found->T)), rounding)
            << test::Describe(input);
    }
    EXPECT_GT(together, 100);
}

// --- Where the paths cross ---------------------------------------------------------------------

struct ExpectedCrossing {
    double x;
    double y;
    double t1;
    double t2;
};

struct CrossingCase : test::NamedRow {
    SimulationInput input;
    PathsMeeting meeting;
    std::vector<ExpectedCrossing> expected;
};

class CrossingsTest : public testing::TestWithParam<CrossingCase> {};

// Expected values worked in 50-digit arithmetic with x as the unknown: each path as
// y = y0 + vy (x - x0) / vx - 4.9 ((x - x0) / vx)^2, the roots of their difference (a quadratic
// in x), then t = L + (x - x0) / vx for each, kept when both lie in their flights; a fall at speed
// 0 by hand, from the other's height at its x.
TEST_P(CrossingsTest, AreWhereBothDrawnPathsPass) {
    const CrossingCase& c = GetParam();
    const PathCrossings found = CrossingsOf(c.input);
    EXPECT_EQ(found.Meeting, c.meeting);
    ASSERT_EQ(found.Count, c.expected.size());
    for (std::size_t i = 0; i < found.Count; ++i) {
        SCOPED_TRACE("crossing " + std::to_string(i));
        const PathCrossing& p = found.Points[i];
        const ExpectedCrossing& e = c.expected[i];
        EXPECT_NEAR(p.Point.x, e.x, 1e-9);
        EXPECT_NEAR(p.Point.y, e.y, 1e-9);
        EXPECT_NEAR(p.T1, e.t1, 1e-9);
        EXPECT_NEAR(p.T2, e.t2, 1e-9);
        // Projectile 2 is there too at T2.
        const WorldPoint second = PositionAt(c.input.Projectile2, p.T2);
        EXPECT_NEAR(second.x, p.Point.x, 1e-9);
        EXPECT_NEAR(second.y, p.Point.y, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrossingsTest,
    testing::Values(
        // Two crossings, neither at the same time for both: no collision.
        CrossingCase{
            "twice_at_different_times",
            Input(Launch(0, 0, 0, 45, 20), Launch(1, 40, 0, 60, 15), 8),
            PathsMeeting::AtPoints,
            {{40.29925364123913, 0.5105243372251984, 2.849592786221874, 1.039900654735378},
             {82.69688838993358, -84.85341935437703, 5.847563796015362, 6.692942598350473}}},
        // The same paths a second later: the second crossing now comes after the second's final
        // time.
        CrossingCase{
            "second_launched_later_and_cut_by_the_final_time",
            Input(Launch(0, 0, 0, 45, 20), Launch(2, 40, 0, 60, 15), 6),
            PathsMeeting::AtPoints,
            {{40.29925364123913, 0.5105243372251984, 2.849592786221874, 2.039900654735378}}},
        CrossingCase{
            "once_just_after_a_launch",
            Input(Launch(0, 0, 0, 45, 20), Launch(0, 40, 0, 60, 20), 5),
            PathsMeeting::AtPoints,
            {{40.29797891837775, 0.5117667277326198, 2.849502649538387, 0.02979801822472534}}},
        CrossingCase{
            "horizontal_pair",
            Input(Launch(0, 0, 0, 0, 10), Launch(0, -50, 10, 0, 20), 10),
            PathsMeeting::AtPoints,
            {{45.63220252522962, -102.032597457875, 4.563220252522962, 4.781610126261481}}},
        // The dart passes the target's line of fall as the target passes that point, within
        // 8e-6: they meet.
        CrossingCase{"dart_and_falling_target",
                     Input(Launch(0, 0, 0, 45, 30), Launch(0, 50, 50, 0, 0), 5),
                     PathsMeeting::AtPoints,
                     {{50.0, 22.77786144519737, 2.357026932880813, 2.35701898180137}}},
        // The nearly vertical path goes up and comes down past the horizontal one's path, which
        // meets it at two points 8e-4 apart across.
        CrossingCase{
            "vertical_launch_crossed_twice",
            Input(Launch(0, 10, 0, 90, 40), Launch(0, 0, 50, 0, 10), 8),
            PathsMeeting::AtPoints,
            {{9.999801479793512, 45.10019454787125, 1.35113750049989, 0.9999801479793512},
             {9.998999110612511, 45.10098082251254, 6.812098421688932, 0.9998999110612511}}},
        // The fall from (10, 50) passes the second's launch point (10, 0) at sqrt(50 / 4.9).
        CrossingCase{"at_a_launch_point",
                     Input(Launch(0, 10, 50, 0, 0), Launch(0, 10, 0, 30, 20), 5),
                     PathsMeeting::AtPoints,
                     {{10, 0, 3.1943828249997, 0}}},
        // Both reach (10, 45.1) at their final time.
        CrossingCase{"at_both_final_points",
                     Input(Launch(0, 10, 50, 0, 0), Launch(0, 0, 50, 0, 10), 1),
                     PathsMeeting::AtPoints,
                     {{10, 45.1, 1, 1}}},
        // The second reaches x = 10 at 10 / 7, when it has fallen 4.9 * (10 / 7)^2 = 10: on the
        // first's launch point.
        CrossingCase{"fall_from_a_point_of_the_other_path",
                     Input(Launch(0, 10, 0, 0, 0), Launch(0, 0, 10, 0, 7), 3),
                     PathsMeeting::AtPoints,
                     {{10, 0, 0, 1.428571428571429}}},
        // The other way round: the flatter path (vx 17.3 against 7) starts on the steeper one,
        // which reaches (10, 0) at 10 / 7.
        CrossingCase{"flatter_path_starts_on_the_other",
                     Input(Launch(0, 0, 10, 0, 7), Launch(1, 10, 0, 30, 20), 3),
                     PathsMeeting::AtPoints,
                     {{10, 0, 1.428571428571429, 1}}},
        // From one launch point at two angles: the paths cross there, and again at
        // x = 20^2 / (4.9 (tan 45 + tan 60)).
        CrossingCase{"one_launch_point_two_angles",
                     Input(Launch(0, 0, 0, 45, 20), Launch(2, 0, 0, 60, 20), 7),
                     PathsMeeting::AtPoints,
                     {{0, 0, 0, 2},
                      {29.87947749884943, 8.006319105195944, 2.11280199615583, 4.987960423184347}}},
        // Near tangency: the paths cross twice 0.0034 apart in T1 and 0.04 apart across, less than
        // a pixel of this plot (about 800 high), and still two crossings.
        CrossingCase{
            "twice_close_together",
            Input(Launch(0, 15, -70, -57, 9), Launch(0, 0, -42, -58, 33), 10),
            PathsMeeting::AtPoints,
            {{16.431582553944511, -72.622409961111146, 0.29205636725866861, 0.9396311173385058},
             {16.4482950317047, -72.657960530488309, 0.2954658706289655, 0.94058681129553925}}},
        // From one point in one direction at two speeds, the paths differ in height by
        // 4.9 x^2 (1 / v1^2 - 1 / v2^2) / cos^2(angle) at x across from it: they touch at the start
        // and nowhere else, a double root that rounding may split.
        CrossingCase{"touch_at_a_shared_start_level",
                     Input(Launch(0, 0, 50, 0, 10), Launch(0, 0, 50, 0, 20), 4),
                     PathsMeeting::AtPoints,
                     {{0, 50, 0, 0}}},
        // The settings 0 0 0 0 0 0 30 30 5 65 5: the quadratic's middle coefficient comes out
        // about 1e-16 instead of 0, and its two roots 1e-17 apart.
        CrossingCase{"touch_at_a_shared_start_30_degrees",
                     Input(Launch(0, 0, 0, 30, 5), Launch(0, 0, 0, 30, 65), 5),
                     PathsMeeting::AtPoints,
                     {{0, 0, 0, 0}}},
        CrossingCase{"touch_at_a_shared_start_launched_later",
                     Input(Launch(0, -20, 10, -85, 15), Launch(5, -20, 10, -85, 20), 8),
                     PathsMeeting::AtPoints,
                     {{-20, 10, 0, 5}}},
        CrossingCase{"touch_at_a_shared_start_launched_earlier",
                     Input(Launch(20, 90, -25, -50, 25), Launch(15, 90, -25, -50, 20), 50),
                     PathsMeeting::AtPoints,
                     {{90, -25, 20, 15}}},
        CrossingCase{"apart",
                     Input(Launch(0, -50, -20, 60, 40), Launch(3, 30, 80, -10, 25), 9),
                     PathsMeeting::AtPoints,
                     {}},
        CrossingCase{"identical_launches",
                     Input(Launch(4, -35, 60, -20, 55), Launch(4, -35, 60, -20, 55), 9),
                     PathsMeeting::SamePath,
                     {}},
        CrossingCase{"same_path_launched_later",
                     Input(Launch(0, 10, 5, 30, 20), Launch(3, 10, 5, 30, 20), 8),
                     PathsMeeting::SamePath,
                     {}},
        // At speed 0 the angle makes no difference.
        CrossingCase{"same_fall",
                     Input(Launch(0, 10, 50, 30, 0), Launch(2, 10, 50, -45, 0), 5),
                     PathsMeeting::SamePath,
                     {}},
        // From 50 down to 5.9 and from 20 down to -24.1 on x = 10.
        CrossingCase{"falls_sharing_a_stretch",
                     Input(Launch(0, 10, 50, 0, 0), Launch(0, 10, 20, 0, 0), 3),
                     PathsMeeting::SharedStretch,
                     {}},
        // From 50 down to 45.1 and from 20 down to 15.1.
        CrossingCase{"falls_one_above_the_other",
                     Input(Launch(0, 10, 50, 0, 0), Launch(0, 10, 20, 0, 0), 1),
                     PathsMeeting::AtPoints,
                     {}},
        CrossingCase{"falls_on_two_lines",
                     Input(Launch(0, 10, 50, 0, 0), Launch(0, 20, 50, 0, 0), 3),
                     PathsMeeting::AtPoints,
                     {}},
        CrossingCase{"second_does_not_fly",
                     Input(Launch(0, 0, 0, 45, 20), Launch(8, 0, 0, 45, 20), 8),
                     PathsMeeting::AtPoints,
                     {}}),
    test::RowName());

// --- The flight as data ------------------------------------------------------------------------

// By hand: the first, horizontal at 10 from the origin, is at (10 t, -4.9 t^2) with velocity
// (10, -9.8 t); the second falls from (5, 20) from t = 2 on. A sweep of 6: rows every 0.2.
TEST(FlightData, IsBothStatesAtEachTimeMarkOfTheSweep) {
    const SimulationInput input = Input(Launch(0, 0, 0, 0, 10), Launch(2, 5, 20, 30, 0), 6);
    const std::vector<FlightDataRow> rows = FlightData(input);
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[9].T, 1.8);
    EXPECT_TRUE(rows[9].Projectile1);
    EXPECT_FALSE(rows[9].Projectile2);
    ASSERT_TRUE(rows[10].Projectile2);
    EXPECT_EQ(rows[10].T, 2.0);
    EXPECT_EQ(rows[10].Projectile2->X, 5.0);
    EXPECT_EQ(rows[10].Projectile2->Y, 20.0);
    EXPECT_EQ(rows[10].Projectile2->Vy, 0.0);

    const FlightDataRow& row = rows[22];
    EXPECT_EQ(row.T, 4.4);
    ASSERT_TRUE(row.Projectile1 && row.Projectile2);
    // 4.9 * 4.4^2 = 94.864, 9.8 * 4.4 = 43.12; the second has fallen for 2.4: 4.9 * 5.76 =
    // 28.224 and 9.8 * 2.4 = 23.52.
    EXPECT_NEAR(row.Projectile1->X, 44.0, 1e-12);
    EXPECT_NEAR(row.Projectile1->Y, -94.864, 1e-12);
    EXPECT_EQ(row.Projectile1->Vx, 10.0);
    EXPECT_NEAR(row.Projectile1->Vy, -43.12, 1e-12);
    EXPECT_EQ(row.Projectile2->X, 5.0);
    EXPECT_NEAR(row.Projectile2->Y, 20 - 28.224, 1e-12);
    EXPECT_EQ(row.Projectile2->Vx, 0.0);
    EXPECT_NEAR(row.Projectile2->Vy, -23.52, 1e-12);

    EXPECT_EQ(rows.back().T, 6.0);
    EXPECT_TRUE(rows.back().Projectile1 && rows.back().Projectile2);
}

TEST(FlightData, StartsAtTheEarlierLaunch) {
    // 4 to 30: a span of 26, rows every 1.
    const std::vector<FlightDataRow> rows =
        FlightData(Input(Launch(10, 0, 0, 45, 20), Launch(4, 0, 0, 45, 20), 30));
    ASSERT_EQ(rows.size(), 27u);
    EXPECT_EQ(rows.front().T, 4.0);
    EXPECT_FALSE(rows[5].Projectile1);
    EXPECT_TRUE(rows[6].Projectile1);
    EXPECT_TRUE(rows.front().Projectile2);
    EXPECT_EQ(rows.back().T, 30.0);
}

TEST(FlightData, HasNoRowsWithoutAFlight) {
    EXPECT_TRUE(FlightData(Input(Launch(7, 0, 0, 45, 20), Launch(9, 0, 0, 45, 20), 7)).empty());
}

} // namespace
} // namespace quiravel
