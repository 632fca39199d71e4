#include "model/settings.h"

#include <gtest/gtest.h>

namespace quiravel {
namespace {

// Bar HScroll(n + 1) holds n + 1: odd bars go to projectile 1, even bars to projectile 2, in the
// order launch time, x0, y0, angle, speed; the last bar is the final time.
TEST(Settings, EachBarSetsItsOwnFieldAndBackAgain) {
    const SettingValues values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const SimulationInput input = InputOf(values);
    const ProjectileLaunch& p1 = input.Projectile1;
    const ProjectileLaunch& p2 = input.Projectile2;
    EXPECT_EQ(p1.LaunchTime, 1);
    EXPECT_EQ(p2.LaunchTime, 2);
    EXPECT_EQ(p1.X0, 3);
    EXPECT_EQ(p2.X0, 4);
    EXPECT_EQ(p1.Y0, 5);
    EXPECT_EQ(p2.Y0, 6);
    EXPECT_EQ(p1.AngleDeg, 7);
    EXPECT_EQ(p2.AngleDeg, 8);
    EXPECT_EQ(p1.Speed, 9);
    EXPECT_EQ(p2.Speed, 10);
    EXPECT_EQ(input.FinalTime, 11);
    EXPECT_EQ(SettingValuesOf(input), values);
}

// Every setting at each end of its range survives the trip through an input: the ranges fit the
// 16-bit fields, negative ends included.
TEST(Settings, EveryRangeEndFitsItsField) {
    SettingValues lows{};
    SettingValues highs{};
    for (std::size_t n = 0; n < kSettingCount; ++n) {
        lows[n] = kSettingRanges[n].Min;
        highs[n] = kSettingRanges[n].Max;
    }
    EXPECT_EQ(SettingValuesOf(InputOf(lows)), lows);
    EXPECT_EQ(SettingValuesOf(InputOf(highs)), highs);
    EXPECT_EQ(InputOf(lows).Projectile2.X0, -100);
    EXPECT_EQ(InputOf(highs).Projectile1.Speed, 100);
}

} // namespace
} // namespace quiravel
