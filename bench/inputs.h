#pragma once

// The presses every benchmark is run on, named as the benchmarks report them.

#include "model/motion.h"

#include <array>

namespace quiravel::bench {

struct BenchInput {
    const char* name;
    SimulationInput input;
    bool plotted; // false when the drawing guard refuses the press
};

// Each projectile as (launch time, x0, y0, angle, speed).
inline const std::array<BenchInput, 3> kInputs = {{
    // Projectile 2 launched 10 later; both fly far, the first one out of the plot area at times.
    {"long_flight_later_launch", {{0, -100, -100, 60, 100}, {10, -50, 0, 30, 90}, 50}, true},
    // Projectile 1 straight up; projectile 2 at rest at the origin falls straight down.
    {"vertical_launch", {{0, 0, 0, 90, 50}, {0, 0, 0, 0, 0}, 10}, true},
    // Both at rest at one place: the guard refuses the press.
    {"refused_by_guard", {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 5}, false},
}};

} // namespace quiravel::bench
