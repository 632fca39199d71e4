#pragma once

#include "model/plot.h"
#include "toolkit/format.h"

#include <QString>

namespace quiravel::ui {

// What the main form's plot shows after a press that drew, for screen readers: the horizontal and
// vertical range of the plot, then each projectile's start and final point, every number with one
// decimal in the format's locale and no unit:
//
//   "Eje horizontal de -20,0 a 79,0; eje vertical de -96,6 a 44,4. Proyectil 1: de (-20,0; 10,0)
//   a (70,0; -10,5). Proyectil 2: de (40,0; -30,0) a (79,0; -96,6)."
//
// The two numbers of a point are parted by a semicolon, which no locale uses inside a number, so
// a decimal comma cannot run them together.
QString PlotDescription(const SimulationInput& input, const PressResult& shown,
                        const toolkit::LocaleNumberFormat& format);

} // namespace quiravel::ui
