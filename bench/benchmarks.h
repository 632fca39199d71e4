#pragma once

// The benchmark bodies, each run on one of the inputs in inputs.h.

#include "bench/inputs.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace quiravel::bench {

// How a press's benchmark sets the form up before it presses.
struct PressSetup {
    // Each press also changes the eight readout boxes.
    bool blankReadouts = false;
    // With `earlier` above 0, that many presses of other settings (EarlierPresses) are made
    // before the first timed press.
    int earlier = 0;
    // "Conservar disparos anteriores" is on, so that each press draws the last of the earlier
    // presses (five at the most) under its own: the first timed press those above, and then the
    // presses before it, since each is kept.
    bool keep = false;
    // T and P are on: each press shows its time marks and key points, and the earlier presses'.
    bool timeMarksAndKeyPoints = false;
    // Every timed press follows the earlier presses made anew, untimed (forgotten first while
    // keeping): then a kept press is drawn in a plot that the timed press widens, at other
    // extents, and each timed press finds what the others left in the caches.
    bool earlierEachTime = false;
    // "Gráficas del movimiento" is open: each press also draws the graphs against time.
    bool graphsOpen = false;
};

// A press of "Aceptar" on a shown main form, up to the end of the repaint it causes.
void Press(benchmark::State& state, const BenchInput& input, const PressSetup& setup);
// `count` presses of the settings of `input` with both speeds lower, by 5, 10 and so on: other
// flights in smaller plots. The most slowed first.
std::vector<SimulationInput> EarlierPresses(const SimulationInput& input, int count);
// What the model computes of a press: extents and guard, frame and sweep, drawn on nothing.
void Model(benchmark::State& state, const BenchInput& input);
// The same over five earlier presses (EarlierPresses), drawn faded under it.
void ModelOverEarlier(benchmark::State& state, const BenchInput& input, bool rescaled);
// The least a press can cost: the points of the sweep set straight into an image.
void Floor(benchmark::State& state, const BenchInput& input);

} // namespace quiravel::bench
