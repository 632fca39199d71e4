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

namespace quiravel::ui {

// Colours a class reads from the back of the room, for the presentation view and the aids made
// for it; at rest the plot keeps its own. Each stands out from white by at least 3:1 (WCAG's
// contrast of their relative luminances), and what must be seen does not rest on telling red from
// green: an earlier press is its projectile's colour dashed, a mark a dark-blue diamond on a white
// halo.
struct PresentationColours {
    Rgb Projectile1{0, 0, 225}; // 10.1:1, as at rest
    Rgb Projectile2{0, 128, 0}; // 5.1:1; at rest (0, 225, 0) is 1.8:1
    Rgb Mark{0, 0, 139};        // 15.3:1
    Rgb Halo{255, 255, 255};
};
inline constexpr PresentationColours kPresentationColours{};

// A projectile's colour in the presentation (1 or 2), the same for its earlier presses; black for
// a point of no one projectile.
inline Rgb PresentationColourOf(int projectile) {
    return projectile == 1   ? kPresentationColours.Projectile1
           : projectile == 2 ? kPresentationColours.Projectile2
                             : kBlack;
}

// The colour in the presentation of a colour the plot shows at rest: the projectiles' own and
// their earlier presses' lighter tints to the projectile's presentation colour; any other as it
// is.
inline Rgb PresentationColourFor(Rgb atRest) {
    for (int projectile : {1, 2}) {
        if (atRest == ColourOf(projectile) || atRest == ColourOf(projectile, 1)) {
            return PresentationColourOf(projectile);
        }
    }
    return atRest;
}

} // namespace quiravel::ui
