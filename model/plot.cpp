#include "model/plot.h"

namespace quiravel {

std::optional<PressResult> PlotPress(const SimulationInput& input, DrawingSurface& surface,
                                     const NumberFormat& format) {
    return PlotPress(input, {}, surface, format);
}

std::optional<PressResult> PlotPress(const SimulationInput& input,
                                     std::span<const SimulationInput> earlier,
                                     DrawingSurface& surface, const NumberFormat& format) {
    const ProjectileExtents e1 = ExtentsOf(input.Projectile1, input.FinalTime);
    const ProjectileExtents e2 = ExtentsOf(input.Projectile2, input.FinalTime);
    const PlotExtents own = CombineExtents(e1, e2);
    if (!DrawingGuard(own, input)) {
        return std::nullopt;
    }
    const PlotExtents extents = ExtentsHolding(own, earlier);
    DrawPlotFrame(extents, surface, format);
    for (const SimulationInput& shot : earlier) {
        TimeSweep(shot, extents, surface, nullptr, kFadedTrajectoryColours);
    }
    surface.Mark(SurfaceMark::SweepStart);
    PressResult result{extents, {}, {}};
    result.Readouts = TimeSweep(input, extents, surface, &result.Flight);
    return result;
}

} // namespace quiravel
