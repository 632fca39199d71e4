#include "bench/zoom_bench.h"

#include "bench/inputs.h"

#include "toolkit/zoom.h"
#include "ui/form1.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace quiravel::bench {

namespace {

const char kScreenName[] = "zoom";

// The offscreen platform reads its screens when the application starts; the file can go at the
// end of the run.
QTemporaryDir& ConfigFolder() {
    static QTemporaryDir folder;
    return folder;
}

QScreen* ZoomScreen() {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(kScreenName)) {
            return screen;
        }
    }
    return nullptr;
}

// From the step below `percent` to it (in), or from it to the step below (out); only that step
// is timed.
void ZoomStep(benchmark::State& state, int percent, bool in) {
    QScreen* screen = ZoomScreen();
    if (!screen) {
        state.SkipWithError("no zoom screen: run on the offscreen platform");
        return;
    }
    std::unique_ptr<ui::Form1> form(new ui::Form1); // as the program makes it
    form->move(screen->geometry().topLeft());       // a window goes to the screen it stands on
    form->Show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the main form was not shown");
        return;
    }
    // A plot of two long flights, one of them partly out of the plot area.
    const SimulationInput& input = kInputs[0].input;
    const int values[] = {input.Projectile1.LaunchTime,
                          input.Projectile2.LaunchTime,
                          input.Projectile1.X0,
                          input.Projectile2.X0,
                          input.Projectile1.Y0,
                          input.Projectile2.Y0,
                          input.Projectile1.AngleDeg,
                          input.Projectile2.AngleDeg,
                          input.Projectile1.Speed,
                          input.Projectile2.Speed,
                          input.FinalTime};
    for (int n = 0; n < 11; ++n) {
        form->findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(n + 1))->setValue(values[n]);
    }
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();

    toolkit::Zoom& zoom = toolkit::Zoom::Instance();
    while (zoom.Percent() < percent && zoom.CanZoomIn()) {
        zoom.ZoomIn();
    }
    if (zoom.Percent() != percent || form->devicePixelRatioF() != 2.0) {
        state.SkipWithError("the main form does not reach the zoom at pixel ratio 2");
        zoom.Reset();
        return;
    }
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
         "dpr": 2}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

void RegisterZoomBenchmarks() {
    benchmark::RegisterBenchmark("zoom/in_to_300", ZoomStep, 300, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("zoom/out_from_300", ZoomStep, 300, false)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace quiravel::bench
