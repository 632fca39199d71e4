#pragma once

// The plot of one press: extents and guard, frame, and time sweep.

#include "model/extents.h"
#include "model/frame.h"
#include "model/kept_flight.h"
#include "model/sweep.h"

#include <optional>
#include <span>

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

// The same press over the flights of earlier presses kept to compare with, `earlier`, oldest
// first. The guard is tested on the press's own extents, so it refuses exactly what PlotPress
// refuses, without a call on the surface. Otherwise the extents also hold the earlier flights
// (ExtentsHolding), and the frame is drawn at those extents, then each earlier flight
// (KeptFlight::Draw, the pixels of its time sweep) in kFadedTrajectoryColours, oldest first and
// recorded nowhere, then the sweep's start is marked and the press's own trajectories drawn, as
// PlotPress does. With no earlier press, every call is PlotPress's.
std::optional<PressResult> PlotPress(const SimulationInput& input, std::span<KeptFlight> earlier,
                                     DrawingSurface& surface, const NumberFormat& format);

} // namespace quiravel
