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

void PlotStep(const Trajectory& trajectory, double t, double finalTime, const PlotExtents& extents,
              Rgb colour, DrawingSurface& surface) {
    if (!(t >= static_cast<double>(trajectory.Launch().LaunchTime) && t <= finalTime)) {
        return;
    }
    const WorldPoint at = trajectory.At(t);
    double sx = ScreenX(extents, at.x);
    double sy = ScreenY(extents, at.y);
    if (PlaceInPlotArea(sx, sy)) {
        surface.Point(static_cast<float>(sx), static_cast<float>(sy), colour);
    }
}

} // namespace

SweepReadouts TimeSweep(const SimulationInput& input, const PlotExtents& extents,
                        DrawingSurface& surface) {
    const int sweepStart = SweepStartTime(input);
    const Trajectory first(input.Projectile1);
    const Trajectory second(input.Projectile2);
    const double finalTime = input.FinalTime;
    for (int i = kFirstSweepStep; i <= kLastSweepStep; ++i) {
        const double t = SweepTime(i, sweepStart, input.FinalTime);
        PlotStep(first, t, finalTime, extents, kProjectile1Colour, surface);
        PlotStep(second, t, finalTime, extents, kProjectile2Colour, surface);
    }
    // The last step is at the final time exactly, so these are the states it ended on.
    return {ReadoutAt(input.Projectile1, input.FinalTime),
            ReadoutAt(input.Projectile2, input.FinalTime)};
}

} // namespace quiravel
