/*
 * Times the computing of a press without a form. Model and ModelOverEarlier run PlotPress on a
 * surface that draws nothing, the second with five earlier flights under the press. Floor skips
 * PlotPress and writes the sweep's points straight into an image, which gives the least time to
 * compare with. Each prepares its input before its loop, and the counters come from an untimed
 * pass.
 */
#include "bench/benchmarks.h"
#include "support/null_surface.h"
#include "support/plain_format.h"

#include "model/frame.h"
#include "model/plot.h"
#include "toolkit/image_fill.h"

#include <optional>
#include <vector>

#include <QImage>

namespace quiravel::bench {

namespace {

// Counts the points, for the benchmark's report; not used while timing.
class PointCounter : public test::NullSurface {
public:
    void Point(float, float, Rgb) override { ++points; }
    int points = 0;
};

// The size of the main form's drawing area: its picture box less the one-pixel border.
constexpr int kDrawingWidth = 398;
constexpr int kDrawingHeight = 331;

// What stays the same for one projectile through the whole sweep, worked out once so that the
// timed passes don't repeat it.
struct Flight {
    ProjectileLaunch launch;
    double vx;
    double vy;
    QRgb colour;
};

// Positions are those computed at or after launch, points those of them that were drawn. Two
// points in one pixel count twice.
struct FloorCount {
    int positions = 0;
    int points = 0;
};

// Every position the sweep computes, mapped to the screen and, where the sweep draws it, set as the
// pixel it falls in (twips / 15).
FloorCount SetPoints(const SimulationInput& input, const PlotExtents& extents, int sweepStart,
                     const Flight (&flights)[2], uchar* bits, qsizetype stride) {
    FloorCount count;
    for (int i = kFirstSweepStep; i <= kLastSweepStep; ++i) {
        const double t = SweepTime(i, sweepStart, input.FinalTime);
        // Projectile 2 comes second, so its colour stays where both fall in one pixel.
        for (const Flight& flight : flights) {
            // With a launch time of 10, a step at t = 9.5 is skipped and counted in neither total,
            // while one at t = 10 is drawn.
            if (t < flight.launch.LaunchTime) {
                continue;
            }
            ++count.positions;
            const WorldPoint at = PositionAt(flight.launch, flight.vx, flight.vy, t);
            double sx = ScreenX(extents, at.x);
            double sy = ScreenY(extents, at.y);
            if (PlaceInPlotArea(sx, sy)) {
                // The stride is in bytes, so it is applied before the cast to pixels. An sy of
                // 1510 gives row 1510 / 15 = 100, which starts 100 * stride bytes into the image.
                auto* line = reinterpret_cast<QRgb*>(bits + (static_cast<int>(sy) / 15) * stride);
                line[static_cast<int>(sx) / 15] = flight.colour;
                ++count.points;
            }
        }
    }
    return count;
}

} // namespace

void Model(benchmark::State& state, const BenchInput& bench) {
    const test::PlainFormat format;
    PointCounter counter;
    // This pass only counts the points; the timed ones use a surface without a counter.
    PlotPress(bench.input, counter, format);
    test::NullSurface surface;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlotPress(bench.input, surface, format));
    }
    state.counters["points"] = counter.points;
}

void ModelOverEarlier(benchmark::State& state, const BenchInput& bench, bool rescaled) {
    const test::PlainFormat format;
    test::NullSurface surface;
    std::vector<KeptFlight> earlier;
    std::vector<PlotExtents> own;
    for (const SimulationInput& press : EarlierPresses(bench.input, 5)) {
        // A refused press is left out of both vectors, so own[n] remains the extents of
        // earlier[n].
        if (const std::optional<PressResult> drawn = PlotPress(press, surface, format)) {
            earlier.emplace_back(press, drawn->Extents, drawn->Flight);
            own.push_back(drawn->Extents);
        }
    }
    // Unless rescaled, each pass after the first follows an identical press and finds the earlier
    // flights as that one left them.
    for (auto _ : state) {
        if (rescaled) {
            // Back to the extents each was pressed at, so that the press maps them anew.
            state.PauseTiming();
            for (std::size_t n = 0; n < earlier.size(); ++n) {
                earlier[n].Draw(own[n], surface, kTrajectoryColours);
            }
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(PlotPress(bench.input, earlier, surface, format));
    }
}

void Floor(benchmark::State& state, const BenchInput& bench) {
    const SimulationInput& input = bench.input;
    const PlotExtents extents = ExtentsOf(input);
    const int sweepStart = SweepStartTime(input);
    const Flight flights[2] = {
        {input.Projectile1, LaunchVx(input.Projectile1), LaunchVy(input.Projectile1),
         qRgb(kProjectile1Colour.red, kProjectile1Colour.green, kProjectile1Colour.blue)},
        {input.Projectile2, LaunchVx(input.Projectile2), LaunchVy(input.Projectile2),
         qRgb(kProjectile2Colour.red, kProjectile2Colour.green, kProjectile2Colour.blue)},
    };
    QImage image(kDrawingWidth, kDrawingHeight, QImage::Format_RGB32);
    toolkit::FillImage(image, Qt::white); // as the picture box fills its drawing
    // bits() copies the pixels if they are shared, so it is called once, before the timing. The
    // pointer is good only while image lives and is not reassigned.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();

    // Gives the counters and writes the pixels once before the timing. The timed passes then write
    // the same pixels again, with no fill between them.
    const FloorCount count = SetPoints(input, extents, sweepStart, flights, bits, stride);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SetPoints(input, extents, sweepStart, flights, bits, stride));
        // Makes the compiler treat the pixels as read, so that it keeps the writes of every pass.
        benchmark::ClobberMemory();
    }
    state.counters["positions"] = count.positions;
    state.counters["points"] = count.points;
}

} // namespace quiravel::bench
