#pragma once

// Short ways to write launch settings in test tables, and the check of a readout against values
// worked out by hand.

#include "model/motion.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quiravel::test {

// (LaunchTime, X0, Y0, AngleDeg, Speed), in the order of the input panel.
inline ProjectileLaunch Launch(int launchTime, int x0, int y0, int angleDeg, int speed) {
    return {static_cast<std::int16_t>(launchTime), static_cast<std::int16_t>(x0),
            static_cast<std::int16_t>(y0), static_cast<std::int16_t>(angleDeg),
            static_cast<std::int16_t>(speed)};
}

inline SimulationInput Input(const ProjectileLaunch& p1, const ProjectileLaunch& p2,
                             int finalTime) {
    return {p1, p2, static_cast<std::int16_t>(finalTime)};
}

// Each of the four values within `tolerance` of the expected one.
inline void ExpectReadout(const ProjectileReadout& actual, const ProjectileReadout& expected,
                          double tolerance = 1e-9) {
    EXPECT_NEAR(actual.X, expected.X, tolerance) << "X";
    EXPECT_NEAR(actual.Y, expected.Y, tolerance) << "Y";
    EXPECT_NEAR(actual.Angle, expected.Angle, tolerance) << "Angle";
    EXPECT_NEAR(actual.Speed, expected.Speed, tolerance) << "Speed";
}

} // namespace quiravel::test
