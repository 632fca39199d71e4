/*
 * Lays out and paints one time graph on a surface measured in twips, and builds the figures laid
 * over it at a shared time. MapOf fixes the plot area from the ticks and text widths; DrawGraph
 * and SharedTimeFigures then turn times and values into positions through that GraphMap, so both
 * need the same map for the rings to fall on the curves. Series, results, states and colours are
 * matched by projectile index, 0 or 1. Nothing is kept between calls.
 */
#include "ui/aids/motion_graphs_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace quiravel::ui {

namespace {

constexpr float kPixel = kTwipsPerSurfacePixel;
constexpr float kGap = 4 * kPixel; // between a number and its axis or the area's edge
constexpr float kDashOn = 6 * kPixel;
constexpr float kDashOff = 4 * kPixel;
// Half the tangent's length: it spans 60 pixels in all, however steep it is.
constexpr float kTangentHalf = 30 * kPixel;
constexpr double kRingRadius = 4;

struct Vertex {
    float x;
    float y;
};

// A line two pixels wide: the line and its copy a pixel below it, or beside it when it is
// steeper than a diagonal, as a pen two pixels wide draws it.
void WideLine(DrawingSurface& surface, Vertex a, Vertex b, Rgb colour) {
    surface.Line(a.x, a.y, b.x, b.y, colour);
    // The copy has to be shifted across the line: a horizontal line moved sideways would only grow
    // a pixel longer. An exact diagonal takes the copy below.
    if (std::abs(b.x - a.x) >= std::abs(b.y - a.y)) {
        surface.Line(a.x, a.y + kPixel, b.x, b.y + kPixel, colour);
    } else {
        surface.Line(a.x + kPixel, a.y, b.x + kPixel, b.y, colour);
    }
}

void Stroke(DrawingSurface& surface, const std::vector<Vertex>& line, Rgb colour) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        WideLine(surface, line[i - 1], line[i], colour);
    }
}

// The same line in dashes, measured along it.
void StrokeDashed(DrawingSurface& surface, const std::vector<Vertex>& line, Rgb colour) {
    // The dash state lives outside the loop so that the pattern runs on through the vertices.
    // LineOf can place them about a pixel apart; starting a new dash at each one would give a
    // solid line.
    bool on = true;
    float left = kDashOn; // of the current dash or gap
    for (std::size_t i = 1; i < line.size(); ++i) {
        Vertex from = line[i - 1];
        const Vertex to = line[i];
        float length = std::hypot(to.x - from.x, to.y - from.y);
        // Each pass uses up the segment or the current dash, whichever is shorter. With 8 pixels
        // to go and a new dash, 6 are drawn, 2 go to the gap, and the next segment starts with 2
        // pixels of gap left. A segment of no length is skipped, which also keeps the division by
        // `length` valid.
        while (length > 0) {
            const float part = std::min(left, length);
            const float f = part / length;
            const Vertex end{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
            if (on) {
                WideLine(surface, from, end, colour);
            }
            from = end;
            length -= part;
            left -= part;
            if (left <= 0) {
                on = !on;
                left = on ? kDashOn : kDashOff;
            }
        }
    }
}

// The series as a line: its two ends when the quantity changes at a constant rate (x, vx, vy),
// else a vertex at the first step in each column of pixels, and the last step.
std::vector<Vertex> LineOf(const GraphMap& map, const std::vector<TimeSample>& series,
                           TimeQuantity quantity) {
    std::vector<Vertex> line;
    if (series.empty()) {
        return line;
    }
    const auto vertex = [&](const TimeSample& s) {
        return Vertex{map.X(s.T), map.Y(ValueOf(s, quantity))};
    };
    if (quantity != TimeQuantity::Y) {
        return {vertex(series.front()), vertex(series.back())};
    }
    // About one vertex for each pixel column, with two to spare; this only saves reallocations.
    line.reserve(static_cast<std::size_t>((map.Right - map.Left) / kPixel) + 2);
    int column = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const Vertex v = vertex(series[i]);
        const auto c = static_cast<int>(std::floor(v.x / kPixel));
        // The first step needs its own test because `column` starts at 0, which may be its real
        // column. Steps at pixels 10.2, 10.7 and 11.1 keep the first and third; the last step is
        // kept even within a column already used, so that the curve reaches its true end.
        if (i == 0 || c != column || i + 1 == series.size()) {
            line.push_back(v);
            column = c;
        }
    }
    return line;
}

