#pragma once

// The flight of both projectiles of a press as data, at the time marks of its sweep.

#include "model/marks.h"
#include "model/motion.h"

#include <optional>
#include <vector>

namespace quiravel {

// One row of the flight as data: the time, and each projectile's state there, or nothing when it
// is not launched yet (T < its LaunchTime).
struct FlightDataRow {
    double T = 0;
    std::optional<FlightState> Projectile1;
    std::optional<FlightState> Projectile2;
};

// The flight at the time marks of the sweep: one row at every time of
// MarkTimesBetween(SweepStartTime(input), FinalTime, MarkIntervalTenths(input)), each value the
// state at exactly that time (StateAt). No rows when the sweep start time is not before the final
// time.
std::vector<FlightDataRow> FlightData(const SimulationInput& input);

} // namespace quiravel
