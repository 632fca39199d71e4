#include "ui/aids/plot_view.h"

#include "model/frame.h"
#include "model/sweep.h"
#include "ui/aids/plot_probe.h"

#include <algorithm>

namespace quiravel::ui {

QPointF TrajectoryView::Place(const FlightState& state) const {
    double sx = ScreenX(extents, state.X);
    double sy = ScreenY(extents, state.Y);
    // Onto the edge it lies just past, as the sweep places its points; it moves nothing that it
    // does not place.
    PlaceInPlotArea(sx, sy);
    return {sx, sy};
}

QString TrajectoryView::CursorText(double x, double y,
                                   const toolkit::LocaleNumberFormat& format) const {
    return ui::CursorText(extents, x, y, format);
}

double TrajectoryView::ArrowScale(double largest) const {
    return largest > 0 ? std::min(PlotArea::Width, PlotArea::Height) / 4 / largest : 0;
}

} // namespace quiravel::ui
