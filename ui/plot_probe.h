#pragma once

#include "model/plot.h"
#include "toolkit/format.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace quiravel::ui {

// What the probe of the main form's plot tells at (x, y) twips of the picture, every number with
// one decimal in the format's locale and no unit:
// - the drawn point nearest the position, when one lies within kProbeRadius: its projectile, the
//   time of the sweep step that drew it and its world position,
//     "Proyectil 2  t = 3,5  x = 40,1  y = 12,0";
// - otherwise the world coordinates at the position, by the plot's screen-to-world maps,
//     "x = 12,4  y = 3,0";
// - nothing (an empty text) outside the plot area.
// Only the first `stepsShown` steps of the flight count: all of them, but while a replay shows the
// flight step by step.
QString PlotProbeText(const PressResult& shown, double x, double y,
                      const toolkit::LocaleNumberFormat& format, std::size_t stepsShown = SIZE_MAX);

} // namespace quiravel::ui