// A square seven pixels wide in the colour, bordered in black.
void KeyPointSquare(DrawingSurface& surface, float x, float y, Rgb colour) {
    const float r = 3 * kPixel;
    surface.Line(x - r, y - r, x + r, y - r, kBlack);
    surface.Line(x - r, y + r, x + r, y + r, kBlack);
    surface.Line(x - r, y - r, x - r, y + r, kBlack);
    surface.Line(x + r, y - r, x + r, y + r, kBlack);
    // Five rows, from -2 to 2, fill the inside and leave the border at 3 pixels uncovered.
    for (int k = -2; k <= 2; ++k) {
        surface.Line(x - 2 * kPixel, y + k * kPixel, x + 2 * kPixel, y + k * kPixel, colour);
    }
}

void PrintAt(DrawingSurface& surface, float x, float y, const std::string& text) {
    surface.MoveTo(x, y);
    surface.PrintText(text);
}

} // namespace

QString QuantityName(TimeQuantity quantity) {
    switch (quantity) {
    case TimeQuantity::X:
        return QStringLiteral("x");
    case TimeQuantity::Y:
        return QStringLiteral("y");
    case TimeQuantity::Vx:
        return QStringLiteral("vx");
    case TimeQuantity::Vy:
        return QStringLiteral("vy");
    }
    return {};
}

float GraphMap::X(double t) const {
    return static_cast<float>(Left + (t - Time.Lo) * TimeScale());
}

// Subtracted from Bottom because twips grow downwards: Value.Lo falls on Bottom and Value.Hi on
// Top.
float GraphMap::Y(double value) const {
    return static_cast<float>(Bottom - (value - Value.Lo) * ValueScale());
}

// The inverse of X, not clamped either: a position left of the area gives a time before Time.Lo.
double GraphMap::TimeAt(double x) const {
    return Time.Lo + (x - Left) / TimeScale();
}

// Time.Hi must be above Time.Lo, as equal ends would divide by zero; the same holds for the value
// axis in ValueScale.
double GraphMap::TimeScale() const {
    return (Right - Left) / (Time.Hi - Time.Lo);
}

double GraphMap::ValueScale() const {
    return (Bottom - Top) / (Value.Hi - Value.Lo);
}

GraphMap MapOf(float width, float height, AxisTicks time, AxisTicks value, float lineHeight,
               const TextWidth& textWidth, const NumberFormat& format) {
    // The left margin fits the widest value number, so Left can differ from one quantity's graph
    // to another's. A position must be read back with the map of its own graph.
    float widest = 0;
    for (const double v : value.Ticks) {
        widest = std::max(widest, textWidth(format.OneDecimal(v)));
    }
    // The number at time.Hi is centred on Right and sticks out by half its width. DrawGraph puts
    // "t" just after it by the same sum, so the two must change together.
    const float lastHalf = textWidth(format.OneDecimal(time.Hi)) / 2;
    GraphMap map;
    map.Left = kGap + widest + kGap;
    // One line for the title and half a line for the topmost value number, which is centred on
    // Top, with a gap above the title and another between the two.
    map.Top = lineHeight * 1.5F + 2 * kGap;
    map.Right = width - (lastHalf + kGap + textWidth("t") + kGap);
    map.Bottom = height - (lineHeight + 2 * kGap);
    // Moved only now, because the widths above are measured from these ticks.
    map.Time = std::move(time);
    map.Value = std::move(value);
    return map;
}

