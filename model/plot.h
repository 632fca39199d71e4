#pragma once

// The plot of one press: extents and guard, frame, and time sweep.

#include "model/extents.h"
#include "model/frame.h"
#include "model/sweep.h"

#include <optional>

namespace quiravel {

// What a press that draws has shown: the world rectangle of the plot, and each projectile's state
// at the final time, which the sweep ends on.
struct PressResult {
    PlotExtents Extents;
    SweepReadouts Readouts;
};

// Works out the extents and tests the guard; when the guard fails, returns nothing without a
// single call on the surface. Otherwise draws the frame and both trajectories and returns the
// extents and each projectile's state at the final time.
std::optional<PressResult> PlotPress(const SimulationInput& input, DrawingSurface& surface,
                                     const NumberFormat& format);

} // namespace quiravel
