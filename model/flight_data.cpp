/*
 * Samples both flights at the time marks of the sweep, one row per mark, with both projectiles
 * read at the same instant.
 */
#include "model/flight_data.h"

#include "model/extents.h"

namespace quiravel {

std::vector<FlightDataRow> FlightData(const SimulationInput& input) {
    std::vector<FlightDataRow> rows;
    const int sweepStart = SweepStartTime(input);
    if (!(sweepStart < input.FinalTime)) {
        return rows;
    }
    const std::vector<double> times = MarkTimesBetween(
        sweepStart, input.FinalTime, MarkIntervalTenths(sweepStart, input.FinalTime));
    rows.reserve(times.size());
    // The launch time itself counts as in flight: with LaunchTime 3, the row at 3 already holds a
    // state, earlier rows hold nothing.
    const auto stateOf = [](const ProjectileLaunch& p, double t) -> std::optional<FlightState> {
        if (t >= static_cast<double>(p.LaunchTime)) {
            return StateAt(p, t);
        }
        return std::nullopt;
    };
    for (const double t : times) {
        rows.push_back({t, stateOf(input.Projectile1, t), stateOf(input.Projectile2, t)});
    }
    return rows;
}

} // namespace quiravel
