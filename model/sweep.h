#pragma once

// The time sweep: 4801 steps from the sweep start time to the final time, one point per step for
// each projectile in flight, drawn when it falls inside the plot area.

#include "model/extents.h"
#include "model/frame.h"
#include "model/motion.h"
#include "model/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quiravel {

// The counter runs over these values, both included; they only make the time. (They are the
// numbers of the plot area's left and right bounds, but nothing ties a step to a screen x.)
inline constexpr int kFirstSweepStep = 600;
inline constexpr int kLastSweepStep = 5400;
// 4801: the points a projectile in flight from the sweep start time gets at the most.
inline constexpr int kSweepStepCount = kLastSweepStep - kFirstSweepStep + 1;

inline constexpr Rgb kProjectile1Colour{0, 0, 225};
inline constexpr Rgb kProjectile2Colour{0, 225, 0};

// The colours the sweep draws each projectile's points in.
struct TrajectoryColours {
    Rgb Projectile1;
    Rgb Projectile2;
};
inline constexpr TrajectoryColours kTrajectoryColours{kProjectile1Colour, kProjectile2Colour};
// Earlier presses kept to compare with: each projectile's colour three fifths of the way to white
// (c + (255 - c) * 3 / 5), a lighter tint of it.
inline constexpr TrajectoryColours kFadedTrajectoryColours{{153, 153, 243}, {153, 243, 153}};

// How far outside a bound of the plot area, in twips, a mapped point may fall and still be drawn,
// on the bound. A position on an extent maps exactly onto a bound in exact arithmetic, but the
// mapping's rounding can leave it a hair outside: by at most 5.1e-5 twips for any input in the
// settings' ranges, 1.4e-5 at the worst input found (a plot 3.7e-6 wide beside an x of 100, as a
// vertical launch at speed 1 makes it). 0.01 is far above that and far below a pixel (15 twips).
inline constexpr double kEdgeTolerance = 0.01;

// Whether the sweep draws a position that maps to (sx, sy): yes when it lies in the plot area,
// bounds included, and then it stays as it is; yes when it lies outside by no more than
// kEdgeTolerance, and then it moves onto the bound it has passed; no otherwise, nor when a
// coordinate is not a number. (Coordinates in and out: the sweep runs this for every point.)
inline bool PlaceInPlotArea(double& sx, double& sy) {
    if (PlotArea::Contains(sx, sy)) [[likely]] {
        return true;
    }
    const double x = std::clamp(sx, PlotArea::Left, PlotArea::Right);
    const double y = std::clamp(sy, PlotArea::Top, PlotArea::Bottom);
    if (!(std::abs(sx - x) <= kEdgeTolerance && std::abs(sy - y) <= kEdgeTolerance)) {
        return false;
    }
    sx = x;
    sy = y;
    return true;
}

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
    double Vx() const { return vx; } // LaunchVx(Launch())
    double Vy() const { return vy; } // LaunchVy(Launch())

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

// One projectile at one step of the sweep: the step's time, the position there, and where the
// point was drawn, if it was.
struct FlightPoint {
    double T = 0;
    WorldPoint World;
    float ScreenX = 0; // as handed to the surface; meaningful when Drawn
    float ScreenY = 0;
    std::uint8_t Projectile = 1; // 1 or 2
    bool Drawn = false;
};

// Every step of both projectiles in flight, in the order the sweep met them: by step, and within
// a step projectile 1 first. The points drawn are, in order, the sweep's calls on the surface.
using FlightRecord = std::vector<FlightPoint>;

// Draws both trajectories point by point, from SweepStartTime(input) to the final time: per step
// projectile 1, then projectile 2, each from the first step whose time has reached its launch
// time. A point is drawn where PlaceInPlotArea puts it, and not at all when it maps outside the
// plot area by more than kEdgeTolerance. When `record` is given, every step of each projectile in
// flight is appended to it. Points are in `colours`. Requires both projectiles to be launched
// before the final time and the extents to have a nonzero width and height, as DrawingGuard tests
// them.
SweepReadouts TimeSweep(const SimulationInput& input, const PlotExtents& extents,
                        DrawingSurface& surface, FlightRecord* record = nullptr,
                        const TrajectoryColours& colours = kTrajectoryColours);

} // namespace quiravel
