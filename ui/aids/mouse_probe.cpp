/*
 * Tells what lies under the mouse on the plot and remembers which point it named. ToolTip looks
 * the point up through PlotProbeText, up to the replay's time, and hands its index to SetProbed,
 * which signals a change. Leaving the plot or a change of the points clears it through the same
 * path.
 */
#include "ui/aids/mouse_probe.h"

#include "toolkit/picture_box.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_view.h"
#include "ui/aids/replay.h"

#include <QEvent>

namespace quiravel::ui {

QString PlotProbeText(PlotPoints& points, double x, double y,
                      const toolkit::LocaleNumberFormat& format, double until,
                      std::optional<std::size_t>* found) {
    const ProbePoints& places = points.Places();
    const NamedPoint* point = NearestNamedPoint(places.Points, x, y, until);
    std::optional<std::size_t> index;
    if (point) {
        // Valid because the pointer points into places.Points itself; the index is its distance
        // from the first element.
        index = static_cast<std::size_t>(point - places.Points.data());
    }
    if (found) {
        *found = index;
    }
    return index ? JoinedKeyPointText(places.Points, *point, points.Named(*index).Text)
                 : points.View().CursorText(x, y, format);
}

MouseProbe::MouseProbe(PlotPoints& plotPoints, const FlightReplay& flightReplay,
                       const toolkit::LocaleNumberFormat& numberFormat, QObject* parent)
    : QObject(parent)
    , points(plotPoints)
    , replay(flightReplay)
    , format(numberFormat) {
    setObjectName(QStringLiteral("MouseProbe"));
    points.View().Box().installEventFilter(this);
    // The points it named may be gone.
    connect(&points, &PlotPoints::Changed, this, [this] { SetProbed(std::nullopt); });
}

void MouseProbe::Drawn(const PressAnalysis& /*press*/) {
    // Cleared directly, so Moved is not emitted here.
    probed.reset(); // the new points are not those it named; it is told again at the next move
}

QString MouseProbe::ToolTip(double x, double y) {
    if (!points.Press()) {
        return {};
    }
    std::optional<std::size_t> found;
    QString text = PlotProbeText(points, x, y, format, replay.Time(), &found);
    SetProbed(found);
    return text;
}

void MouseProbe::SetProbed(std::optional<std::size_t> point) {
    // Asking again over the same point emits nothing, so listeners hear only real changes.
    if (point != probed) {
        probed = point;
        emit Moved();
    }
}

bool MouseProbe::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Leave) {
        SetProbed(std::nullopt);
    }
    // The event is only watched: false lets the box handle it as usual.
    return false;
}

} // namespace quiravel::ui
