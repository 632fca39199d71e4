#include "bench/probe_bench.h"

#include "bench/inputs.h"
#include "bench/plot_helpers.h"
#include "support/plain_format.h"

#include "model/plot.h"
#include "model/probe.h"
#include "toolkit/format.h"
#include "ui/plot_probe.h"

#include <benchmark/benchmark.h>

#include <QLocale>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quiravel::bench {

namespace {

// Where the cursor hovers in turn: the centres of 24 x 20 pixels spread over the plot area at
// 100 %, most of them between the flights, some beside a point.
std::vector<WorldPoint> HoverPositions() {
    std::vector<WorldPoint> positions;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 24; ++column) {
            positions.push_back({(40 + 13 * column + 0.5) * 15, (33 + 14 * row + 0.5) * 15});
        }
    }
    return positions;
}

// One hover per iteration, each at the next position of the grid.
template <typename Hover>
void Probe(benchmark::State& state, const BenchInput& bench, Hover hover) {
    const test::PlainFormat plain;
    NullSurface surface;
    const std::optional<PressResult> pressed = PlotPress(bench.input, surface, plain);
    if (!pressed) {
        state.SkipWithError("the press draws nothing");
        return;
    }
    const std::vector<WorldPoint> positions = HoverPositions();
    int named = 0;
    for (const WorldPoint& at : positions) {
        named += hover(*pressed, at);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        hover(*pressed, positions[next]);
        next = next + 1 == positions.size() ? 0 : next + 1;
    }
    std::size_t drawn = 0;
    for (const FlightPoint& point : pressed->Flight) {
        drawn += point.Drawn;
    }
    state.counters["points"] = static_cast<double>(drawn);
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["named"] = named; // positions with a point near
}

// Registers probe/<kind>/<input> for each input that draws.
template <typename Hover> void RegisterHovers(const char* kind, Hover hover) {
    for (const BenchInput& input : kInputs) {
        if (input.plotted) { // a refused press draws nothing to probe
            benchmark::RegisterBenchmark(
                (std::string("probe/") + kind + '/' + input.name).c_str(),
                [hover](benchmark::State& state, const BenchInput& in) { Probe(state, in, hover); },
                input)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

} // namespace

void RegisterProbeBenchmarks() {
    RegisterHovers("nearest", [](const PressResult& shown, const WorldPoint& at) {
        const FlightPoint* point = NearestDrawnPoint(shown.Flight, at.x, at.y);
        benchmark::DoNotOptimize(point);
        return point != nullptr;
    });
    RegisterHovers(
        "text", [format = toolkit::LocaleNumberFormat(QLocale(QLocale::Spanish, QLocale::Spain))](
                    const PressResult& shown, const WorldPoint& at) {
            const QString text = ui::PlotProbeText(shown, at.x, at.y, format);
            benchmark::DoNotOptimize(text.constData());
            return text.startsWith(QLatin1String("Proyectil"));
        });
}

} // namespace quiravel::bench
