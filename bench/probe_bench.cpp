#include "bench/probe_bench.h"

#include "bench/inputs.h"
#include "support/null_surface.h"
#include "support/plain_format.h"

#include "model/plot.h"
#include "model/press_analysis.h"
#include "toolkit/format.h"
#include "toolkit/picture_box.h"
#include "ui/aids/mouse_probe.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_probe.h"
#include "ui/aids/plot_view.h"

#include <benchmark/benchmark.h>

#include <QLocale>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quiravel::bench {

namespace {

// A picture box that is never shown, which the plot's view stands on.
toolkit::PictureBox* Unshown() {
    static toolkit::PictureBox box;
    return &box;
}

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

// The press of the input, drawn on nothing; nothing, with the state's error set, when it draws
// nothing.
std::optional<PressResult> PressedOnNothing(benchmark::State& state, const BenchInput& bench) {
    const test::PlainFormat plain;
    test::NullSurface surface;
    std::optional<PressResult> pressed = PlotPress(bench.input, surface, plain);
    if (!pressed) {
        state.SkipWithError("the press draws nothing");
    }
    return pressed;
}

// One hover per iteration, each at the next position of the grid, over the probe's points of the
// press (the marks of both flights), worked out before the timing.
template <typename Hover>
void Probe(benchmark::State& state, const BenchInput& bench, Hover hover) {
    const std::optional<PressResult> pressed = PressedOnNothing(state, bench);
    if (!pressed) {
        return;
    }
    const toolkit::LocaleNumberFormat format(QLocale(QLocale::Spanish, QLocale::Spain));
    const PressAnalysis press(bench.input, *pressed);
    ui::TrajectoryView view(*Unshown());
    view.SetExtents(press.Extents());
    ui::PlotPoints points(view, format, nullptr);
    points.Drawn(press);
    const std::vector<WorldPoint> positions = HoverPositions();
    int named = 0;
    for (const WorldPoint& at : positions) {
        named += hover(points, format, at);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        hover(points, format, positions[next]);
        next = next + 1 == positions.size() ? 0 : next + 1;
    }
    state.counters["points"] = static_cast<double>(points.Places().Points.size());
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

// The probe's points of a press worked out: every mark of both flights with its texts.
void MarkPointsOf(benchmark::State& state, const BenchInput& bench) {
    const std::optional<PressResult> pressed = PressedOnNothing(state, bench);
    if (!pressed) {
        return;
    }
    const toolkit::LocaleNumberFormat format(QLocale(QLocale::Spanish, QLocale::Spain));
    ui::TrajectoryView view(*Unshown());
    view.SetExtents(pressed->Extents);
    ui::PlotPoints points(view, format, nullptr);
    std::size_t count = 0;
    for (auto _ : state) {
        // The marks worked out too, as for a new press: its analysis without the sweep's record.
        const PressAnalysis press(bench.input, {pressed->Extents, pressed->Readouts, {}});
        points.Drawn(press);
        const ui::ProbePoints& all = points.Points();
        count = all.Points.size();
        benchmark::DoNotOptimize(all.Points.data());
    }
    state.counters["points"] = static_cast<double>(count);
}

} // namespace

void RegisterProbeBenchmarks() {
    using Format = toolkit::LocaleNumberFormat;
    RegisterHovers("nearest", [](ui::PlotPoints& points, const Format&, const WorldPoint& at) {
        const ui::NamedPoint* point = ui::NearestNamedPoint(points.Places().Points, at.x, at.y);
        benchmark::DoNotOptimize(point);
        return point != nullptr;
    });
    RegisterHovers("text", [](ui::PlotPoints& points, const Format& format, const WorldPoint& at) {
        const QString text = ui::PlotProbeText(points, at.x, at.y, format);
        benchmark::DoNotOptimize(text.constData());
        return text.startsWith(QLatin1String("Proyectil"));
    });
    for (const BenchInput& input : kInputs) {
        if (input.plotted) {
            benchmark::RegisterBenchmark(("probe/points/" + std::string(input.name)).c_str(),
                                         MarkPointsOf, input)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

} // namespace quiravel::bench
