#include "bench/zoom_bench.h"

#include "bench/inputs.h"

#include "support/setting_bars.h"
#include "toolkit/zoom.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace quiravel::bench {

namespace {

const char kScreenName[] = "zoom";
const char kProjectorName[] = "projector";

// The offscreen platform reads its screens when the application starts; the file can go at the
// end of the run.
QTemporaryDir& ConfigFolder() {
    static QTemporaryDir folder;
    return folder;
}

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

// A main form shown on the screen of that name, holding the plot of `input`, at `percent` zoom and
// pixel ratio 2, its repaints done; null, with the state's error set, when it cannot be had.
std::unique_ptr<ui::Form1> PlotOnScreen(benchmark::State& state, const char* name,
                                        const SimulationInput& input, int percent) {
    QScreen* screen = ScreenNamed(name);
    if (!screen) {
        state.SkipWithError("no such screen: run on the offscreen platform");
        return nullptr;
    }
    std::unique_ptr<ui::Form1> form(new ui::Form1); // as the program makes it
    form->move(screen->geometry().topLeft());       // a window goes to the screen it stands on
    form->Show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the main form was not shown");
        return nullptr;
    }
    test::SetBars(*form, input);
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();

    toolkit::Zoom& zoom = toolkit::Zoom::Instance();
    while (zoom.Percent() < percent && zoom.CanZoomIn()) {
        zoom.ZoomIn();
    }
    if (zoom.Percent() != percent || form->devicePixelRatioF() != 2.0) {
        state.SkipWithError("the main form does not reach the zoom at pixel ratio 2");
        zoom.Reset();
        return nullptr;
    }
    QCoreApplication::sendPostedEvents();
    return form;
}

} // namespace

std::unique_ptr<ui::Form1> PlotOnZoomScreen(benchmark::State& state, const SimulationInput& input,
                                            int percent) {
    return PlotOnScreen(state, kScreenName, input, percent);
}

namespace {

// From the step below `percent` to it (in), or from it to the step below (out); only that step
// is timed.
void ZoomStep(benchmark::State& state, int percent, bool in) {
    // A plot of two long flights, one of them partly out of the plot area.
    const std::unique_ptr<ui::Form1> form = PlotOnZoomScreen(state, kInputs[0].input, percent);
    if (!form) {
        return;
    }
    toolkit::Zoom& zoom = toolkit::Zoom::Instance();
    if (in) {
        zoom.ZoomOut();
    }
    QCoreApplication::sendPostedEvents();
    const auto step = [&zoom](bool up) {
        up ? zoom.ZoomIn() : zoom.ZoomOut();
        // The update requests of the step, delivered: the window is painted and flushed.
        QCoreApplication::sendPostedEvents();
    };
    for (auto _ : state) {
        step(in);
        state.PauseTiming();
        step(!in);
        state.ResumeTiming();
    }
    zoom.Reset();
}

// Into full screen from a window at 100 % (in), where the main form is drawn at 2, or back (out);
// only that step is timed, up to the painted window at its new size.
void FullScreenStep(benchmark::State& state, bool in) {
    const std::unique_ptr<ui::Form1> form =
        PlotOnScreen(state, kProjectorName, kInputs[0].input, 100);
    if (!form) {
        return;
    }
    const auto step = [&form](bool on) {
        form->SetFullScreen(on);
        // The window system's new size, and the update requests, delivered: painted and flushed.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    };
    step(true);
    const bool covers = form->geometry() == ScreenNamed(kProjectorName)->geometry();
    const bool atTwo = form->ZoomFactor() == 2.0;
    step(false);
    if (!covers || !atTwo) {
        state.SkipWithError("the main form does not cover the projector's screen at 2");
        return;
    }
    if (!in) {
        step(true);
    }
    for (auto _ : state) {
        step(in);
        state.PauseTiming();
        step(!in);
        state.ResumeTiming();
    }
    form->SetFullScreen(false);
}

} // namespace

void UseZoomScreen() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") {
        return;
    }
    QFile config(ConfigFolder().filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly)) {
        return; // the zoom benchmarks report that they have no screen
    }
    config.write(R"({"screens": [
        {"name": "", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96, "dpr": 1},
        {"name": "zoom", "x": 800, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96,
         "dpr": 2},
        {"name": "projector", "x": 3360, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96,
         "dpr": 2}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

void RegisterZoomBenchmarks() {
    benchmark::RegisterBenchmark("zoom/in_to_300", ZoomStep, 300, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("zoom/out_from_300", ZoomStep, 300, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("zoom/full_screen_in", FullScreenStep, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("zoom/full_screen_out", FullScreenStep, false)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace quiravel::bench
