/*
 * Draws one press: the guard is settled from the press alone, then the frame, the kept flights and
 * the press's own sweep go onto the surface in that order.
 */
#include "model/plot.h"

#include <vector>

namespace quiravel {

std::optional<PressResult> PlotPress(const SimulationInput& input, DrawingSurface& surface,
                                     const NumberFormat& format) {
    return PlotPress(input, {}, surface, format);
}

std::optional<PressResult> PlotPress(const SimulationInput& input, std::span<KeptFlight> earlier,
                                     DrawingSurface& surface, const NumberFormat& format) {
    const PlotExtents own = ExtentsOf(input);
    if (!DrawingGuard(own, input)) {
        return std::nullopt;
    }
    std::vector<SimulationInput> inputs;
    inputs.reserve(earlier.size());
    for (const KeptFlight& flight : earlier) {
        inputs.push_back(flight.Input());
    }
    const PlotExtents extents = ExtentsHolding(own, inputs);
    DrawPlotFrame(extents, surface, format);
    // Drawn at the shared extents and before the sweep, so that the press's own points land over
    // the faded ones.
    for (KeptFlight& flight : earlier) {
        flight.Draw(extents, surface, kFadedTrajectoryColours);
    }
    surface.Mark(SurfaceMark::SweepStart);
    PressResult result{extents, {}, {}};
    // The sweep appends its steps to result.Flight through the pointer.
    result.Readouts = TimeSweep(input, extents, surface, &result.Flight);
    return result;
}

} // namespace quiravel
