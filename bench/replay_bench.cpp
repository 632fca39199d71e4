#include "bench/replay_bench.h"

#include "bench/inputs.h"
#include "bench/zoom_bench.h"

#include "support/actions.h"

#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"
#include "ui/aids/replay.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QPaintEvent>

#include <cstdint>
#include <memory>
#include <string>

namespace quiravel::bench {

namespace {

// A frame at 60 Hz, to the millisecond below: the replay's clock moves on by this at each frame.
constexpr qint64 kFrameMs = 16;

// Counts the paint events a widget receives, and the area they paint.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    std::int64_t paints = 0;
    double area = 0; // device-independent pixels
    bool counting = true;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (counting && event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                area += static_cast<double>(rect.width()) * rect.height();
            }
        }
        return false;
    }
};

// Frame after frame through whole replays, each started again when it ends (not timed). The clock
// is the benchmark's own, so every frame shows one frame's worth of steps, whatever the timing.
void ReplayFrame(benchmark::State& state, const BenchInput& input) {
    const std::unique_ptr<ui::Form1> form = PlotOnZoomScreen(state, input.input, 300);
    if (!form) {
        return;
    }
    auto* picture = form->findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"));
    auto* replay = form->findChild<ui::FlightReplay*>();
    QAction* action = picture ? test::ActionNamed(*picture, "Repetir en movimiento") : nullptr;
    if (!replay || !action) {
        state.SkipWithError("the main form has no replay");
        toolkit::Zoom::Instance().Reset();
        return;
    }
    qint64 now = 0;
    replay->SetClock([&now] { return now; });
    const auto start = [&] {
        action->trigger();
        QCoreApplication::sendPostedEvents(); // the frame drawn anew, without the flight
    };
    start();
    PaintCounter counter(picture);
    std::int64_t frames = 0;
    for (auto _ : state) {
        now += kFrameMs;
        replay->Frame();
        QCoreApplication::sendPostedEvents(); // painted and flushed
        ++frames;
        if (!replay->IsRunning()) {
            state.PauseTiming();
            counter.counting = false;
            start();
            counter.counting = true;
            state.ResumeTiming();
        }
    }
    // Against the drawing area of 1194 x 994 device-independent pixels at 300 %.
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["paints"] = static_cast<double>(counter.paints);
    state.counters["px_per_paint"] = counter.area / static_cast<double>(counter.paints);
    toolkit::Zoom::Instance().Reset();
}

} // namespace

void RegisterReplayBenchmarks() {
    for (const BenchInput& input : kInputs) {
        if (input.plotted) {
            benchmark::RegisterBenchmark(("replay_frame/" + std::string(input.name)).c_str(),
                                         ReplayFrame, input)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

} // namespace quiravel::bench
