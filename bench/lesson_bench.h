#pragma once

// The aids that look closely at one flight, on a shown main form at 100 % and at 300 % and device
// pixel ratio 2: a step of the keyboard's probe, an overlay switched on or off, and an overlay's
// repaint, each as the event loop would do it, up to the flushed window.

namespace quiravel::bench {

// Registers, for every plotted input, lesson_step/<zoom>/<input>, lesson_switch/<aid>/<input>,
// lesson_first_switch/<input> and lesson_repaint/<aid>/<input>. Needs the screen of
// UseZoomScreen.
void RegisterLessonBenchmarks();

} // namespace quiravel::bench
