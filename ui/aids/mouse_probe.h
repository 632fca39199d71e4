#pragma once

#include "toolkit/format.h"
#include "ui/aids/aid.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <limits>
#include <optional>

namespace quiravel::ui {

class FlightReplay;
class PlotPoints;

// What the mouse's probe tells at (x, y) twips of the plot of `points`: the text of the nearest
// of its points (see NearestNamedPoint, JoinedKeyPointText), written when first needed
// (PlotPoints::Named), wherever the point lies; otherwise the view's CursorText. Only points at or
// before `until` count: all of them, but while a replay shows the flight up to a time. The index
// of the point named, or none, in `found` when it is given.
QString PlotProbeText(PlotPoints& points, double x, double y,
                      const toolkit::LocaleNumberFormat& format,
                      double until = std::numeric_limits<double>::infinity(),
                      std::optional<std::size_t>* found = nullptr);

// The mouse's probe: the plot's tooltip names the point nearest the cursor within kProbeRadius,
// or tells the plot's coordinates there (PlotProbeText). While a replay runs only the points it
// has reached count.
class MouseProbe : public QObject, public Aid {
    Q_OBJECT
public:
    MouseProbe(PlotPoints& points, const FlightReplay& replay,
               const toolkit::LocaleNumberFormat& format, QObject* parent);

    void Drawn(const PressAnalysis& press) override;

    // What the tooltip tells at (x, y) twips of the plot; empty before a press has drawn.
    QString ToolTip(double x, double y);
    // The point it names now, an index into the plot's points; none when it names none.
    std::optional<std::size_t> Probed() const { return probed; }

signals:
    // It names another point, or none.
    void Moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetProbed(std::optional<std::size_t> point);

    PlotPoints& points;
    const FlightReplay& replay;
    const toolkit::LocaleNumberFormat& format;
    std::optional<std::size_t> probed;
};

} // namespace quiravel::ui
