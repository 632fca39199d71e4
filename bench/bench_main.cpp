// The benchmarks of a press of "Aceptar", each on every input: the whole press on a shown main
// form (pressed again, with new readouts, and over five earlier presses kept), the model alone, and
// the floor; then a zoom step, a hover of the plot's probe, a frame of the replay in motion, the
// two flights compared and copied as data, and the aids over one flight on each input. Run with
// scripts/bench.sh, or directly with Google Benchmark's options, e.g. --benchmark_repetitions=10
// --benchmark_filter=press. The console shows the table of medians (bench/median_table.h).

#include "bench/benchmarks.h"
#include "bench/compare_bench.h"
#include "bench/lesson_bench.h"
#include "bench/median_table.h"
#include "bench/probe_bench.h"
#include "bench/replay_bench.h"
#include "bench/zoom_bench.h"

#include <QApplication>

#include <string>

int main(int argc, char* argv[]) {
    quiravel::bench::UseZoomScreen();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    using quiravel::bench::kInputs;
    const auto add = [](const char* kind, auto body, const quiravel::bench::BenchInput& input) {
        benchmark::RegisterBenchmark((std::string(kind) + '/' + input.name).c_str(), body, input)
            ->Unit(benchmark::kMicrosecond);
    };
    // A press as its benchmark runs it (PressSetup).
    const auto press = [](quiravel::bench::PressSetup setup) {
        return [setup](benchmark::State& state, const quiravel::bench::BenchInput& in) {
            quiravel::bench::Press(state, in, setup);
        };
    };
    for (const auto& input : kInputs) {
        add("press", press({}), input);
    }
    for (const auto& input : kInputs) {
        if (input.plotted) { // a refused press writes no readout
            add("press_new_readouts", press({.blankReadouts = true}), input);
        }
    }
    // The same with the graphs against time open, which draw each press too.
    for (const auto& input : kInputs) {
        add("press_graphs_open", press({.graphsOpen = true}), input);
    }
    // A press that draws the last five earlier presses faded under its own.
    for (const auto& input : kInputs) {
        add("press_over_5_earlier", press({.earlier = 5, .keep = true}), input);
    }
    // The same with T and P on, which show the marks of all six presses.
    for (const auto& input : kInputs) {
        if (input.plotted) {
            add("press_over_5_earlier_marks",
                press({.earlier = 5, .keep = true, .timeMarksAndKeyPoints = true}), input);
        }
    }
    // The same, each press finding the five drawn at other extents than its own; and, to compare
    // it with, a press after the same five presses, not kept.
    for (const auto& input : kInputs) {
        if (input.plotted) {
            add("press_over_5_earlier_rescaled",
                press({.earlier = 5, .keep = true, .earlierEachTime = true}), input);
        }
    }
    for (const auto& input : kInputs) {
        if (input.plotted) {
            add("press_after_5_others", press({.earlier = 5, .earlierEachTime = true}), input);
        }
    }
    for (const auto& input : kInputs) {
        add("model", quiravel::bench::Model, input);
    }
    for (const auto& input : kInputs) {
        add(
            "model_over_5_earlier",
            [](benchmark::State& state, const quiravel::bench::BenchInput& in) {
                quiravel::bench::ModelOverEarlier(state, in, false);
            },
            input);
    }
    for (const auto& input : kInputs) {
        if (input.plotted) {
            add(
                "model_over_5_earlier_rescaled",
                [](benchmark::State& state, const quiravel::bench::BenchInput& in) {
                    quiravel::bench::ModelOverEarlier(state, in, true);
                },
                input);
        }
    }
    for (const auto& input : kInputs) {
        if (input.plotted) { // a refused press plots nothing: there is no floor to compare with
            add("floor", quiravel::bench::Floor, input);
        }
    }
    quiravel::bench::RegisterZoomBenchmarks();
    quiravel::bench::RegisterProbeBenchmarks();
    quiravel::bench::RegisterReplayBenchmarks();
    quiravel::bench::RegisterCompareBenchmarks();
    quiravel::bench::RegisterLessonBenchmarks();
    // The table stands in for the console output only; --benchmark_format=json or csv prints what
    // Google Benchmark prints.
    benchmark::BenchmarkReporter* display = benchmark::CreateDefaultDisplayReporter();
    quiravel::bench::MedianTable table;
    if (dynamic_cast<benchmark::ConsoleReporter*>(display)) {
        display = &table;
    }
    benchmark::RunSpecifiedBenchmarks(display);
    benchmark::Shutdown();
    return 0;
}
