#pragma once

namespace quiravel::bench {

// Once the first window of the application is exposed and has painted, writes one line to
// standard output, "first_frame rss_kib=<resident memory in KiB>", and quits the event loop.
// Needs a QApplication; call it before the first window is shown.
void QuitAfterFirstFrame();

// What QuitAfterFirstFrame does once the first frame is painted: writes the line and quits. A
// function called once, so that callgrind can count the instructions up to it (--dump-before).
[[gnu::noinline]] void ReportFirstFrame();

} // namespace quiravel::bench
