/*
 * Bounds each flight in closed form from its launch point, its end and, when reached, its apex,
 * without sampling the path. The rectangles of one input's two flights are then merged, and those
 * of further inputs can widen the result. The drawing guard takes such a merged rectangle, so the
 * extents must be worked out first. No state is kept between calls.
 */
#include "model/extents.h"

#include <cmath>

namespace quiravel {

int SweepStartTime(const SimulationInput& input) {
    const int t1 = input.Projectile1.LaunchTime;
    const int t2 = input.Projectile2.LaunchTime;
    return t1 <= t2 ? t1 : t2;
}

ProjectileExtents ExtentsOf(const ProjectileLaunch& p, int finalTime) {
    const double d = FlightDuration(p, finalTime);
    const double vx = LaunchVx(p);
    const double vy = LaunchVy(p);
    const double x0 = p.X0;
    const double y0 = p.Y0;
    const double s = std::sin(ToRadians(p.AngleDeg));
    // At most 100 * 100, so the product is exact in int before it becomes a double.
    const double speedSquared = static_cast<double>(p.Speed * p.Speed);

    const double xf = (vx * d) + x0;
    const double yf = ((vy * d) + y0) - ((d * kHalfGravity) * d);
    const double apex = (((speedSquared * s) * s) / kTwiceGravity) + y0;
    // Height gained since launch, worked without y0 so that adding y0 cannot round away its sign,
    // which picks the lower bound below.
    const double rise = (vy * d) - ((d * kHalfGravity) * d);

    ProjectileExtents e;
    if (vx >= 0) {
        e.XMin = x0;
        e.XMax = xf;
    } else {
        e.XMin = xf;
        e.XMax = x0;
    }

    const double apexDelay = vy / kGravity;
    // Must be tested first: a flight still rising also has apexDelay >= 0, and would be given an
    // apex it never reaches.
    if (RisingAtFinalTime(vy, p.LaunchTime, finalTime)) {
        // Still rising at the final time: the end is the highest point.
        e.YMin = y0;
        e.YMax = yf;
    } else if (apexDelay >= 0 && rise >= 0) {
        // Passed the apex but ended no lower than it began: with vy = 20 and d = 3, rise = 60 -
        // 44.1 = 15.9. With d = 5 it is 100 - 122.5 = -22.5, and the next branch takes yf as the
        // minimum.
        e.YMin = y0;
        e.YMax = apex;
    } else if (apexDelay >= 0) {
        e.YMin = yf;
        e.YMax = apex;
    } else {
        // Launched downward: it only ever falls.
        e.YMin = yf;
        e.YMax = y0;
    }
    return e;
}

PlotExtents CombineExtents(const ProjectileExtents& e1, const ProjectileExtents& e2) {
    PlotExtents e;
    e.XMin = e1.XMin >= e2.XMin ? e2.XMin : e1.XMin;
    e.XMax = e1.XMax >= e2.XMax ? e1.XMax : e2.XMax;
    e.YMin = e1.YMin >= e2.YMin ? e2.YMin : e1.YMin;
    e.YMax = e1.YMax >= e2.YMax ? e1.YMax : e2.YMax;
    return e;
}

PlotExtents ExtentsOf(const SimulationInput& input) {
    return CombineExtents(ExtentsOf(input.Projectile1, input.FinalTime),
                          ExtentsOf(input.Projectile2, input.FinalTime));
}

PlotExtents ExtentsHolding(const PlotExtents& extents, std::span<const SimulationInput> more) {
    PlotExtents holding = extents;
    for (const SimulationInput& input : more) {
        holding = CombineExtents(holding, ExtentsOf(input));
    }
    return holding;
}

bool DrawingGuard(const PlotExtents& extents, const SimulationInput& input) {
    // ScreenX and ScreenY divide by these differences, so a zero width or height must stop the
    // drawing.
    const bool hasWidth = extents.XMax != extents.XMin;
    const bool hasHeight = extents.YMax != extents.YMin;
    const bool firstLaunched = input.Projectile1.LaunchTime < input.FinalTime;
    const bool secondLaunched = input.Projectile2.LaunchTime < input.FinalTime;
    return hasWidth && hasHeight && firstLaunched && secondLaunched;
}

} // namespace quiravel
