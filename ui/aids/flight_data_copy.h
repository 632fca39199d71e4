#pragma once

#include "model/motion.h"
#include "toolkit/format.h"
#include "ui/aids/plot_copy.h"

namespace quiravel::ui {

// The flight of a press as data, at the time marks of its sweep (FlightData, model/encounter.h):
// a header row "t", "x1", "y1", "vx1", "vy1", "x2", "y2", "vx2", "vy2", then a row for each mark
// with its time and both projectiles' position and velocity there, every number with two decimals
// in the format's locale, and empty cells for a projectile not launched yet. No rows but the
// header when the sweep has no time.
TextTable FlightDataTable(const SimulationInput& input, const toolkit::LocaleNumberFormat& format);

} // namespace quiravel::ui
