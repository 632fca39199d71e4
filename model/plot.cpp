#include "model/plot.h"

namespace quiravel {

std::optional<PressResult> PlotPress(const SimulationInput& input, DrawingSurface& surface,
                                     const NumberFormat& format) {
    const ProjectileExtents e1 = ExtentsOf(input.Projectile1, input.FinalTime);
    const ProjectileExtents e2 = ExtentsOf(input.Projectile2, input.FinalTime);
    const PlotExtents extents = CombineExtents(e1, e2);
    if (!DrawingGuard(extents, input)) {
        return std::nullopt;
    }
    DrawPlotFrame(extents, surface, format);
    surface.Mark(SurfaceMark::SweepStart);
    PressResult result{extents, {}, {}};
    result.Readouts = TimeSweep(input, extents, surface, &result.Flight);
    return result;
}

} // namespace quiravel
