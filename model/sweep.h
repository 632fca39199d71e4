#pragma once

// The time sweep: 4801 steps from the sweep start time to the final time, one point per step for
// each projectile in flight, drawn when it falls inside the plot area.

#include "model/extents.h"
#include "model/motion.h"
#include "model/surface.h"

namespace quiravel {

// The counter runs over these values, both included; they only make the time. (They are the
// numbers of the plot area's left and right bounds, but nothing ties a step to a screen x.)
inline constexpr int kFirstSweepStep = 600;
inline constexpr int kLastSweepStep = 5400;
// 4801: the points a projectile in flight from the sweep start time gets at the most.
inline constexpr int kSweepStepCount = kLastSweepStep - kFirstSweepStep + 1;

inline constexpr Rgb kProjectile1Colour{0, 0, 225};
inline constexpr Rgb kProjectile2Colour{0, 225, 0};

// ((finalTime - sweepStart) * counter + (last * sweepStart - first * finalTime)) / (last - first),
// with first and last the counter's bounds: the numerator exact in 32-bit integers, then one
// rounding. The first step gives sweepStart and the last finalTime exactly.
double SweepTime(int counter, int sweepStart, int finalTime);

// A launch with its velocities worked out once. At(t) is PositionAt(launch, t), to the bit.
class Trajectory {
public:
    explicit Trajectory(const ProjectileLaunch& p);

    WorldPoint At(double t) const;
    const ProjectileLaunch& Launch() const { return launch; }

private:
    ProjectileLaunch launch;
    double vx = 0;
    double vy = 0;
};

// Each projectile's state at the final time.
struct SweepReadouts {
    ProjectileReadout Projectile1;
    ProjectileReadout Projectile2;
};

// Draws both trajectories point by point, from SweepStartTime(input) to the final time: per step
// projectile 1, then projectile 2, each from the first step whose time has reached its launch
// time. A point is drawn only when it maps into the plot area, bounds included. Requires
// DrawingGuard to hold for the input and the extents.
SweepReadouts TimeSweep(const SimulationInput& input, const PlotExtents& extents,
                        DrawingSurface& surface);

} // namespace quiravel
