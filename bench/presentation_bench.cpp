// "Vista de presentación" on a projector's screen of 1920 x 1080, at device pixel ratio 1 and 2:
// F5 on the form's focused plot up to the view painted on the screen, the first time (the view's
// window made) and again; and a step of the keyboard's probe there, Right or Left up to the
// repaint; and F5 again with the window of the graphs against time newly opened, its four graphs
// drawn beside the plot. The plot holds the first press of bench/inputs.h with its time marks
// shown, the view's heaviest overlay of dots. Runs on the offscreen platform with its own screens.

#include "bench/inputs.h"

#include "support/setting_bars.h"
#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"
#include "ui/forms/form1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string>
#include <utility>

namespace quiravel::bench {
namespace {

// The offscreen platform reads its screens when the application starts.
QTemporaryDir& ConfigFolder() {
    static QTemporaryDir folder;
    return folder;
}

void UseProjectorScreens() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") {
        return;
    }
    QFile config(ConfigFolder().filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly)) {
        return; // the benchmarks report that they have no screen
    }
    config.write(R"({"screens": [
        {"name": "projector", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96,
         "dpr": 1},
        {"name": "projector_hidpi", "x": 1920, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "dpr": 2}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

// What the event loop does next: the window system's events, then the repaints.
void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// A main form shown and active on the screen, its plot drawn with the time marks and focused;
// null, with the state's error set, when it cannot be had.
std::unique_ptr<ui::Form1> PlotOn(benchmark::State& state, const char* name) {
    QScreen* screen = ScreenNamed(name);
    if (!screen) {
        state.SkipWithError("no such screen: run on the offscreen platform");
        return nullptr;
    }
    std::unique_ptr<ui::Form1> form(new ui::Form1);
    form->move(screen->geometry().topLeft());
    form->Show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get())) {
        state.SkipWithError("the main form was not shown");
        return nullptr;
    }
    test::SetBars(*form, kInputs[0].input);
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    form->findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"))->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_T);
    Settle();
    return form;
}

QWidget* ViewOf(const ui::Form1& form) {
    return form.findChild<QWidget*>(QStringLiteral("PresentationWindow"));
}

// F5 on the form's plot, up to the view painted; false when it did not come.
bool Enter(ui::Form1& form) {
    QTest::keyClick(form.windowHandle(), Qt::Key_F5);
    Settle();
    const QWidget* view = ViewOf(form);
    return view && view->isVisible();
}

void Leave(ui::Form1& form) {
    QTest::keyClick(ViewOf(form)->windowHandle(), Qt::Key_F5);
    Settle();
}

void EnterFirst(benchmark::State& state, const char* screen) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ui::Form1> form = PlotOn(state, screen);
        if (!form) {
            return;
        }
        state.ResumeTiming();
        const bool entered = Enter(*form);
        state.PauseTiming();
        if (!entered) {
            state.SkipWithError("F5 showed no view");
            return;
        }
        form.reset();
        Settle();
        state.ResumeTiming();
    }
}

void EnterAgain(benchmark::State& state, const char* screen) {
    const std::unique_ptr<ui::Form1> form = PlotOn(state, screen);
    if (!form) {
        return;
    }
    if (!Enter(*form)) {
        state.SkipWithError("F5 showed no view");
        return;
    }
    Leave(*form);
    for (auto _ : state) {
        Enter(*form);
        state.PauseTiming();
        Leave(*form);
        state.ResumeTiming();
    }
}

// G on the form's plot, and the form active again: the graphs window open behind it.
bool OpenGraphs(ui::Form1& form) {
    QTest::keyClick(form.windowHandle(), Qt::Key_G);
    Settle();
    QApplication::setActiveWindow(&form);
    form.findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"))->setFocus();
    Settle();
    return form.findChild<QWidget*>(QStringLiteral("GraphX")) != nullptr &&
           QTest::qWaitForWindowActive(&form);
}

void EnterWithGraphs(benchmark::State& state, const char* screen) {
    const std::unique_ptr<ui::Form1> form = PlotOn(state, screen);
    if (!form) {
        return;
    }
    if (!OpenGraphs(*form) || !Enter(*form)) {
        state.SkipWithError("F5 showed no view");
        return;
    }
    const QWidget* graph = form->findChild<QWidget*>(QStringLiteral("PresentationGraphX"));
    if (!graph || !graph->isVisible()) {
        state.SkipWithError("the view shows no graphs");
        return;
    }
    for (auto _ : state) {
        // A newly opened window each time: its graphs drawn in the view from their records.
        state.PauseTiming();
        Leave(*form);
        QTest::keyClick(form->windowHandle(), Qt::Key_G);
        Settle();
        OpenGraphs(*form);
        state.ResumeTiming();
        Enter(*form);
    }
}

void ProbeStep(benchmark::State& state, const char* screen) {
    const std::unique_ptr<ui::Form1> form = PlotOn(state, screen);
    if (!form) {
        return;
    }
    if (!Enter(*form)) {
        state.SkipWithError("F5 showed no view");
        return;
    }
    QWindow* view = ViewOf(*form)->windowHandle();
    QTest::keyClick(view, Qt::Key_Home);
    Settle();
    bool right = true;
    for (auto _ : state) {
        QTest::keyClick(view, right ? Qt::Key_Right : Qt::Key_Left);
        QCoreApplication::sendPostedEvents(); // the repaint
        right = !right;
    }
    Leave(*form);
}

} // namespace
} // namespace quiravel::bench

int main(int argc, char* argv[]) {
    quiravel::bench::UseProjectorScreens();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    using namespace quiravel::bench;
    for (const auto& [name, screen] :
         {std::pair{"ratio_1", "projector"}, std::pair{"ratio_2", "projector_hidpi"}}) {
        benchmark::RegisterBenchmark((std::string("presentation/enter_first/") + name).c_str(),
                                     EnterFirst, screen)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("presentation/enter/") + name).c_str(),
                                     EnterAgain, screen)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            (std::string("presentation/enter_with_graphs/") + name).c_str(), EnterWithGraphs,
            screen)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("presentation/probe_step/") + name).c_str(),
                                     ProbeStep, screen)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    quiravel::toolkit::Zoom::Instance().Reset();
    return 0;
}
