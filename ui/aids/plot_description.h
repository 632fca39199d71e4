#pragma once

#include "model/press_analysis.h"
#include "toolkit/format.h"

#include <QString>

namespace quiravel::ui {

// What the main form's plot shows after a press that drew, worded to be heard from a screen
// reader: each projectile's final point, then each one's start, then the horizontal and vertical
// range of the plot, then how near the two come while both fly (NearestApproachText, spoken), in
// short sentences, every number with one decimal in the format's locale, the time of the nearest
// distance with two, and no unit:
//
//   "Proyectil 1 termina en x 70,0, y -10,5. Proyectil 2 termina en x 79,0, y -96,6. Proyectil 1
//   parte de x -20,0, y 10,0. Proyectil 2 parte de x 40,0, y -30,0. Eje horizontal de -20,0 a
//   79,0. Eje vertical de -96,6 a 44,4. Distancia mínima 12,3 en t 2,36."
//
// The last sentence is left out when the two never fly together.
// What a press changes most comes first. A point's numbers are named by their coordinate, so a
// decimal comma cannot run them together; there are no parentheses, colons or semicolons, which
// Orca reads aloud at its usual punctuation level.
QString PlotDescription(const PressAnalysis& press, const toolkit::LocaleNumberFormat& format);

} // namespace quiravel::ui
