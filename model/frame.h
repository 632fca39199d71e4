#pragma once

// The plot frame: the fixed plot area of the picture, the maps between world and screen
// coordinates, and the two axes with their ticks and labels.

#include "model/extents.h"
#include "model/surface.h"

namespace quiravel {

// The part of the picture the extents are scaled to, in twips (y grows downwards).
struct PlotArea {
    static constexpr int Left = 600;    // where XMin lands
    static constexpr int Right = 5400;  // where XMax lands
    static constexpr int Top = 500;     // where YMax lands
    static constexpr int Bottom = 4500; // where YMin lands
};

// World to screen: (4800 * x + (600 * XMax - 5400 * XMin)) / (XMax - XMin). No clamping. Inline:
// the sweep maps every point it computes.
inline double ScreenX(const PlotExtents& e, double x) {
    return (4800.0 * x + (600.0 * e.XMax - 5400.0 * e.XMin)) / (e.XMax - e.XMin);
}
// World to screen: (4000 * y + (500 * YMin - 4500 * YMax)) / (YMin - YMax). No clamping.
inline double ScreenY(const PlotExtents& e, double y) {
    return (4000.0 * y + (500.0 * e.YMin - 4500.0 * e.YMax)) / (e.YMin - e.YMax);
}
// Screen to world: ((XMax - XMin) / 4800) * X + (5400 * XMin - 600 * XMax) / 4800.
double WorldX(const PlotExtents& e, double screenX);
// Screen to world: ((YMin - YMax) / 4000) * Y - (500 * YMin - 4500 * YMax) / 4000.
double WorldY(const PlotExtents& e, double screenY);

// The vertical axis on the left edge when XMin >= 0, else on x = 0 when XMax >= 0, else on the
// right edge; six ticks from top to bottom, each followed by its label.
void DrawVerticalAxis(const PlotExtents& e, DrawingSurface& surface, const NumberFormat& format);
// The horizontal axis on the bottom edge when YMin >= 0, else on y = 0 when YMax >= 0, else on
// the top edge; six ticks from left to right, each followed by its label.
void DrawHorizontalAxis(const PlotExtents& e, DrawingSurface& surface, const NumberFormat& format);

// Clears the surface, then draws the vertical and the horizontal axis. Every line is black.
// The extents must have a nonzero width and height.
void DrawPlotFrame(const PlotExtents& e, DrawingSurface& surface, const NumberFormat& format);

} // namespace quiravel
