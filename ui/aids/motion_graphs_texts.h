#pragma once

// What the window of the motion against time says in words: each graph's name and description,
// the note at the shared time, and the table of results.

#include "model/marks.h"
#include "model/motion.h"
#include "model/time_graphs.h"
#include "toolkit/format.h"
#include "ui/aids/plot_copy.h"

#include <QString>

#include <array>
#include <optional>

namespace quiravel::ui {

// "x frente a t", "y frente a t", "vx frente a t", "vy frente a t".
QString GraphName(TimeQuantity quantity);

// Each projectile in flight at t with the quantity there, parted by commas alone, as screen
// readers are told it: "proyectil 1, t 0,1, y 1,4, proyectil 2, t 0,1, y 3,0"; empty when
// neither flies then.
QString SharedTimeValues(TimeQuantity quantity,
                         const std::array<std::optional<FlightState>, 2>& states, double t,
                         const toolkit::LocaleNumberFormat& format);

// The note beside the line at t: "t 1,2", then a line for each projectile in flight with its
// value, and on x(t) and y(t) the slope of its tangent, "proyectil 1: y 4,3; pendiente = 3,2";
// on vy(t) a last line "pendiente = -9,8".
QString SharedTimeNote(TimeQuantity quantity,
                       const std::array<std::optional<FlightState>, 2>& states, double t,
                       const toolkit::LocaleNumberFormat& format);

// The shape of each flight's graph in words, projectile by projectile: "proyectil 1 sube hasta
// 10,2 en t 1,44 y baja hasta -51,8 en t 5,0". Key points' times with two decimals, the final
// time and the values with one.
QString GraphShape(TimeQuantity quantity, const TimeGraphs& press, const SimulationInput& input,
                   const toolkit::LocaleNumberFormat& format);

// The table of results: a header row "Resultado", "Proyectil", "t", "x", "y", "Distancia"; for
// each projectile that flies, "Altura máxima" (t, y), "Vuelve a la altura inicial" (t, x), a row
// "Cruza y = 0" (t, x) for each crossing, and "Posición final" (t, x, y); then "Distancia mínima"
// (t and the distance) for both, "1 y 2". Times with two decimals, positions and the distance with
// one; "—" for each value of a result the flight does not reach, and empty cells for the values a
// result does not give.
TextTable ResultsTable(const TimeGraphs& press, const toolkit::LocaleNumberFormat& format);

} // namespace quiravel::ui
