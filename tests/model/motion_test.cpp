#include "model/motion.h"

#include "support/cases.h"
#include "support/launches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quiravel {
namespace {

using test::ExpectReadout;
using test::Launch;

TEST(ToRadians, UsesTheRoundedPiSoAVerticalLaunchDriftsLeft) {
    EXPECT_NEAR(ToRadians(90), 1.5708, 1e-15);
    EXPECT_NEAR(ToRadians(-45), -0.7854, 1e-15);
    EXPECT_EQ(ToRadians(0), 0.0);
    // cos(1.5708) = -sin(1.5708 - pi/2) = -3.6732051e-6: slightly negative, not zero.
    const ProjectileLaunch up = Launch(0, 0, 0, 90, 49);
    EXPECT_NEAR(LaunchVx(up), -49 * 3.6732051e-6, 1e-12);
    EXPECT_LT(LaunchVx(up), 0.0);
    EXPECT_LT(LaunchVy(up), 49.0);
    EXPECT_LT(LaunchVx(Launch(0, 0, 0, -90, 10)), 0.0);
}

TEST(LaunchVelocity, AngleZeroIsExactlyHorizontal) {
    const ProjectileLaunch flat = Launch(0, 0, 0, 0, 37);
    EXPECT_EQ(LaunchVx(flat), 37.0);
    EXPECT_EQ(LaunchVy(flat), 0.0);
}

// Speed times the cosine and the sine of the angle made with pi taken as 3.1416, worked in
// 50-digit arithmetic: 30 degrees is pi/6 + 1.2e-6, so vy is a little above half the speed. Near
// 90 degrees the cosine follows the last bit of the angle in radians, 2e-16 in 1.5708.
TEST(LaunchVelocity, ComponentsOfTheAngleWithTheRoundedPi) {
    const ProjectileLaunch up = Launch(0, 0, 0, 90, 49);
    EXPECT_NEAR(LaunchVx(up), -0.00017998705006525, 1e-13);
    EXPECT_NEAR(LaunchVy(up), 48.999999999669435, 1e-13);
    const ProjectileLaunch rising = Launch(0, 0, 0, 30, 20);
    EXPECT_NEAR(LaunchVx(rising), 17.320495831658779, 1e-13);
    EXPECT_NEAR(LaunchVy(rising), 10.000021207252056, 1e-13);
    const ProjectileLaunch falling = Launch(0, 0, 0, -60, 100);
    EXPECT_NEAR(LaunchVx(falling), 49.999787927254562, 1e-12);
    EXPECT_NEAR(LaunchVy(falling), -86.602662818354315, 1e-12);
}

TEST(PositionAt, StartsExactlyAtTheLaunchPoint) {
    const ProjectileLaunch p = Launch(7, -35, 80, 63, 91);
    const WorldPoint at = PositionAt(p, 7.0);
    EXPECT_EQ(at.x, -35.0);
    EXPECT_EQ(at.y, 80.0);
}

TEST(PositionAt, SpeedZeroFallsStraightDown) {
    const ProjectileLaunch p = Launch(3, 12, 40, 55, 0);
    EXPECT_EQ(LaunchVx(p), 0.0);
    EXPECT_EQ(LaunchVy(p), 0.0);
    // 40 - 4.9 d^2 after d = 0, 1.5 and 5.
    const struct {
        double t;
        double y;
    } fall[] = {{3.0, 40.0}, {4.5, 28.975}, {8.0, -82.5}};
    for (const auto& [t, y] : fall) {
        const WorldPoint at = PositionAt(p, t);
        EXPECT_EQ(at.x, 12.0) << "t = " << t;
        EXPECT_NEAR(at.y, y, 1e-12) << "t = " << t;
    }
}

TEST(PositionAt, MidFlightMatchesTheParabola) {
    // 45 degrees at speed 20 from (10, 5), launched at 1; at t = 2.5 the flight has lasted 1.5.
    // 0.7854 is pi/4 + 1.8366e-6, so cos = 0.70710678 * (1 - 1.8366e-6) = 0.70710548 and
    // sin = 0.70710678 * (1 + 1.8366e-6) = 0.70710808: vx = 14.1421097, vy = 14.1421616.
    const WorldPoint at = PositionAt(Launch(1, 10, 5, 45, 20), 2.5);
    EXPECT_NEAR(at.x, 10 + 14.1421097 * 1.5, 1e-6);
    EXPECT_NEAR(at.y, 5 + 14.1421616 * 1.5 - 4.9 * 2.25, 1e-6);
}

struct ReadoutCase : test::NamedRow {
    ProjectileLaunch launch;
    int finalTime;
    ProjectileReadout expected;
};

class ReadoutAtTest : public testing::TestWithParam<ReadoutCase> {};

// Expected values worked with the velocity as a complex number v = Speed * exp(i * angle):
// position z0 + v D - 4.9 i D^2, final velocity v - 9.8 i D, angle its phase scaled by 180
// / 3.1416.
TEST_P(ReadoutAtTest, GivesPositionDirectionAndSpeedAtTheFinalTime) {
    const ReadoutCase& c = GetParam();
    ExpectReadout(ReadoutAt(c.launch, c.finalTime), c.expected, 1e-7);
    // Each operation the readout is made of, on its own.
    const WorldPoint at = PositionAt(c.launch, static_cast<double>(c.finalTime));
    EXPECT_NEAR(at.x, c.expected.X, 1e-7);
    EXPECT_NEAR(at.y, c.expected.Y, 1e-7);
    EXPECT_NEAR(FinalAngle(c.launch, c.finalTime), c.expected.Angle, 1e-7);
    EXPECT_NEAR(FinalSpeed(c.launch, c.finalTime), c.expected.Speed, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutAtTest,
    testing::Values(
        ReadoutCase{
            "horizontal", Launch(0, 0, 0, 0, 10), 2, {20.0, -19.6, -62.9689924913, 22.0036360632}},
        // The direction of the velocity, not the slope of its line: rising means above 90.
        ReadoutCase{"straight_up_still_rising",
                    Launch(0, 0, 0, 90, 50),
                    1,
                    {-0.0001836603, 45.0999999997, 90.0000513058, 40.2000000001}},
        ReadoutCase{"straight_up_now_falling",
                    Launch(0, 0, 0, 90, 50),
                    10,
                    {-0.0018366026, 9.9999999966, -90.0000087691, 48.0000000007}},
        ReadoutCase{"speed_zero_falls_straight_down",
                    Launch(0, 0, 100, 30, 0),
                    10,
                    {0.0, -390.0, -89.9997895413, 98.0}},
        ReadoutCase{"straight_down",
                    Launch(0, 0, 0, -90, 10),
                    1,
                    {-0.0000367321, -14.8999999999, -89.9998958336, 19.8}},
        ReadoutCase{"later_launch_up_and_over",
                    Launch(2, -20, 10, 60, 30),
                    8,
                    {69.9996182691, -10.5152069270, -65.4371913072, 36.0845958238}},
        ReadoutCase{"later_launch_downward",
                    Launch(5, 40, -30, -30, 15),
                    8,
                    {78.9711156212, -96.6000477163, -70.6056025228, 39.1198279040}},
        ReadoutCase{"extremes",
                    Launch(0, -100, -100, -90, 100),
                    50,
                    {-100.0183660255, -17349.9999999663, -89.9998252123, 589.9999999994}},
        ReadoutCase{"later_launch_long_flight",
                    Launch(4, 17, -60, 33, 71),
                    29,
                    {1505.6389560636, -2155.7637078862, -73.9020558781, 214.7509456896}}),
    test::RowName());

} // namespace
} // namespace quiravel
