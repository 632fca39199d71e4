#include "ui/aids/mouse_probe.h"

#include "toolkit/picture_box.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_view.h"
#include "ui/aids/replay.h"

#include <QEvent>

namespace quiravel::ui {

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
    probed.reset(); // the new points are not those it named; it is told again at the next move
}

QString MouseProbe::ToolTip(double x, double y) {
    if (!points.Press()) {
        return {};
    }
    const ProbePoints& places = points.Places();
    const NamedPoint* found = nullptr;
    QString text = PlotProbeText(places, points.View(), x, y, format, replay.Time(), &found);
    if (!found) {
        SetProbed(std::nullopt);
        return text;
    }
    const auto index = static_cast<std::size_t>(found - places.Points.data());
    SetProbed(index);
    return JoinedKeyPointText(places.Points, *found, points.Named(index).Text);
}

void MouseProbe::SetProbed(std::optional<std::size_t> point) {
    if (point != probed) {
        probed = point;
        emit Moved();
    }
}

bool MouseProbe::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Leave) {
        SetProbed(std::nullopt);
    }
    return false;
}

} // namespace quiravel::ui
