#include "model/sweep.h"

#include <cstdint>

namespace quiravel {

double SweepTime(int counter, int sweepStart, int finalTime) {
    // Up to 50 * 5400: beyond 16 bits, well within 32.
    const std::int32_t numerator = (finalTime - sweepStart) * counter +
                                   (kLastSweepStep * sweepStart - kFirstSweepStep * finalTime);
    return static_cast<double>(numerator) / static_cast<double>(kLastSweepStep - kFirstSweepStep);
}

Trajectory::Trajectory(const ProjectileLaunch& p)
    : launch(p)
    , vx(LaunchVx(p))
    , vy(LaunchVy(p)) {}

WorldPoint Trajectory::At(double t) const {
    return PositionAt(launch, vx, vy, t);
}

namespace {

struct Flight {
    Trajectory trajectory;
    Rgb colour;
    std::uint8_t projectile;
};

// No step's time passes the final time: under the drawing guard the sweep starts before it, so the
// times grow with the step, and the last is the final time exactly (SweepTime).
void PlotStep(const Flight& flight, double t, const PlotExtents& extents, DrawingSurface& surface,
              FlightRecord* record) {
    if (t < static_cast<double>(flight.trajectory.Launch().LaunchTime)) {
        return;
    }
    const WorldPoint at = flight.trajectory.At(t);
    double sx = ScreenX(extents, at.x);
    double sy = ScreenY(extents, at.y);
    const bool drawn = PlaceInPlotArea(sx, sy);
    if (drawn) {
        surface.Point(static_cast<float>(sx), static_cast<float>(sy), flight.colour);
    }
    if (record) {
        record->push_back(
            {t, at, static_cast<float>(sx), static_cast<float>(sy), flight.projectile, drawn});
    }
}

} // namespace

SweepReadouts TimeSweep(const SimulationInput& input, const PlotExtents& extents,
                        DrawingSurface& surface, FlightRecord* record,
                        const TrajectoryColours& colours) {
    const int sweepStart = SweepStartTime(input);
    const Flight first{Trajectory(input.Projectile1), colours.Projectile1, 1};
    const Flight second{Trajectory(input.Projectile2), colours.Projectile2, 2};
    if (record) {
        record->reserve(record->size() + 2 * kSweepStepCount);
    }
    for (int i = kFirstSweepStep; i <= kLastSweepStep; ++i) {
        const double t = SweepTime(i, sweepStart, input.FinalTime);
        PlotStep(first, t, extents, surface, record);
        PlotStep(second, t, extents, surface, record);
    }
    // The last step is at the final time exactly, so these are the states it ended on.
    return {ReadoutAt(input.Projectile1, input.FinalTime),
            ReadoutAt(input.Projectile2, input.FinalTime)};
}

} // namespace quiravel
