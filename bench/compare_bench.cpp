/*
 * Times what comparing two flights costs: the nearest approach and the path crossings straight
 * from the model, and the copy of the flight as data through the main form. The second shows the
 * form, sets its bars and presses before its loop, so only the trigger of the copy action is
 * timed.
 */
#include "bench/compare_bench.h"

#include "bench/inputs.h"

#include "model/encounter.h"
#include "ui/forms/form1.h"

#include "support/actions.h"
#include "support/setting_bars.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace quiravel::bench {

namespace {

void NearestAndCrossings(benchmark::State& state, const BenchInput& bench) {
    for (auto _ : state) {
        const std::optional<NearestApproach> nearest = NearestApproachOf(bench.input);
        const PathCrossings crossings = CrossingsOf(bench.input);
        benchmark::DoNotOptimize(nearest);
        benchmark::DoNotOptimize(crossings);
    }
    // Worked out once more after the timing, only to report the number of crossings.
    state.counters["crossings"] = static_cast<double>(CrossingsOf(bench.input).Count);
}

void CopyData(benchmark::State& state, const BenchInput& bench) {
    // Made like the program makes it; deleteLater would wait for an event loop.
    std::unique_ptr<ui::Form1> form(new ui::Form1);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the main form was not shown");
        return;
    }
    // The bars must hold the input before the click, which presses with what they show.
    test::SetBars(*form, bench.input);
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QAction* copy =
        test::ActionNamed(*form->findChild<QWidget*>(QStringLiteral("Picture1")), "Copiar datos");
    // A disabled action ignores its trigger, so going on would time a copy that never happens.
    if (!copy || !copy->isEnabled()) {
        state.SkipWithError("nothing to copy");
        return;
    }
    // Delivers what the press left posted, such as repaints, ahead of the timing.
    QCoreApplication::sendPostedEvents();
    for (auto _ : state) {
        copy->trigger();
    }
    // Line feeds in the text of the last copy: a last line that ends without one is not counted.
    state.counters["rows"] =
        static_cast<double>(QApplication::clipboard()->text().count(QLatin1Char('\n')));
}

} // namespace

void RegisterCompareBenchmarks() {
    // Two loops, so that each benchmark's inputs are registered next to each other.
    for (const BenchInput& input : kInputs) {
        if (input.plotted) {
            benchmark::RegisterBenchmark(
                (std::string("compare/nearest_and_crossings/") + input.name).c_str(),
                NearestAndCrossings, input)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    for (const BenchInput& input : kInputs) {
        if (input.plotted) {
            benchmark::RegisterBenchmark((std::string("compare/copy_data/") + input.name).c_str(),
                                         CopyData, input)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

} // namespace quiravel::bench
