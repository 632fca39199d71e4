#pragma once

// One graph of the motion against time drawn on a surface in twips: its grid, axes and numbers,
// the series of the press and, faded and dashed, of earlier presses, and its key points; and the
// figures laid over it at a shared time.

#include "model/frame.h"
#include "model/surface.h"
#include "model/time_graphs.h"
#include "toolkit/figures_overlay.h"
#include "toolkit/format.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace quiravel::ui {

// The aids' colours of the two projectiles: projectile 2 in a darker green than the plot's, at a
// contrast of 4.0 to 1 on white; earlier presses three fifths of the way to white.
inline constexpr std::array<Rgb, 2> kGraphColours{Rgb{0, 0, 225}, Rgb{0, 150, 0}};
inline constexpr std::array<Rgb, 2> kFadedGraphColours{Rgb{153, 153, 243}, Rgb{153, 213, 153}};
inline constexpr Rgb kGridColour{221, 221, 221};
inline constexpr Rgb kZeroLineColour{128, 128, 128};
inline constexpr Rgb kSharedTimeColour{64, 64, 64};

// The axis title of a quantity: "x", "y", "vx", "vy".
QString QuantityName(TimeQuantity quantity);

// Where a graph stands on its surface: the plot area in twips and the ticks of both axes, which
// run from the area's left to its right and from its bottom to its top.
struct GraphMap {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    AxisTicks Time;
    AxisTicks Value;

    float X(double t) const;
    float Y(double value) const;
    // The time at a horizontal position in twips.
    double TimeAt(double x) const;
    // Twips per unit of time and of the value, the value's counted downwards.
    double TimeScale() const;
    double ValueScale() const;
};

// How wide a text is on the surface, in twips.
using TextWidth = std::function<float(const std::string& text)>;

// The plot area of a surface of `width` by `height` twips, with room for the ticks' numbers
// (`lineHeight` twips high) and the axis titles.
GraphMap MapOf(float width, float height, AxisTicks time, AxisTicks value, float lineHeight,
               const TextWidth& textWidth, const NumberFormat& format);

// Draws the graph of `quantity`: clears the surface; the grid at the ticks, the zero line where
// it falls inside, the axes with their numbers and titles; the series of `earlier` presses faded
// and dashed, then those of `press` two pixels wide; then a square at each key point of `press`
// but the launch, where its time falls.
void DrawGraph(DrawingSurface& surface, const GraphMap& map, TimeQuantity quantity,
               const TimeGraphs& press, std::span<const TimeGraphs> earlier, float lineHeight,
               const TextWidth& textWidth, const NumberFormat& format);

// The state of a projectile at t (StateAt), when it flies then: from its launch to the final time.
std::optional<FlightState> StateOfAt(const ProjectileLaunch& p, int finalTime, double t);

// The figures over a graph at time t: a vertical line across the plot area, a ring on each
// projectile in flight, a short tangent on x(t) and y(t), and a note of the values there.
toolkit::FiguresOverlay::Figures
SharedTimeFigures(const GraphMap& map, TimeQuantity quantity,
                  const std::array<std::optional<FlightState>, 2>& states, double t,
                  const QString& note);

} // namespace quiravel::ui
