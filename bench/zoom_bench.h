#pragma once

// A step of the program's zoom on a shown main form that holds a plot, at 300 % and device pixel
// ratio 2, and the step into full screen and out of it on a projector's screen of 1920 x 1080 at
// ratio 2: the layout, the plot rendered again and the repaint, as the event loop would do them.

#include "model/motion.h"
#include "ui/forms/form1.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace quiravel::bench {

// Before the QApplication is made: on the offscreen platform (the default), adds to its usual
// 800 x 800 screen one of 2560 x 1600 at device pixel ratio 2, where the main form fits at 300 %,
// and the projector's, 1920 x 1080 at ratio 2, where it is drawn at 2 in full screen. Another
// platform is left as it is.
void UseZoomScreen();

// A main form shown on that screen, holding the plot of `input`, at `percent` zoom and pixel ratio
// 2, its repaints done; null, with the state's error set, when it cannot be had.
std::unique_ptr<ui::Form1> PlotOnZoomScreen(benchmark::State& state, const SimulationInput& input,
                                            int percent);

// Registers zoom/in_to_300 (250 % to 300 %, timed), zoom/out_from_300 (300 % to 250 %),
// zoom/full_screen_in (a window at 100 % into full screen at 2, timed) and zoom/full_screen_out
// (back).
void RegisterZoomBenchmarks();

} // namespace quiravel::bench
