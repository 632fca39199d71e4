#pragma once

// The plot frame: the fixed plot area of the picture, the maps between world and screen
// coordinates, and the two axes with their ticks and labels.

#include "model/extents.h"
#include "model/surface.h"

#include <string>

namespace quiravel {

// Numbers as the frame labels its axes, as the user reads them: one decimal, the user's decimal
// separator.
class NumberFormat {
public:
    virtual ~NumberFormat() = default;
    virtual std::string OneDecimal(double value) const = 0;
};

// The part of the picture the extents are scaled to, in twips (y grows downwards). Doubles, as
// all the arithmetic they take part in is; each is a whole number, exact in double.
struct PlotArea {
    static constexpr double Left = 600;    // where XMin lands
    static constexpr double Right = 5400;  // where XMax lands
    static constexpr double Top = 500;     // where YMax lands
    static constexpr double Bottom = 4500; // where YMin lands
    static constexpr double Width = Right - Left;
    static constexpr double Height = Bottom - Top;

    // Whether (x, y) lies in the area, bounds included; never for a coordinate that is not a
    // number.
    static constexpr bool Contains(double x, double y) {
        return x >= Left && x <= Right && y >= Top && y <= Bottom;
    }
};

// Two doubles worked on at once, each exactly as a double alone: packed instructions round each
// lane as the single ones do (the vector extension of GCC and Clang).
using DoublePair = double __attribute__((vector_size(16)));

namespace detail {

// (scale * v + offset) / span, grouped so, for one coordinate or two at once.
template <class T> T MapToScreen(T v, T scale, T offset, T span) {
    return (scale * v + offset) / span;
}
inline double OffsetX(const PlotExtents& e) {
    return PlotArea::Left * e.XMax - PlotArea::Right * e.XMin;
}
inline double SpanX(const PlotExtents& e) {
    return e.XMax - e.XMin;
}
inline double OffsetY(const PlotExtents& e) {
    return PlotArea::Top * e.YMin - PlotArea::Bottom * e.YMax;
}
inline double SpanY(const PlotExtents& e) {
    return e.YMin - e.YMax;
}

} // namespace detail

// World to screen: (Width * x + (Left * XMax - Right * XMin)) / (XMax - XMin), grouped so. No
// clamping. Inline: the sweep maps every point it computes.
inline double ScreenX(const PlotExtents& e, double x) {
    return detail::MapToScreen(x, PlotArea::Width, detail::OffsetX(e), detail::SpanX(e));
}
// World to screen: (Height * y + (Top * YMin - Bottom * YMax)) / (YMin - YMax). No clamping.
inline double ScreenY(const PlotExtents& e, double y) {
    return detail::MapToScreen(y, PlotArea::Height, detail::OffsetY(e), detail::SpanY(e));
}

// ScreenX and ScreenY of a position at once, {x, y} to {ScreenX(e, x), ScreenY(e, y)}, each to
// the bit as alone, the extents' terms worked out once.
class ScreenMap {
public:
    explicit ScreenMap(const PlotExtents& e)
        : offset{detail::OffsetX(e), detail::OffsetY(e)}
        , span{detail::SpanX(e), detail::SpanY(e)} {}

    DoublePair operator()(DoublePair position) const {
        return detail::MapToScreen(position, DoublePair{PlotArea::Width, PlotArea::Height}, offset,
                                   span);
    }

private:
    DoublePair offset;
    DoublePair span;
};

// Screen to world: ((XMax - XMin) / Width) * X + (Right * XMin - Left * XMax) / Width.
double WorldX(const PlotExtents& e, double screenX);
// Screen to world: ((YMin - YMax) / Height) * Y - (Top * YMin - Bottom * YMax) / Height.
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
