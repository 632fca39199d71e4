#pragma once

#include "toolkit/format.h"

#include <QString>

namespace quiravel::ui {

// Words for what a Spanish voice (espeak-ng, which Orca speaks with) would say wrong as written:
// a letter alone read as a word ("y" as the conjunction, "vy" as "vi"), a minus sign before a
// number left unsaid ("-51,8" as "51,8"), "½" said in English. The texts shown keep their symbols;
// every text a screen reader is told is worded with these.
inline constexpr const char* kSpokenX = "equis";
inline constexpr const char* kSpokenY = "ye";
inline constexpr const char* kSpokenVx = "ve equis";
inline constexpr const char* kSpokenVy = "ve ye";

// A number as the format shows it, said: "menos 51,8" for "-51,8", the number itself otherwise.
QString SpokenNumber(const QString& shown);

// "equis 70,7, ye menos 51,8", with one decimal.
QString SpokenPoint(double x, double y, const toolkit::LocaleNumberFormat& format);

// A time said: "t 2,4" on the marks' grid of tenths, "t 2,36" off it (TimeText).
QString SpokenTime(double t, const toolkit::LocaleNumberFormat& format);

// A time as the plot shows it, one decimal on the grid of tenths that the time marks stand on and
// two off it: "2,4" at 2.4, "2,36" at 2.36.
QString TimeText(double t, const toolkit::LocaleNumberFormat& format);

} // namespace quiravel::ui
