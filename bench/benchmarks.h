#pragma once

// The benchmark bodies, each run on one of the inputs in inputs.h.

#include "bench/inputs.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace quiravel::bench {

// A press of "Aceptar" on a shown main form, up to the end of the repaint it causes; with
// blankReadouts, each press also changes the eight readout boxes. With `earlier` above 0,
// "Conservar disparos anteriores" is on and that many presses of other settings were made before,
// so that each press draws the last of them (five at the most) under its own: the first timed
// press, and then the presses before it, since each is kept. With `rescaled`, every timed press
// finds those earlier presses again (forgotten and pressed anew, untimed), as the last of them drew
// them: in a plot that the press widens, so that each is drawn at other extents.
void Press(benchmark::State& state, const BenchInput& input, bool blankReadouts, int earlier = 0,
           bool rescaled = false);
// `count` presses of the settings of `input` with both speeds lower, by 5, 10 and so on: other
// flights in smaller plots. The most slowed first.
std::vector<SimulationInput> EarlierPresses(const SimulationInput& input, int count);
// What the model computes of a press: extents and guard, frame and sweep, drawn on nothing.
void Model(benchmark::State& state, const BenchInput& input);
// The same over five earlier presses (EarlierPresses), drawn faded under it.
void ModelOverEarlier(benchmark::State& state, const BenchInput& input);
// The least a press can cost: the points of the sweep set straight into an image.
void Floor(benchmark::State& state, const BenchInput& input);

} // namespace quiravel::bench
