#pragma once

#include "model/encounter.h"
#include "toolkit/format.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace quiravel::ui {

// How a text of the two flights compared is worded: as the plot shows it, beside the drawing or
// in the probe ("t = 2,36", a point as "(50,0; 22,8)"), or to be heard from a screen reader, in
// short sentences without parentheses, colons or semicolons, the letters named and a minus said
// (spoken_words.h: "t 2,36", a point as "equis 50,0, ye menos 22,8"). Times have two decimals,
// distances and positions one, in the format's locale.
enum class Wording : std::uint8_t { Shown, Spoken };

// Whether the two meet: their smallest distance shows as zero at one decimal.
bool Meet(const NearestApproach& nearest, const toolkit::LocaleNumberFormat& format);

// Where they meet, or are nearest: halfway between their positions at the nearest time.
WorldPoint MeetingPoint(const NearestApproach& nearest);

// When they meet, "Se encuentran en t = 2,36, en (50,0; 22,8)" (at MeetingPoint); otherwise
// "Distancia mínima 12,3 en t = 2,36". Spoken: "Se encuentran en t 2,36, en equis 50,0, ye 22,8."
// and
// "Distancia mínima 12,3 en t 2,36."
QString NearestApproachText(const NearestApproach& nearest,
                            const toolkit::LocaleNumberFormat& format, Wording wording);

// "Las trayectorias se cruzan en (40,0; 12,3): el proyectil 1 pasa en t = 2,83 y el 2 en t =
// 4,10". Spoken: "Las trayectorias se cruzan en equis 40,0, ye 12,3. El proyectil 1 pasa en t
// 2,83 y el 2 en t 4,10."
QString CrossingText(const PathCrossing& crossing, const toolkit::LocaleNumberFormat& format,
                     Wording wording);

// What is said of where the paths meet: CrossingText of each crossing in order; "Las dos
// trayectorias son la misma" for one path; "Las trayectorias comparten un tramo" for paths running
// along each other. Nothing when they do not cross. Spoken, each ends with a full stop. A crossing
// where the two meet (`nearest`, when they do), both passing it at the meeting's time, is left to
// NearestApproachText.
QStringList PathsTexts(const PathCrossings& crossings, const toolkit::LocaleNumberFormat& format,
                       Wording wording,
                       const std::optional<NearestApproach>& nearest = std::nullopt);

} // namespace quiravel::ui
