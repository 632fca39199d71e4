#pragma once

// The properties that a press of "Aceptar" keeps for every input within the scroll bars' ranges,
// checked in one place for the property test and the fuzzer. Plain C++ on the model: no Qt, no
// test framework.

#include "model/motion.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quiravel::test {

// The values of HScroll1 to HScroll11, in that order: launch times, initial x, initial y, angles,
// speeds (projectile 1, then 2, for each), then the final time.
using ScrollValues = std::array<int, 11>;

struct ScrollRange {
    int min;
    int max;
};

// The range of each scroll bar, in the order of ScrollValues.
inline constexpr std::array<ScrollRange, 11> kScrollRanges{{
    {0, 50},     // launch times
    {0, 50},     //
    {-100, 100}, // initial x
    {-100, 100}, //
    {-100, 100}, // initial y
    {-100, 100}, //
    {-90, 90},   // angles
    {-90, 90},   //
    {0, 100},    // speeds
    {0, 100},    //
    {0, 50},     // final time
}};

SimulationInput InputOf(const ScrollValues& values);

// Scroll values number `index` of the stream of `seed`, each uniform over its bar's range. They
// depend on nothing else, so a failing input can be made again by itself.
ScrollValues SeededScrollValues(std::uint64_t seed, std::uint64_t index);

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
//   a few units in the last place of its terms), and the last step is at the final time and lands
//   exactly on the readouts: on the last point drawn too, when that step maps into the plot area.
std::optional<std::string> CheckPress(const SimulationInput& input);

} // namespace quiravel::test
