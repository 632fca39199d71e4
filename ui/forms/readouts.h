#pragma once

#include "model/sweep.h"
#include "toolkit/format.h"

#include <QString>

#include <array>

namespace quiravel::ui {

// The eight readouts as their boxes show them, in the boxes' order (Text12 to Text19): the
// horizontal position of projectile 1, of projectile 2, then the vertical position, the angle and
// the speed in the same way.
std::array<QString, 8> ReadoutTexts(const SweepReadouts& readouts,
                                    const toolkit::LocaleNumberFormat& format);

} // namespace quiravel::ui
