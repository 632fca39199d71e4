#pragma once

#include "model/motion.h"
#include "model/press_analysis.h"
#include "toolkit/format.h"

#include <QString>

namespace quiravel::ui {

// What the main form's plot shows after a press that drew, worded to be heard from a screen
// reader: each projectile's final point, then each one's start, then the horizontal and vertical
// range of the plot, then how near the two come while both fly (NearestApproachText, spoken), then
// the earlier presses shown with it, in short sentences, every number with one decimal in the
// format's locale, the time of the nearest distance with two, and no unit, the letters named and
// a minus said (spoken_words.h):
//
//   "Proyectil 1 termina en equis 70,0, ye menos 10,5. Proyectil 2 termina en equis 79,0, ye
//   menos 96,6. Proyectil 1 parte de equis menos 20,0, ye 10,0. Proyectil 2 parte de equis 40,0,
//   ye menos 30,0. Eje horizontal de menos 20,0 a 79,0. Eje vertical de menos 96,6 a 44,4.
//   Distancia mínima 12,3 en t 2,36. Con 2 disparos anteriores."
//
// The nearest distance is left out when the two never fly together, the earlier presses when none
// is shown. What a press changes most comes first. There are no parentheses, colons or
// semicolons, which Orca reads aloud at its usual punctuation level.
QString PlotDescription(const PressAnalysis& press, const toolkit::LocaleNumberFormat& format);

// What a press that drew says at once, its final points: "Dibujado. Proyectil 1 termina en equis
// 70,7, ye menos 51,8. Proyectil 2 termina en equis 80,0, ye menos 28,4."
QString DrawnText(const PressAnalysis& press, const toolkit::LocaleNumberFormat& format);

// Why a press of `input` draws nothing, as the drawing guard (model/extents.h) finds it, the
// first reason of: "No se dibuja. El tiempo final es 0.", "No se dibuja. Los dos proyectiles salen
// en el tiempo final o después.", "… El proyectil 1 sale en el tiempo final o después." (or 2),
// "… La gráfica no tendría anchura." (or "altura"). Empty for an input that draws.
QString RefusedText(const SimulationInput& input);

// What leads the plot's description after a refused press, until the next one that draws.
QString EarlierPressLead();

} // namespace quiravel::ui
