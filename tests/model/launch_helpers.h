#pragma once

// Short ways to write launch settings in test tables.

#include "model/motion.h"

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

} // namespace quiravel::test
