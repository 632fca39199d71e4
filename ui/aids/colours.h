#pragma once

#include "model/surface.h"
#include "model/sweep.h"
#include "ui/aids/plot_probe.h"

namespace quiravel::ui {

// A projectile's colour on the plot (1 or 2): lighter for an earlier press's (`shot` above 0),
// black for a point of no one projectile.
inline Rgb ColourOf(int projectile, int shot = 0) {
    const TrajectoryColours& colours = shot > 0 ? kFadedTrajectoryColours : kTrajectoryColours;
    return projectile == 1 ? colours.Projectile1 : projectile == 2 ? colours.Projectile2 : kBlack;
}
inline Rgb ColourOf(const NamedPoint& point) {
    return ColourOf(point.Projectile, point.Shot);
}

} // namespace quiravel::ui
