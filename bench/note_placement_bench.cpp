// Notes placed over a plot of two flights of 4801 points and twelve labels: six notes beside the
// flights, as an aid names its points, the placer made from the plot each time (its cost alone is
// notes/placer_of_two_flights); and one note too large for any free place, which tries every
// position twice. The time of one placement is the time over `notes`.

#include "toolkit/note_placement.h"

#include <benchmark/benchmark.h>

#include <QRect>
#include <QSize>

#include <vector>

namespace quiravel::bench {
namespace {

// The plot area, 600..5400 by 500..4500 twips, in pixels of the drawing.
const QRect kArea(QPoint(40, 33), QPoint(360, 300));

struct Plot {
    std::vector<float> xs, ys;
    std::vector<QRect> labels;
};

// Two flights as the sweep draws them, 3800 and 2000 twips high, and the axes' labels.
Plot TwoFlights() {
    Plot plot;
    for (const double height : {3800.0, 2000.0}) {
        for (int i = 0; i <= 4800; ++i) {
            const double u = i / 4800.0;
            plot.xs.push_back(static_cast<float>(600.0 + i));
            plot.ys.push_back(static_cast<float>(4500 - height * 4 * u * (1 - u)));
        }
    }
    for (int k = 0; k < 6; ++k) {
        plot.labels.push_back({42, 36 + 44 * k, 24, 9});
        plot.labels.push_back({60 + 50 * k, 292, 24, 9});
    }
    return plot;
}

toolkit::NotePlacer PlacerOf(const Plot& plot) {
    toolkit::NotePlacer placer(kArea);
    for (std::size_t i = 0; i < plot.xs.size(); ++i) {
        placer.AddPoint(plot.xs[i], plot.ys[i]);
    }
    for (const QRect& label : plot.labels) {
        placer.AddRect(label);
    }
    return placer;
}

struct Ask {
    QSize size;
    QRect subject;
};

void PlaceNotes(benchmark::State& state, const std::vector<Ask>& asks) {
    const Plot plot = TwoFlights();
    int translucent = 0;
    for (auto _ : state) {
        toolkit::NotePlacer placer = PlacerOf(plot);
        translucent = 0;
        for (const Ask& ask : asks) {
            const toolkit::NotePlace place = placer.Place(ask.size, ask.subject);
            translucent += place.translucent ? 1 : 0;
            benchmark::DoNotOptimize(place.box);
        }
    }
    state.counters["notes"] = static_cast<double>(asks.size());
    state.counters["translucent"] = translucent;
    state.counters["per_placement"] = benchmark::Counter(
        static_cast<double>(asks.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// On the high flight a fifth of its width apart, in pixels of the drawing, and one between.
void SixNotes(benchmark::State& state) {
    PlaceNotes(state, {{{70, 16}, QRect(72, 208, 1, 1)},
                       {{50, 28}, QRect(136, 87, 1, 1)},
                       {{70, 16}, QRect(200, 46, 1, 1)},
                       {{50, 28}, QRect(264, 87, 1, 1)},
                       {{70, 16}, QRect(328, 208, 1, 1)},
                       {{90, 40}, QRect(193, 160, 14, 14)}});
}

// Wider and taller than any free part of the plot.
void NoFreePlace(benchmark::State& state) {
    PlaceNotes(state, {{{300, 200}, QRect(200, 46, 1, 1)}});
}

// The placer made from the plot alone, and its table of sums.
void PlacerOnly(benchmark::State& state) {
    const Plot plot = TwoFlights();
    for (auto _ : state) {
        toolkit::NotePlacer placer = PlacerOf(plot);
        benchmark::DoNotOptimize(placer.Place({1, 1}, QRect(200, 160, 1, 1)));
    }
}

BENCHMARK(SixNotes)->Name("notes/six_beside_two_flights")->Unit(benchmark::kMicrosecond);
BENCHMARK(NoFreePlace)->Name("notes/no_free_place")->Unit(benchmark::kMicrosecond);
BENCHMARK(PlacerOnly)->Name("notes/placer_of_two_flights")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quiravel::bench
