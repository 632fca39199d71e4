// The flight heard: the processor time of rendering its sound, as a share of one core. One
// second of a replay's sound for two projectiles in flight, rendered as the output pulls it (ten
// milliseconds at a time), must take at most 5 % of a core; the whole flight of PlayWhole and a
// probe's blip are measured beside it. Run with scripts/bench.sh, or directly.

#include "model/extents.h"
#include "model/flight_sound.h"
#include "model/marks.h"

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

namespace quiravel {
namespace {

// Both in flight the whole second, with ticks every 0.2 and every kind of key point.
const SimulationInput kTwoInFlight{{0, 0, 0, 45, 20}, {0, -10, 5, 70, 25}, 10};

void ReplaySecond(benchmark::State& state) {
    const PlotExtents extents = ExtentsOf(kTwoInFlight);
    FlightSoundRenderer renderer(kTwoInFlight, extents, MarkIntervalTenths(kTwoInFlight));
    std::vector<float> chunk(2 * 480);
    double head = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            const double next = head + 0.01;
            renderer.Render(head, next, chunk);
            head = next < 9.0 ? next : 0.5;
        }
        benchmark::DoNotOptimize(chunk.data());
    }
    // Seconds of processor per second of sound, in percent.
    state.counters["core_percent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReplaySecond)->Unit(benchmark::kMillisecond);

void WholeFlight(benchmark::State& state) {
    const PlotExtents extents = ExtentsOf(kTwoInFlight);
    const int interval = MarkIntervalTenths(kTwoInFlight);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderWholeFlight(kTwoInFlight, extents, interval));
    }
}
BENCHMARK(WholeFlight)->Unit(benchmark::kMillisecond);

void Blip(benchmark::State& state) {
    const PlotExtents extents = ExtentsOf(kTwoInFlight);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderBlip(2, extents, 3.0, 4.0));
    }
}
BENCHMARK(Blip)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quiravel

BENCHMARK_MAIN();
