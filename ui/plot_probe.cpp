/*
 * Turns a position on the plot into text, trying the drawn points first and falling back to plain
 * coordinates.
 */
#include "ui/plot_probe.h"

#include "model/frame.h"
#include "model/probe.h"

#include <algorithm>
#include <span>

namespace quiravel::ui {

QString PlotProbeText(const PressResult& shown, double x, double y,
                      const toolkit::LocaleNumberFormat& format, std::size_t stepsShown) {
    if (!PlotArea::Contains(x, y)) {
        return {};
    }
    // The default SIZE_MAX is cut to the flight's size. With 40 steps shown of 200, the search
    // sees the first 40, so a replay gives away no later point.
    const std::span<const FlightPoint> steps(shown.Flight.data(),
                                             std::min(stepsShown, shown.Flight.size()));
    if (const FlightPoint* point = NearestDrawnPoint(steps, x, y)) {
        // The projectile's number as the column headers write it.
        return QStringLiteral("Proyectil %1  t = %2  x = %3  y = %4")
            .arg(QString::number(point->Projectile), format.Text(point->T),
                 format.Text(point->World.x), format.Text(point->World.y));
    }
    return QStringLiteral("x = %1  y = %2")
        .arg(format.Text(WorldX(shown.Extents, x)), format.Text(WorldY(shown.Extents, y)));
}

} // namespace quiravel::ui
