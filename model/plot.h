#pragma once

// The plot of one press: extents and guard, frame, and time sweep.

#include "model/extents.h"
#include "model/frame.h"
#include "model/sweep.h"

#include <optional>

namespace quiravel {

// Each projectile's state at the final time: what the sweep ends on.
using PressResult = SweepReadouts;

// Works out the extents and tests the guard; when the guard fails, returns nothing without a
// single call on the surface. Otherwise draws the frame and both trajectories and returns each
// projectile's state at the final time.
std::optional<PressResult> PlotPress(const SimulationInput& input, DrawingSurface& surface,
                                     const NumberFormat& format);

} // namespace quiravel
