#include "model/frame.h"

namespace quiravel {

namespace {

// Six ticks on each axis cut its side of the plot area into five equal parts.
constexpr int kTickIntervals = 5;
constexpr int kTickCount = kTickIntervals + 1;
constexpr double kVerticalTickStep = PlotArea::Height / kTickIntervals;  // 800
constexpr double kHorizontalTickStep = PlotArea::Width / kTickIntervals; // 960

// Coordinates are worked out in double and narrowed only here, on their way to the surface.
void Line(DrawingSurface& surface, double x1, double y1, double x2, double y2) {
    surface.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2), kBlack);
}

void MoveTo(DrawingSurface& surface, double x, double y) {
    surface.MoveTo(static_cast<float>(x), static_cast<float>(y));
}

} // namespace

double WorldX(const PlotExtents& e, double screenX) {
    return ((e.XMax - e.XMin) / PlotArea::Width) * screenX +
           (PlotArea::Right * e.XMin - PlotArea::Left * e.XMax) / PlotArea::Width;
}

double WorldY(const PlotExtents& e, double screenY) {
    return ((e.YMin - e.YMax) / PlotArea::Height) * screenY -
           (PlotArea::Top * e.YMin - PlotArea::Bottom * e.YMax) / PlotArea::Height;
}

void DrawVerticalAxis(const PlotExtents& e, DrawingSurface& surface, const NumberFormat& format) {
    // Ticks run from tickFrom to tickTo, to the left of the axis; labels stand 100 above them.
    double axis = 0;
    double tickFrom = 0;
    double tickTo = 0;
    double labelX = 0;
    if (e.XMin >= 0) {
        axis = PlotArea::Left;
        tickFrom = PlotArea::Left;
        tickTo = PlotArea::Left - 40;
        labelX = 100;
    } else if (e.XMax >= 0) {
        // ScreenX(0); the divisor is positive here.
        axis = (PlotArea::Left * e.XMax - PlotArea::Right * e.XMin) / (e.XMax - e.XMin);
        tickFrom = axis - 60;
        tickTo = axis;
        labelX = axis - 400;
    } else {
        axis = PlotArea::Right;
        tickFrom = PlotArea::Right - 60;
        tickTo = PlotArea::Right;
        labelX = PlotArea::Right + 250;
    }

    Line(surface, axis, PlotArea::Top, axis, PlotArea::Bottom);
    for (int k = 0; k < kTickCount; ++k) {
        const double y = PlotArea::Top + kVerticalTickStep * k;
        Line(surface, tickFrom, y, tickTo, y);
        MoveTo(surface, labelX, y - 100);
        surface.PrintText(format.OneDecimal(WorldY(e, y)));
    }
}

void DrawHorizontalAxis(const PlotExtents& e, DrawingSurface& surface, const NumberFormat& format) {
    // Ticks run from tickFrom to tickTo; labels stand 100 left of them.
    double axis = 0;
    double tickFrom = 0;
    double tickTo = 0;
    double labelY = 0;
    if (e.YMin >= 0) {
        axis = PlotArea::Bottom;
        tickFrom = PlotArea::Bottom;
        tickTo = PlotArea::Bottom + 60;
        labelY = PlotArea::Bottom - 100; // the label straddles the axis
    } else if (e.YMax >= 0) {
        // ScreenY(0); the divisor is positive here.
        axis = (PlotArea::Bottom * e.YMax - PlotArea::Top * e.YMin) / (e.YMax - e.YMin);
        tickFrom = axis - 60;
        tickTo = axis;
        labelY = axis + 100;
    } else {
        axis = PlotArea::Top;
        tickFrom = PlotArea::Top;
        tickTo = PlotArea::Top + 60;
        labelY = PlotArea::Top - 300;
    }

    Line(surface, PlotArea::Left, axis, PlotArea::Right, axis);
    for (int k = 0; k < kTickCount; ++k) {
        const double x = PlotArea::Left + kHorizontalTickStep * k;
        Line(surface, x, tickFrom, x, tickTo);
        MoveTo(surface, x - 100, labelY);
        surface.PrintText(format.OneDecimal(WorldX(e, x)));
    }
}

void DrawPlotFrame(const PlotExtents& e, DrawingSurface& surface, const NumberFormat& format) {
    surface.Clear();
    DrawVerticalAxis(e, surface, format);
    DrawHorizontalAxis(e, surface, format);
}

} // namespace quiravel
