#pragma once

// The plot of one press: extents and guard, frame, and time sweep.

#include "model/extents.h"
#include "model/frame.h"
#include "model/sweep.h"

#include <optional>

namespace quiravel {

// What a press that draws has shown: the world rectangle of the plot, each projectile's state at
// the final time, which the sweep ends on, and every step of the flight the sweep went through.
struct PressResult {
    PlotExtents Extents;
    SweepReadouts Readouts;
    FlightRecord Flight;
};

// Works out the extents and tests the guard; when the guard fails, returns nothing without a
// single call on the surface. Otherwise draws the frame, marks the sweep's start
// (SurfaceMark::SweepStart), draws both trajectories, and returns the extents, each projectile's
// state at the final time and the record of the flight.
std::optional<PressResult> PlotPress(const SimulationInput& input, DrawingSurface& surface,
                                     const NumberFormat& format);

} // namespace quiravel