void DrawGraph(DrawingSurface& surface, const GraphMap& map, TimeQuantity quantity,
               const TimeGraphs& press, std::span<const TimeGraphs> earlier, float lineHeight,
               const TextWidth& textWidth, const NumberFormat& format) {
    // Later strokes cover earlier ones, so the order below matters: the axes hide grid lines that
    // fall on them, and the press stays on top of the earlier ones.
    surface.Clear();
    for (const double t : map.Time.Ticks) {
        surface.Line(map.X(t), map.Top, map.X(t), map.Bottom, kGridColour);
    }
    for (const double v : map.Value.Ticks) {
        surface.Line(map.Left, map.Y(v), map.Right, map.Y(v), kGridColour);
    }
    // Strict on both sides: when the values start or end at 0, the line would lie on the area's
    // edge.
    if (map.Value.Lo < 0 && map.Value.Hi > 0) {
        surface.Line(map.Left, map.Y(0), map.Right, map.Y(0), kZeroLineColour);
    }
    surface.Line(map.Left, map.Top, map.Left, map.Bottom, kBlack);
    surface.Line(map.Left, map.Bottom, map.Right, map.Bottom, kBlack);
    for (const double v : map.Value.Ticks) {
        const std::string text = format.OneDecimal(v);
        PrintAt(surface, map.Left - kGap - textWidth(text), map.Y(v) - lineHeight / 2, text);
    }
    for (const double t : map.Time.Ticks) {
        const std::string text = format.OneDecimal(t);
        PrintAt(surface, map.X(t) - textWidth(text) / 2, map.Bottom + kGap, text);
    }
    const std::string title = QuantityName(quantity).toStdString();
    PrintAt(surface, map.Left - kGap - textWidth(title), map.Top - lineHeight * 1.5F - kGap, title);
    PrintAt(surface, map.Right + textWidth(format.OneDecimal(map.Time.Hi)) / 2 + kGap,
            map.Bottom + kGap, "t");

    // An empty series gives no vertices and draws nothing, so it needs no test here.
    for (const TimeGraphs& shot : earlier) {
        for (std::size_t p = 0; p < shot.Series.size(); ++p) {
            StrokeDashed(surface, LineOf(map, shot.Series[p], quantity), kFadedGraphColours[p]);
        }
    }
    for (std::size_t p = 0; p < press.Series.size(); ++p) {
        Stroke(surface, LineOf(map, press.Series[p], quantity), kGraphColours[p]);
    }
    for (std::size_t p = 0; p < press.Results.size(); ++p) {
        if (!press.Results[p]) {
            continue;
        }
        const FlightResults& r = *press.Results[p];
        std::vector<FlightState> keys;
        if (r.Highest) {
            keys.push_back(*r.Highest);
        }
        if (r.BackToLaunchHeight) {
            keys.push_back(*r.BackToLaunchHeight);
        }
        // A flight may cross zero several times or not at all, while Final is there for each
        // result. It goes last, so its square covers another at the same place.
        keys.insert(keys.end(), r.CrossesZero.begin(), r.CrossesZero.end());
        keys.push_back(r.Final);
        for (const FlightState& key : keys) {
            KeyPointSquare(surface, map.X(key.T), map.Y(ValueOf(key, quantity)), kGraphColours[p]);
        }
    }
}

std::optional<FlightState> StateOfAt(const ProjectileLaunch& p, int finalTime, double t) {
    // Both ends count: with a launch at 1 and a final time of 5, t = 1 and t = 5 give a state and
    // t = 0.9 gives none.
    if (!HasFlight(p, finalTime) || t < p.LaunchTime || t > finalTime) {
        return std::nullopt;
    }
    return StateAt(p, t);
}

toolkit::FiguresOverlay::Figures
SharedTimeFigures(const GraphMap& map, TimeQuantity quantity,
                  const std::array<std::optional<FlightState>, 2>& states, double t,
                  const QString& note) {
    toolkit::FiguresOverlay::Figures figures;
    const float x = map.X(t);
    figures.Lines.push_back({x, map.Top, x, map.Bottom, kSharedTimeColour});
    for (std::size_t p = 0; p < states.size(); ++p) {
        if (!states[p]) {
            continue;
        }
        const float y = map.Y(ValueOf(*states[p], quantity));
        figures.Rings.push_back({x, y, kRingRadius, kGraphColours[p]});
        if (quantity == TimeQuantity::X || quantity == TimeQuantity::Y) {
            // The slope of x(t) is vx and that of y(t) is vy, so the state already holds it.
            const double slope = quantity == TimeQuantity::X ? states[p]->Vx : states[p]->Vy;
            // The direction is worked out in twips, as the axes have different scales, then cut to
            // a fixed length. With a slope of 3, 1000 twips per unit of time and 100 per unit of
            // value, it runs 1000 across and 300 up, negative because y grows downwards.
            const double dx = map.TimeScale();
            const double dy = -slope * map.ValueScale();
            const double length = std::hypot(dx, dy);
            const auto ux = static_cast<float>(dx / length * kTangentHalf);
            const auto uy = static_cast<float>(dy / length * kTangentHalf);
            figures.Lines.push_back({x - ux, y - uy, x + ux, y + uy, kGraphColours[p]});
        }
    }
    // Both corners are the same, so the note belongs to a single point, the top of the line.
    figures.Notes.push_back({x, map.Top, x, map.Top, note});
    return figures;
}

} // namespace quiravel::ui
