#pragma once

// The properties that a press of "Aceptar" keeps for every input within the scroll bars' ranges,
// checked in one place for the property test and the fuzzer. Plain C++ on the model: no Qt, no
// test framework.

#include "model/motion.h"
#include "model/settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quiravel::test {

// Settings number `index` of the stream of `seed`, each uniform over its range in kSettingRanges.
// They depend on nothing else, so a failing input can be made again by itself.
SettingValues SeededSettingValues(std::uint64_t seed, std::uint64_t index);

// "p1 (t, x0, y0, angle, speed), p2 (...), final t", for failure messages.
std::string Describe(const SimulationInput& input);

// Whether the press must draw nothing: both projectiles at rest at the same x, or a launch not
// before the final time. Worked out from the input alone.
bool MustBeRefused(const SimulationInput& input);

// Presses with `input` on a surface that checks every call and returns a description of the first
// property the press breaks, or nothing when it keeps them all:
// - it draws nothing and returns no readouts exactly when MustBeRefused;
// - otherwise every coordinate of the frame lies on the picture (0..6000 x 0..5000), every label
//   value and every readout is finite, every point lies in the plot area (600..5400 x 500..4500)
//   in its projectile's colour, every position of the sweep lies inside the plot extents (within
//   a few units in the last place of its terms), every step at which a projectile is in flight
//   draws its point (none maps further outside the area than kEdgeTolerance of model/sweep.h, by
//   which a point may be off and still be drawn, on the bound), and the last step is at the final
//   time and lands exactly on the readouts and on the last point drawn: where it maps, or on the
//   bound it is just past.
std::optional<std::string> CheckPress(const SimulationInput& input);

} // namespace quiravel::test
