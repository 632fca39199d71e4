#pragma once

// The world rectangle a press is plotted in, found analytically from both flights, and the guard
// that decides whether a press draws anything at all.

#include "model/motion.h"

#include <span>

namespace quiravel {

// A rectangle of world coordinates: the smallest and largest x and y of what it holds.
struct Extents {
    double XMin = 0;
    double XMax = 0;
    double YMin = 0;
    double YMax = 0;
};

// The two rectangles a press works out, by their roles; the same four numbers, so one type.
// The bounds of one projectile's flight from its launch time to the final time:
using ProjectileExtents = Extents;
// the rectangle holding both flights, to which the frame and the sweep scale the plot.
using PlotExtents = Extents;

// The earlier of the two launch times; projectile 1's on a tie.
int SweepStartTime(const SimulationInput& input);

// Horizontally the two ends of the flight; vertically the start, the end and, when the flight
// reaches it, the apex. The code evaluates every expression in exactly the grouping it writes:
// another grouping can round differently, and a threshold that the values meet with equality
// (an apex exactly at the final time) would then fall the other way.
ProjectileExtents ExtentsOf(const ProjectileLaunch& p, int finalTime);

// Field by field the smaller minimum and the larger maximum. On a tie the minimum comes from e2
// and the maximum from e1.
PlotExtents CombineExtents(const ProjectileExtents& e1, const ProjectileExtents& e2);

// Both flights of a press: the CombineExtents of its two projectiles' ExtentsOf.
PlotExtents ExtentsOf(const SimulationInput& input);

// `extents` widened to hold both flights of every input of `more`: combined (CombineExtents), in
// order, with the CombineExtents of each input's two projectiles' ExtentsOf. `extents` itself, to
// the bit, when `more` is empty.
PlotExtents ExtentsHolding(const PlotExtents& extents, std::span<const SimulationInput> more);

// True when the plot has a nonzero width and height (exact comparison) and both projectiles are
// launched before the final time.
bool DrawingGuard(const PlotExtents& extents, const SimulationInput& input);

} // namespace quiravel
