#include "model/marks.h"

#include "model/settings.h"
#include "robustness/press_invariants.h"
#include "support/cases.h"
#include "support/launches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace quiravel {
namespace {

using test::Input;
using test::Launch;

const char* KindName(MarkKind kind) {
    switch (kind) {
    case MarkKind::Launch:
        return "Launch";
    case MarkKind::TimeMark:
        return "TimeMark";
    case MarkKind::HighestPoint:
        return "HighestPoint";
    case MarkKind::BackToLaunchHeight:
        return "BackToLaunchHeight";
    case MarkKind::CrossesZero:
        return "CrossesZero";
    case MarkKind::Final:
        return "Final";
    }
    return "?";
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The double that the decimal `tenths / 10` reads as, through the library's decimal conversion
// rather than a division: "3.7" for 37.
double DecimalTenths(int tenths) {
    const std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    return std::strtod(text.c_str(), nullptr);
}

// --- The mark interval -------------------------------------------------------------------------

struct IntervalCase : test::NamedRow {
    int sweepStart;
    int finalTime;
    int tenths;
};

class MarkIntervalTest : public testing::TestWithParam<IntervalCase> {};

// By hand: the smallest of 1, 2, 5, 10, 20, 50 tenths with span * 10 <= 50 * tenths.
TEST_P(MarkIntervalTest, IsTheSmallestThatGivesAtMostFiftyIntervals) {
    const IntervalCase& c = GetParam();
    EXPECT_EQ(MarkIntervalTenths(c.sweepStart, c.finalTime), c.tenths);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkIntervalTest,
    testing::Values(IntervalCase{"span_1", 0, 1, 1},
                    // 50 intervals of 0.1 exactly: still 0.1.
                    IntervalCase{"span_5", 0, 5, 1}, IntervalCase{"span_6", 0, 6, 2},
                    IntervalCase{"span_10", 0, 10, 2}, IntervalCase{"span_11", 0, 11, 5},
                    IntervalCase{"span_25", 0, 25, 5}, IntervalCase{"span_26", 0, 26, 10},
                    IntervalCase{"span_50", 0, 50, 10}, IntervalCase{"span_6_from_20", 20, 26, 2},
                    IntervalCase{"span_0", 7, 7, 1},
                    // Beyond the settings' ranges.
                    IntervalCase{"span_51", 0, 51, 20}, IntervalCase{"span_101", 0, 101, 50},
                    IntervalCase{"span_251", 0, 251, 50}),
    test::RowName());

TEST(MarkIntervalTenths, OfAPressSpansFromTheEarlierLaunch) {
    // 4 to 30: a span of 26, whichever projectile is launched first.
    EXPECT_EQ(MarkIntervalTenths(Input(Launch(10, 0, 0, 0, 5), Launch(4, 0, 0, 0, 5), 30)), 10);
    EXPECT_EQ(MarkIntervalTenths(Input(Launch(4, 0, 0, 0, 5), Launch(10, 0, 0, 0, 5), 30)), 10);
    // 10 to 30: 20, so 0.5.
    EXPECT_EQ(MarkIntervalTenths(Input(Launch(10, 0, 0, 0, 5), Launch(10, 0, 0, 0, 5), 30)), 5);
}

// --- The times of the marks --------------------------------------------------------------------

struct MarkTimesCase : test::NamedRow {
    int from;
    int to;
    int intervalTenths;
    std::vector<int> tenths; // the expected times, in tenths
};

class MarkTimesTest : public testing::TestWithParam<MarkTimesCase> {};

TEST_P(MarkTimesTest, AreTheMultiplesOfTheIntervalBetweenBothEnds) {
    const MarkTimesCase& c = GetParam();
    const std::vector<double> times = MarkTimesBetween(c.from, c.to, c.intervalTenths);
    ASSERT_EQ(times.size(), c.tenths.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_TRUE(SameBits(times[i], DecimalTenths(c.tenths[i])))
            << "mark " << i << ": " << times[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkTimesTest,
    testing::Values(
        MarkTimesCase{
            "tenths_over_a_second", 2, 3, 1, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        MarkTimesCase{"fifths_from_20", 20, 21, 2, {200, 202, 204, 206, 208, 210}},
        // An odd start is no multiple of 2: the first mark comes after it.
        MarkTimesCase{"twos_from_an_odd_start", 3, 13, 20, {40, 60, 80, 100, 120}},
        MarkTimesCase{"one_five_inside", 3, 7, 50, {50}},
        MarkTimesCase{"no_five_inside", 6, 9, 50, {}}, MarkTimesCase{"one_instant", 4, 4, 5, {40}},
        MarkTimesCase{"backwards", 5, 4, 1, {}}),
    test::RowName());

TEST(MarkTimesBetween, EveryTenthOfTheLongestSweepIsTheDoubleOfItsDecimal) {
    const std::vector<double> times = MarkTimesBetween(0, 50, 1);
    ASSERT_EQ(times.size(), 501u);
    for (int k = 0; k <= 500; ++k) {
        EXPECT_TRUE(SameBits(times[static_cast<std::size_t>(k)], DecimalTenths(k))) << k;
    }
}

// --- The state at a time -----------------------------------------------------------------------

// At the final time the state is the readouts' state, to the bit, over a grid that takes in both
// ends of every range, the vertical launches, speed 0 and flights of 1 to 50.
TEST(StateAt, AtTheFinalTimeIsTheReadoutToTheBit) {
    int compared = 0;
    for (const int launchTime : {0, 7, 49}) {
        for (const int finalTime : {launchTime + 1, std::min(launchTime + 13, 50), 50}) {
            for (const int x0 : {-100, 0, 37}) {
                for (const int y0 : {-100, 0, 64}) {
                    for (const int angle : {-90, -61, -1, 0, 1, 45, 89, 90}) {
                        for (const int speed : {0, 1, 55, 100}) {
                            const ProjectileLaunch p = Launch(launchTime, x0, y0, angle, speed);
                            const FlightState s = StateAt(p, static_cast<double>(finalTime));
                            const ProjectileReadout r = ReadoutAt(p, finalTime);
                            const bool same = SameBits(s.X, r.X) && SameBits(s.Y, r.Y) &&
                                              SameBits(s.Angle, r.Angle) &&
                                              SameBits(s.Speed, r.Speed);
                            EXPECT_TRUE(same) << launchTime << " " << x0 << " " << y0 << " "
                                              << angle << " " << speed << " until " << finalTime;
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 3 * 3 * 3 * 3 * 8 * 4);
}

struct StateCase : test::NamedRow {
    ProjectileLaunch launch;
    double t;
    FlightState expected;
};

class StateAtTest : public testing::TestWithParam<StateCase> {};

// Worked in 40-digit arithmetic (pi taken as 3.1416): x0 + vx d, y0 + vy d - 4.9 d^2,
// vy - 9.8 d, the modulus and the phase (scaled by 180 / 3.1416) of the velocity.
TEST_P(StateAtTest, IsTheMotionAtThatTime) {
    const StateCase& c = GetParam();
    const FlightState s = StateAt(c.launch, c.t);
    EXPECT_EQ(s.T, c.t);
    EXPECT_NEAR(s.X, c.expected.X, 1e-9);
    EXPECT_NEAR(s.Y, c.expected.Y, 1e-9);
    EXPECT_NEAR(s.Vx, c.expected.Vx, 1e-12);
    EXPECT_NEAR(s.Vy, c.expected.Vy, 1e-9);
    EXPECT_NEAR(s.Speed, c.expected.Speed, 1e-9);
    EXPECT_NEAR(s.Angle, c.expected.Angle, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateAtTest,
    testing::Values(
        StateCase{"rising_after_a_later_launch",
                  Launch(2, -20, 10, 60, 30),
                  3.7,
                  {3.7, 5.499891842899826, 40.0063580373607, 14.99993637817637, 9.320798845506295,
                   17.65999384110114, 31.85629804459722}},
        // By hand: 10 * 1.3, -4.9 * 1.69, -9.8 * 1.3.
        StateCase{"horizontal",
                  Launch(0, 0, 0, 0, 10),
                  1.3,
                  {1.3, 13.0, -8.281, 10.0, -12.74, 16.19591306472099, -51.87046945808609}},
        StateCase{"downward_after_a_later_launch",
                  Launch(5, 40, -30, -30, 15),
                  7.25,
                  {7.25, 69.22833671592419, -71.68128578723785, 12.99037187374408,
                   -29.55001590543904, 32.27929989063985, -66.26925395143967}},
        // Falling back, drifting left: the direction points down and a hair to the left.
        StateCase{"straight_up_falling_back",
                  Launch(0, 0, 0, 90, 50),
                  9.9,
                  {9.9, -0.001818236526169392, 14.75099999666062, -0.0001836602551686254,
                   -47.02000000033731, 47.020000000696, -90.00001333829858}},
        StateCase{"straight_down",
                  Launch(3, 0, 0, -90, 20),
                  4.1,
                  {4.1, -8.081051227419519e-5, -27.92899999985158, -7.346410206745017e-5,
                   -30.77999999986508, 30.77999999995275, -89.99992629160726}}),
    test::RowName());

TEST(StateAt, AtTheLaunchIsTheLaunchPointExactly) {
    const ProjectileLaunch p = Launch(7, -35, 80, 63, 91);
    const FlightState s = StateAt(p, 7.0);
    EXPECT_EQ(s.X, -35.0);
    EXPECT_EQ(s.Y, 80.0);
    EXPECT_EQ(s.Vy, LaunchVy(p));
    EXPECT_NEAR(s.Speed, 91.0, 1e-12);
    EXPECT_NEAR(s.Angle, 63.0, 1e-12);
}

// --- Key points --------------------------------------------------------------------------------

struct ExpectedMark {
    MarkKind kind;
    double t;
    double x;
    double y;
};

struct KeyPointCase : test::NamedRow {
    ProjectileLaunch launch;
    int finalTime;
    std::vector<ExpectedMark> expected;
};

class KeyPointsTest : public testing::TestWithParam<KeyPointCase> {};

// Expected values worked in 40-digit arithmetic (pi taken as 3.1416) from the textbook forms:
// apex at L + vy / 9.8, back to the launch height at L + 2 vy / 9.8, y = 0 at
// L + (vy -+ sqrt(vy^2 + 19.6 y0)) / 9.8, each kept by the rules of KeyPoints, then sorted by time.
TEST_P(KeyPointsTest, AreTheNamedPointsOfTheFlightInTimeOrder) {
    const KeyPointCase& c = GetParam();
    const FlightMarks marks = KeyPoints(c.launch, c.finalTime);
    ASSERT_EQ(marks.size(), c.expected.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const FlightMark& m = marks[i];
        const ExpectedMark& e = c.expected[i];
        SCOPED_TRACE(std::string("key point ") + std::to_string(i) + " " + KindName(e.kind));
        EXPECT_EQ(m.Kind, e.kind) << KindName(m.Kind);
        EXPECT_NEAR(m.State.T, e.t, 1e-9);
        EXPECT_NEAR(m.State.X, e.x, 1e-9);
        EXPECT_NEAR(m.State.Y, e.y, 1e-9);
        // What each point is, from its state.
        switch (m.Kind) {
        case MarkKind::Launch:
            EXPECT_EQ(m.State.X, c.launch.X0);
            EXPECT_EQ(m.State.Y, c.launch.Y0);
            break;
        case MarkKind::HighestPoint:
            EXPECT_NEAR(m.State.Vy, 0.0, 1e-12);
            break;
        case MarkKind::BackToLaunchHeight:
            EXPECT_NEAR(m.State.Y, c.launch.Y0, 1e-11);
            EXPECT_NEAR(m.State.Vy, -LaunchVy(c.launch), 1e-11);
            break;
        case MarkKind::CrossesZero:
            EXPECT_NEAR(m.State.Y, 0.0, 1e-11);
            break;
        case MarkKind::Final:
            EXPECT_EQ(m.State.T, c.finalTime);
            break;
        case MarkKind::TimeMark:
            ADD_FAILURE() << "a time mark among the key points";
            break;
        }
    }
}

// Short names for the table.
constexpr MarkKind Start = MarkKind::Launch;
constexpr MarkKind Apex = MarkKind::HighestPoint;
constexpr MarkKind Back = MarkKind::BackToLaunchHeight;
constexpr MarkKind Zero = MarkKind::CrossesZero;
constexpr MarkKind End = MarkKind::Final;

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyPointsTest,
    testing::Values(
        // Launched from y = 0: back to the launch height is also back to y = 0, at the same
        // time; both are kept.
        KeyPointCase{"forty_five_at_20",
                     Launch(0, 0, 0, 45, 20),
                     5,
                     {{Start, 0, 0, 0},
                      {Apex, 1.44307771399893, 20.4081632651684, 10.2041191143378},
                      {Back, 2.88615542799785, 40.8163265303369, 0},
                      {Zero, 2.88615542799785, 40.8163265303369, 0},
                      {End, 5, 70.7105482511236, -51.7891920140526}}},
        // sqrt(50 / 4.9) = 3.194.
        KeyPointCase{
            "horizontal_from_50",
            Launch(0, 0, 50, 0, 20),
            5,
            {{Start, 0, 0, 50}, {Zero, 3.1943828249997, 63.887656499994, 0}, {End, 5, 100, -72.5}}},
        // No apex at speed 0, only the fall: sqrt(30 / 4.9).
        KeyPointCase{"speed_zero",
                     Launch(0, 10, 30, 30, 0),
                     4,
                     {{Start, 0, 10, 30}, {Zero, 2.47435829652697, 10, 0}, {End, 4, 10, -48.4}}},
        // Up through y = 0, the apex, down through y = 0, back to the launch height; the
        // vertical launch drifts left.
        KeyPointCase{"straight_up_from_below_zero",
                     Launch(2, 0, -20, 90, 30),
                     12,
                     {{Start, 2, 0, -20},
                      {Zero, 2.76134129192834, -8.38968815675816e-5, 0},
                      {Apex, 5.06122448977527, -0.000337335162552342, 25.9183673463192},
                      {Zero, 7.3611076876222, -0.000590773443537103, 0},
                      {Back, 8.12244897955053, -0.000674670325104685, -20},
                      {End, 12, -0.00110196153101175, -210.000000002024}}},
        // The apex at 4.42 comes after the final time.
        KeyPointCase{"ends_before_its_apex",
                     Launch(0, 0, 0, 60, 50),
                     3,
                     {{Start, 0, 0, 0}, {End, 3, 74.9996818908818, 85.8039942275315}}},
        // sin(1.5708) is a hair below 1, so the apex comes 3.4e-11 before the final time.
        KeyPointCase{"apex_just_before_the_final_time",
                     Launch(0, 0, 0, 90, 49),
                     5,
                     {{Start, 0, 0, 0},
                      {Apex, 4.99999999996627, -0.000899935250320193, 122.499999998347},
                      {End, 5, -0.000899935250326265, 122.499999998347}}},
        KeyPointCase{"launched_a_step_before_the_final_time",
                     Launch(4, 0, 0, 45, 20),
                     5,
                     {{Start, 4, 0, 0}, {End, 5, 14.1421096502247, 9.24216159718947}}},
        KeyPointCase{"over_and_down_through_zero",
                     Launch(0, 0, 10, 30, 20),
                     5,
                     {{Start, 0, 0, 10},
                      {Apex, 1.02041032727062, 17.6740128200723, 15.1020624564026},
                      {Back, 2.04082065454124, 35.3480256401446, 10},
                      {Zero, 2.77598817018478, 48.0814915304196, 0},
                      {End, 5, 86.6024791582939, -62.4998939637397}}},
        KeyPointCase{"downward_below_zero",
                     Launch(0, 0, -10, -30, 15),
                     3,
                     {{Start, 0, 0, -10}, {End, 3, 38.9711156212323, -76.6000477163171}}},
        KeyPointCase{"straight_down_through_zero",
                     Launch(1, 5, 50, -90, 10),
                     6,
                     {{Start, 1, 5, 50},
                      {Zero, 3.33299525003642, 4.99991430429941, 0},
                      {End, 6, 4.99981633974483, -122.499999999663}}},
        // Horizontal from y = 0: a double root at the launch, no crossing.
        KeyPointCase{"horizontal_from_zero",
                     Launch(0, 0, 0, 0, 10),
                     2,
                     {{Start, 0, 0, 0}, {End, 2, 20, -19.6}}},
        KeyPointCase{"launched_at_the_final_time", Launch(5, 0, 0, 45, 20), 5, {}},
        KeyPointCase{"launched_after_the_final_time", Launch(9, 0, 0, 45, 20), 5, {}}),
    test::RowName());

// --- Time marks and all marks together ---------------------------------------------------------

TEST(TimeMarks, AreTheStatesAtTheMarkTimesOfTheFlight) {
    const ProjectileLaunch p = Launch(2, -20, 10, 60, 30);
    const FlightMarks marks = TimeMarks(p, 20, 5);
    // 2.0, 2.5, ..., 20.0.
    ASSERT_EQ(marks.size(), 37u);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].Kind, MarkKind::TimeMark);
        EXPECT_TRUE(SameBits(marks[i].State.T, DecimalTenths(20 + 5 * static_cast<int>(i))));
        const FlightState s = StateAt(p, marks[i].State.T);
        EXPECT_TRUE(SameBits(marks[i].State.X, s.X) && SameBits(marks[i].State.Y, s.Y) &&
                    SameBits(marks[i].State.Vy, s.Vy) && SameBits(marks[i].State.Angle, s.Angle))
            << i;
    }
    // The mark at 3.7, against the 40-digit values of StateAtTest.rising_after_a_later_launch.
    const FlightMarks tenths = TimeMarks(p, 20, 1);
    ASSERT_EQ(tenths.size(), 181u);
    EXPECT_TRUE(SameBits(tenths[17].State.T, 3.7));
    EXPECT_NEAR(tenths[17].State.X, 5.499891842899826, 1e-9);
    EXPECT_NEAR(tenths[17].State.Y, 40.0063580373607, 1e-9);
}

TEST(TimeMarks, StartAtTheFirstMultipleAfterTheLaunch) {
    const FlightMarks marks = TimeMarks(Launch(3, 0, 0, 45, 20), 13, 20);
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks.front().State.T, 4.0);
    EXPECT_EQ(marks.back().State.T, 12.0);
    EXPECT_TRUE(TimeMarks(Launch(13, 0, 0, 45, 20), 13, 1).empty());
}

TEST(MarksOf, WalkFromTheLaunchThroughEveryMarkToTheFinalPosition) {
    const FlightMarks marks = MarksOf(Launch(0, 0, 0, 45, 20), 5, 1);
    // 51 time marks and the 5 key points of KeyPointsTest.forty_five_at_20.
    ASSERT_EQ(marks.size(), 56u);
    EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end(), MarkBefore));
    EXPECT_EQ(marks[0].Kind, MarkKind::Launch);
    EXPECT_EQ(marks[1].Kind, MarkKind::TimeMark);
    EXPECT_EQ(marks[1].State.T, 0.0);
    EXPECT_EQ(marks[54].Kind, MarkKind::TimeMark);
    EXPECT_EQ(marks[54].State.T, 5.0);
    EXPECT_EQ(marks[55].Kind, MarkKind::Final);
    // 1.4, the apex at 1.443, 1.5.
    EXPECT_EQ(marks[15].State.T, 1.4);
    EXPECT_EQ(marks[16].Kind, MarkKind::HighestPoint);
    EXPECT_EQ(marks[17].State.T, 1.5);
    // 2.8, back to the launch height and to y = 0 at 2.886, 2.9.
    EXPECT_EQ(marks[30].State.T, 2.8);
    EXPECT_EQ(marks[31].Kind, MarkKind::BackToLaunchHeight);
    EXPECT_EQ(marks[32].Kind, MarkKind::CrossesZero);
    EXPECT_EQ(marks[33].State.T, 2.9);
    const auto keyPoints = std::count_if(marks.begin(), marks.end(),
                                         [](const FlightMark& m) { return IsKeyPoint(m.Kind); });
    EXPECT_EQ(keyPoints, 5);
}

TEST(MarksOf, OfALaterLaunchOffTheIntervalStartAtTheLaunch) {
    const FlightMarks marks = MarksOf(Launch(3, 0, 0, 45, 20), 13, 20);
    ASSERT_GE(marks.size(), 2u);
    EXPECT_EQ(marks[0].Kind, MarkKind::Launch);
    EXPECT_EQ(marks[0].State.T, 3.0);
    EXPECT_EQ(marks[1].Kind, MarkKind::TimeMark);
    EXPECT_EQ(marks[1].State.T, 4.0);
    EXPECT_EQ(marks.back().Kind, MarkKind::Final);
    EXPECT_TRUE(MarksOf(Launch(13, 0, 0, 45, 20), 13, 1).empty());
}

TEST(NearestMarkInTime, FindsTheMarkNearestInTimeAndBreaksTiesByKind) {
    const FlightMarks marks = MarksOf(Launch(0, 0, 0, 45, 20), 5, 1);
    const auto nearest = [&](double t, std::optional<MarkKind> preferred = std::nullopt) {
        return NearestMarkInTime(marks, t, preferred).value_or(999);
    };
    EXPECT_EQ(nearest(1.44), 16u); // the apex at 1.443, not the time mark at 1.4
    EXPECT_EQ(nearest(1.42), 15u); // 1.4
    EXPECT_EQ(nearest(0.0), 0u);   // launch and time mark at 0: the first
    EXPECT_EQ(nearest(0.0, MarkKind::TimeMark), 1u);
    EXPECT_EQ(nearest(5.0), 54u); // time mark and final position at 5: the first
    EXPECT_EQ(nearest(5.0, MarkKind::Final), 55u);
    EXPECT_EQ(nearest(2.88615542799785, MarkKind::CrossesZero), 32u);
    EXPECT_EQ(nearest(-3.0), 0u); // before the launch: the launch
    EXPECT_EQ(nearest(40.0), 54u);
    EXPECT_EQ(NearestMarkInTime({}, 1.0), std::nullopt);
}

// --- The largest speed -------------------------------------------------------------------------

struct LargestSpeedCase : test::NamedRow {
    SimulationInput input;
    double expected;
};

class LargestSpeedTest : public testing::TestWithParam<LargestSpeedCase> {};

// Worked in 40-digit arithmetic: sqrt(vx^2 + (vy - 9.8 d)^2) at both ends of each flight.
TEST_P(LargestSpeedTest, IsTheLargestSpeedOfEitherFlight) {
    const LargestSpeedCase& c = GetParam();
    EXPECT_NEAR(LargestSpeed(c.input), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargestSpeedTest,
    testing::Values(
        // sqrt(100^2 + 19.6^2) at the end of the second's flight of 2.
        LargestSpeedCase{"at_a_final_time",
                         Input(Launch(0, 0, 0, 45, 20), Launch(3, 0, 0, 0, 100), 5),
                         101.9026986885038},
        // Up at 100, down to 51 at the final time.
        LargestSpeedCase{"at_a_launch", Input(Launch(0, 0, 0, 90, 100), Launch(0, 0, 0, 45, 20), 5),
                         100},
        LargestSpeedCase{"thrown_down",
                         Input(Launch(0, 0, 0, -90, 100), Launch(0, 0, 0, 45, 20), 5),
                         148.9999999997781},
        // The second is launched at the final time and does not fly: its 100 does not count.
        LargestSpeedCase{"only_one_flies",
                         Input(Launch(0, 0, 0, 30, 0), Launch(7, 0, 0, 0, 100), 7), 68.6},
        LargestSpeedCase{"neither_flies", Input(Launch(7, 0, 0, 30, 9), Launch(8, 0, 0, 0, 100), 7),
                         0}),
    test::RowName());

// Over random inputs in the settings' ranges, the largest speed found by scanning each flight in
// 2000 steps with the textbook formulas: no step is faster, and the scan's fastest step, which
// includes both ends, matches it.
TEST(LargestSpeed, NoStepOfEitherFlightIsFaster) {
    for (std::uint64_t n = 0; n < 300; ++n) {
        const SimulationInput input = InputOf(test::SeededSettingValues(20240917, n));
        double fastest = 0;
        for (const ProjectileLaunch& p : {input.Projectile1, input.Projectile2}) {
            if (p.LaunchTime >= input.FinalTime) {
                continue;
            }
            const double a = p.AngleDeg * 3.1416 / 180;
            const double vx = p.Speed * std::cos(a);
            const double vy = p.Speed * std::sin(a);
            const double flight = input.FinalTime - p.LaunchTime;
            for (int i = 0; i <= 2000; ++i) {
                const double d = flight * i / 2000;
                fastest = std::max(fastest, std::hypot(vx, vy - 9.8 * d));
            }
        }
        EXPECT_NEAR(LargestSpeed(input), fastest, 1e-9) << test::Describe(input);
    }
}

} // namespace
} // namespace quiravel
