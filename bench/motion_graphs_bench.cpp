// The window of the motion against time: opening it with a press, the four graphs and the table
// after a press at 100 % and rendered at 300 % and pixel ratio 2, a move of the shared time with
// its repaint, and the same move with the main form's probe, both windows repainted. Registered
// here, at static initialisation, beside the others of bench_main.

#include "bench/inputs.h"

#include "model/extents.h"
#include "model/press_analysis.h"

#include "support/setting_bars.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_box.h"
#include "ui/aids/motion_graphs.h"
#include "ui/forms/form1.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace quiravel::bench {

namespace {

// A press that drew, as the main form hands it to the window: its marks worked out anew.
PressAnalysis AnalysisOf(const SimulationInput& input) {
    return PressAnalysis(input, PressResult{ExtentsOf(input), {}, {}});
}

QList<toolkit::PictureBox*> GraphsOf(const ui::MotionGraphs& window) {
    return window.findChildren<toolkit::PictureBox*>();
}

// Made, shown and drawn with a press, up to its first frame.
void Open(benchmark::State& state, const BenchInput& input) {
    for (auto _ : state) {
        auto window = std::make_unique<ui::MotionGraphs>();
        const PressAnalysis press = AnalysisOf(input.input);
        window->ShowPress(press);
        window->show();
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

std::unique_ptr<ui::MotionGraphs> Shown(benchmark::State& state) {
    auto window = std::make_unique<ui::MotionGraphs>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        state.SkipWithError("the window was not shown");
        return nullptr;
    }
    return window;
}

// A press drawn on a shown window at 100 %: the graphs' calls, the table and the descriptions,
// and the four drawings rendered at the window's geometry; `percent` 300 renders them at 300 %
// and pixel ratio 2 instead, as on a screen of that ratio at that zoom.
void Press(benchmark::State& state, const BenchInput& input, int percent) {
    const std::unique_ptr<ui::MotionGraphs> window = Shown(state);
    if (!window) {
        return;
    }
    const QList<toolkit::PictureBox*> boxes = GraphsOf(*window);
    const double zoom = percent / 100.0;
    const QFont font = toolkit::ZoomedFont(toolkit::FormFont(), zoom);
    for (auto _ : state) {
        const PressAnalysis press = AnalysisOf(input.input);
        window->ShowPress(press);
        for (toolkit::PictureBox* box : boxes) {
            if (percent == 100) {
                benchmark::DoNotOptimize(box->Drawing().constBits());
            } else {
                const toolkit::DrawingGeometry at(zoom, 2, box->contentsRect().size() * zoom);
                benchmark::DoNotOptimize(box->Record().Rendered(at, font).constBits());
            }
        }
    }
}

// The shared time moved between two times, and the window's repaint of it.
void SharedTime(benchmark::State& state, const BenchInput& input) {
    const std::unique_ptr<ui::MotionGraphs> window = Shown(state);
    if (!window) {
        return;
    }
    const PressAnalysis press = AnalysisOf(input.input);
    window->ShowPress(press);
    QCoreApplication::sendPostedEvents();
    const double t = input.input.FinalTime / 3.0;
    bool second = false;
    for (auto _ : state) {
        window->SetSharedTime(second ? 2 * t : t);
        QCoreApplication::sendPostedEvents();
        second = !second;
    }
}

// A move of the time shared by the main form and the window, both shown and repainted: a step of
// the keyboard's probe on the plot (Right, then Left), or a step of the keys on the graph of y,
// which moves the probe too. With both windows from a press on the main form, as the program
// opens the window.
void SharedTimeBoth(benchmark::State& state, const BenchInput& input, bool onGraph) {
    std::unique_ptr<ui::Form1> form(new ui::Form1);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the main form was not shown");
        return;
    }
    test::SetBars(*form, input.input);
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    auto* plot = form->findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"));
    form->findChild<QAction*>(QStringLiteral("MenuMotionGraphs"))->trigger();
    auto* window = form->findChild<ui::MotionGraphs*>();
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        state.SkipWithError("the graphs' window was not shown");
        return;
    }
    QWidget* keys = onGraph ? window->findChild<QWidget*>(QStringLiteral("GraphY")) : plot;
    QTest::keyClick(keys, Qt::Key_Home);
    QCoreApplication::sendPostedEvents();
    bool back = false;
    for (auto _ : state) {
        QTest::keyClick(keys, back ? Qt::Key_Left : Qt::Key_Right);
        QCoreApplication::sendPostedEvents();
        back = !back;
    }
    if (!window->SharedTime()) {
        state.SkipWithError("the time did not move");
    }
}

const bool kRegistered = [] {
    for (const BenchInput& input : kInputs) {
        if (!input.plotted) {
            continue;
        }
        const std::string name = input.name;
        benchmark::RegisterBenchmark(("motion_graphs/open/" + name).c_str(), Open, input)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("motion_graphs/press/100/" + name).c_str(), Press, input, 100)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("motion_graphs/press/300x2/" + name).c_str(), Press, input,
                                     300)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("motion_graphs/shared_time/" + name).c_str(), SharedTime,
                                     input)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("motion_graphs/shared_time_both/plot_key/" + name).c_str(),
                                     SharedTimeBoth, input, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("motion_graphs/shared_time_both/graph_key/" + name).c_str(),
                                     SharedTimeBoth, input, true)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

} // namespace quiravel::bench
