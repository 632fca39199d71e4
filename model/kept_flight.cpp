#include "model/kept_flight.h"

#include "model/frame.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quiravel {

namespace {

bool SameExtents(const PlotExtents& a, const PlotExtents& b) {
    const auto same = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    return same(a.XMin, b.XMin) && same(a.XMax, b.XMax) && same(a.YMin, b.YMin) &&
           same(a.YMax, b.YMax);
}

// The column or row of pixels of the surface that a coordinate in the plot area falls in. It is
// positive there, so truncation is the floor.
std::uint32_t CellOf(float twips) {
    return static_cast<std::uint32_t>(twips) / static_cast<std::uint32_t>(kTwipsPerSurfacePixel);
}

// The pixel of the surface that a point in the plot area falls in, as one number.
std::uint32_t PixelOf(float x, float y) {
    return CellOf(x) << 16 | CellOf(y);
}

// A screen coordinate of the sweep on one axis, from `low` to `high` in the plot area, as
// PlaceInPlotArea places it and the surface takes it: the column or row of pixels of the float it
// is drawn at, or kBefore or kBeyond when it lies outside by more than kEdgeTolerance and the
// point is not drawn. (PlaceInPlotArea draws a point when each of its coordinates lies so, and
// moves each onto the bound it has passed.) A nondecreasing function of the coordinate.
constexpr int kBefore = -1;
constexpr int kBeyond = 0x7FFF;

int CellOnAxis(double s, double low, double high) {
    const double placed = std::clamp(s, low, high);
    if (!(std::abs(s - placed) <= kEdgeTolerance)) {
        return s < low ? kBefore : kBeyond;
    }
    return static_cast<int>(CellOf(static_cast<float>(placed)));
}

// Pixels as KeptFlight works them out: column << 16 | row. kNone stands for no pixel: a projectile
// not in flight yet, or none held (NewPixels). A quick pixel (QuickPixels) may carry kUnsureColumn
// or kUnsureRow in place of a column or row that may not be the sweep's; kOff stands for a point
// that the sweep does not draw, off the area.
constexpr std::uint32_t kNone = 0x7FFF7FFF;
constexpr std::uint32_t kOff = 0xFFFFFFFF;
constexpr std::uint32_t kUnsureColumn = 0x80000000;
constexpr std::uint32_t kUnsureRow = 0x8000;
constexpr std::uint32_t kUnsure = kUnsureColumn | kUnsureRow;

using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;

#if defined(__SSE2__)
Floats Max(Floats a, Floats b) {
    return reinterpret_cast<Floats>(
        _mm_max_ps(reinterpret_cast<__m128>(a), reinterpret_cast<__m128>(b)));
}
Floats Min(Floats a, Floats b) {
    return reinterpret_cast<Floats>(
        _mm_min_ps(reinterpret_cast<__m128>(a), reinterpret_cast<__m128>(b)));
}
// The lanes of a mask of whole lanes as bits, lane 0 the lowest.
unsigned LaneBits(Ints mask) {
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(mask)));
}
#else
Floats Max(Floats a, Floats b) {
    return a > b ? a : b;
}
Floats Min(Floats a, Floats b) {
    return a < b ? a : b;
}
unsigned LaneBits(Ints mask) {
    const Ints bits = mask & Ints{1, 2, 4, 8};
    return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]);
}
#endif

Floats Splat(double v) {
    const auto f = static_cast<float>(v);
    return Floats{f, f, f, f};
}

Ints SplatInt(std::uint32_t v) {
    const auto i = static_cast<std::int32_t>(v);
    return Ints{i, i, i, i};
}

// Whether any lane is not zero.
bool Any(Ints v) {
    std::uint64_t halves[2];
    std::memcpy(halves, &v, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The four bits of a lane mask spread to the even bits of a byte.
constexpr std::uint8_t kInterleaved[16] = {0x00, 0x01, 0x04, 0x05, 0x10, 0x11, 0x14, 0x15,
                                           0x40, 0x41, 0x44, 0x45, 0x50, 0x51, 0x54, 0x55};

// Whether any of the kLanes quick pixels from `quick` has an unsure column.
bool AnyUnsureColumn(const std::uint32_t* quick) {
    Ints v;
    std::memcpy(&v, quick, sizeof v);
    return Any(v & SplatInt(kUnsureColumn));
}

// A projectile's columns at the steps of the sweep, worked out as the sweep does it. Its
// horizontal position, the product of a time, a sum and the map's products, sums and quotient,
// each rounded, never decreases or never increases from step to step, as each of those operations
// keeps the order of its operand; so does the column. Where two steps have the same column, so
// have those between: a flight whose column does not change takes two steps in all.
class SweepColumns {
public:
    SweepColumns(const Trajectory& trajectory, int sweepStart, int finalTime, const PlotExtents& e)
        : trajectory(trajectory)
        , sweepStart(sweepStart)
        , finalTime(finalTime)
        , extents(e) {}

    // Puts the sweep's own column in place of each unsure one among the quick pixels (QuickPixels)
    // of the `steps` steps from `firstStep`, or kOff where the sweep draws no point.
    void Settle(std::uint32_t* quick, std::size_t steps, int firstStep) {
        for (std::size_t i = 0; i < steps;) {
            // Four at a time where none is unsure.
            if (i % kLanes == 0 && i + kLanes <= steps && !AnyUnsureColumn(quick + i)) {
                i += kLanes;
                continue;
            }
            if (!(quick[i] & kUnsureColumn)) {
                ++i;
                continue;
            }
            std::size_t last = i;
            while (last + 1 < steps && (quick[last + 1] & kUnsureColumn)) {
                ++last;
            }
            const int first = firstStep + static_cast<int>(i);
            const int end = firstStep + static_cast<int>(last);
            Between(quick - firstStep, first, Exact(first), end, Exact(end));
            i = last + 1;
        }
    }

private:
    // Settles the unsure columns of the steps from `first`, in `column`, to `last`, in
    // `lastColumn`, of the quick pixels `at` (indexed by step): halving the steps until the two
    // ends of each part are in the same column, which those between share.
    void Between(std::uint32_t* at, int first, int column, int last, int lastColumn) const {
        if (column == lastColumn) {
            for (int step = first; step <= last; ++step) {
                Put(at[step], column);
            }
            return;
        }
        if (last - first <= 1) {
            Put(at[first], column);
            Put(at[last], lastColumn);
            return;
        }
        const int middle = first + (last - first) / 2;
        const int middleColumn = Exact(middle);
        Between(at, first, column, middle, middleColumn);
        Between(at, middle, middleColumn, last, lastColumn);
    }

    // The column in place of an unsure one, the row kept; or kOff.
    static void Put(std::uint32_t& pixel, int column) {
        if (pixel & kUnsureColumn) {
            pixel = column == kBefore || column == kBeyond
                        ? kOff
                        : (pixel & 0xFFFF) | static_cast<std::uint32_t>(column) << 16;
        }
    }

    int Exact(int step) const {
        const WorldPoint at = trajectory.At(SweepTime(step, sweepStart, finalTime));
        return CellOnAxis(ScreenX(extents, at.x), PlotArea::Left, PlotArea::Right);
    }

    const Trajectory& trajectory;
    int sweepStart;
    int finalTime;
    PlotExtents extents;
};

// A projectile's row at a step of the sweep, worked out as the sweep does it.
int SweepRow(const Trajectory& trajectory, int step, int sweepStart, int finalTime,
             const PlotExtents& e) {
    const WorldPoint at = trajectory.At(SweepTime(step, sweepStart, finalTime));
    return CellOnAxis(ScreenY(e, at.y), PlotArea::Top, PlotArea::Bottom);
}

// Tells the points that draw something new from those that do not. A pixel holds a projectile's
// colour while it is the pixel the projectile drew last and the other has not drawn in it since:
// the sweep draws nothing else between its points.
class NewPixels {
public:
    // Whether a point of projectile K (0 or 1) in `pixel` changes it. Without a branch: which
    // points change a pixel follows no pattern that a processor could guess.
    template <int K> bool Changes(std::uint32_t pixel) {
        std::uint32_t& own = K == 0 ? last[0] : last[1];
        std::uint32_t& other = K == 0 ? last[1] : last[0];
        // The two never hold the same pixel, so the other's is `pixel` only when it changes.
        const bool changes = pixel != own;
        own = pixel;
        other = other == pixel ? kNone : other;
        return changes;
    }

    // The pixel projectile K drew last, if the other has not drawn there since; kNone if not.
    std::uint32_t last[2] = {kNone, kNone};
};

// The pixels of a projectile's flight worked out in single precision, four steps at a time, each
// column and row sure to be the sweep's where it lies far enough inside its pixel and the area.
//
// At its n-th step in flight (n = 0, 1, ...) a projectile's time from launch is d0 + n delta, so
// its screen position in pixels is, on each axis, a polynomial c0 + n (c1 + n c2) (frame.h,
// motion.h). In floats, with e = 2^-24, its coefficients round by e each (the doubles that work
// them out far less) and its two products and two sums by e each, so it errs by at most 5 e T,
// T = |c0| + |c1| n + |c2| n^2, to first order; the sweep's own position errs by at most 2^-45
// of the sum M of the magnitudes of its terms; and the float that the sweep draws lies within
// 2^-12 twips of its double (below 8192), as the thresholds in floats lie of theirs. Where the
// polynomial lies farther than Margin = 2^-21 T + 2^-45 M + 2^-10 twips inside the area and from
// its pixel's edges on an axis, the sweep's point lies in that column or row, inside the area. On
// the extents of a press the margin is under a hundredth of a twip, so the sweep's own
// arithmetic serves about one step in a thousand, and a flight that stays on a pixel's edge, such
// as one straight up at the side of the plot (SweepColumns).
class QuickPixels {
public:
    QuickPixels(const Trajectory& trajectory, int firstStep, int sweepStart, int finalTime,
                const PlotExtents& e) {
        const ProjectileLaunch& launch = trajectory.Launch();
        const double vx = trajectory.Vx();
        const double vy = trajectory.Vy();
        constexpr int kSteps = kLastSweepStep - kFirstSweepStep;
        // SweepTime's numerator at the first step, exact in integers.
        const std::int32_t first = (finalTime - sweepStart) * firstStep +
                                   (kLastSweepStep * sweepStart - kFirstSweepStep * finalTime);
        const double d0 = static_cast<double>(first - launch.LaunchTime * kSteps) / kSteps;
        const double delta = static_cast<double>(finalTime - sweepStart) / kSteps;
        const double x0 = launch.X0;
        const double y0 = launch.Y0;
        // The maps in pixels: frame.h's over the pixel's side.
        constexpr double kSide = kTwipsPerSurfacePixel;
        constexpr double kW = PlotArea::Width;
        constexpr double kH = PlotArea::Height;
        const double offX = detail::OffsetX(e);
        const double spanX = detail::SpanX(e) * kSide;
        const double offY = detail::OffsetY(e);
        const double spanY = detail::SpanY(e) * kSide;
        const double x[3] = {(kW * (vx * d0 + x0) + offX) / spanX, kW * vx * delta / spanX, 0};
        const double y[3] = {(kH * ((vy * d0 + y0) - kHalfGravity * d0 * d0) + offY) / spanY,
                             kH * delta * (vy - kGravity * d0) / spanY,
                             -kHalfGravity * kH * delta * delta / spanY};
        const double n = kLastSweepStep - firstStep;
        // Every time, time from launch and launch time is at most finalTime + launch time.
        const double most = finalTime + launch.LaunchTime;
        const double termsX =
            (kW * (std::abs(vx) * most + std::abs(x0)) + std::abs(offX)) / std::abs(spanX);
        const double termsY =
            (kH * (std::abs(vy) * most + std::abs(y0) + kTwiceGravity * most * most) +
             std::abs(offY)) /
            std::abs(spanY);
        marginX = Margin(x, n, termsX);
        marginY = Margin(y, n, termsY);
        for (int i = 0; i < 3; ++i) {
            cx[i] = Splat(x[i]);
            cy[i] = Splat(y[i]);
        }
        // Far from the origin or on a tiny span, no point is sure; the sweep's arithmetic serves.
        usable = marginX < 0.1 && marginY < 0.1;
    }

    // Writes the quick pixel of each of the first `count` steps in flight, rounded up to a
    // multiple of kLanes, into `out`.
    void Write(std::size_t count, std::uint32_t* out) const {
        if (!usable) {
            std::fill(out, out + count, kUnsure);
            return;
        }
        // In pixels. The bounds of the area but the top are pixels' edges, so a coordinate moved
        // onto one is unsure as one near an edge is; the top needs a test of its own.
        constexpr double kSide = kTwipsPerSurfacePixel;
        const Floats left = Splat(PlotArea::Left / kSide);
        const Floats right = Splat(PlotArea::Right / kSide);
        const Floats top = Splat(PlotArea::Top / kSide + marginY);
        const Floats bottom = Splat(PlotArea::Bottom / kSide);
        const Floats lowX = Splat(marginX);
        const Floats highX = Splat(1 - marginX);
        const Floats lowY = Splat(marginY);
        const Floats highY = Splat(1 - marginY);
        Floats n = {0, 1, 2, 3}; // exact: a flight has fewer than 2^24 steps
        for (std::size_t i = 0; i < count; i += kLanes, n += kLanes) {
            const Floats sx = cx[0] + n * cx[1];
            const Floats sy = cy[0] + n * (cy[1] + n * cy[2]);
            // Within the area, so that each conversion is in range.
            const Floats px = Min(Max(sx, left), right);
            const Floats py = Min(Max(sy, top), bottom);
            // The parts past the pixel's edge are exact.
            const Ints column = __builtin_convertvector(px, Ints);
            const Ints row = __builtin_convertvector(py, Ints);
            const Floats intoColumn = px - __builtin_convertvector(column, Floats);
            const Floats intoRow = py - __builtin_convertvector(row, Floats);
            const Ints sureX = (intoColumn > lowX) & (intoColumn < highX);
            const Ints sureY = (sy > top) & (intoRow > lowY) & (intoRow < highY);
            const Ints pixel = (column << 16 | row) | (~sureX & SplatInt(kUnsureColumn)) |
                               (~sureY & SplatInt(kUnsureRow));
            std::memcpy(out + i, &pixel, sizeof pixel);
        }
    }

private:
    // In pixels, from polynomials and terms in pixels.
    static double Margin(const double (&c)[3], double n, double terms) {
        const double t = std::abs(c[0]) + std::abs(c[1]) * n + std::abs(c[2]) * n * n;
        return std::ldexp(t, -21) + std::ldexp(terms, -45) +
               std::ldexp(1.0, -10) / kTwipsPerSurfacePixel;
    }

    Floats cx[3];
    Floats cy[3];
    double marginX = 0;
    double marginY = 0;
    bool usable = false;
};

} // namespace

KeptFlight::KeptFlight(const SimulationInput& kept, const PlotExtents& extents,
                       const FlightRecord& flight)
    : input(kept)
    , trajectories{Trajectory(kept.Projectile1), Trajectory(kept.Projectile2)}
    , sweepStart(SweepStartTime(kept))
    , mappedAt(extents)
    , points(std::make_unique_for_overwrite<Point[]>(flight.size())) {
    // The points at the press's extents are those of its record: where it drew is where the sweep
    // draws there. Each projectile is recorded at every step from its first to the last.
    std::size_t steps[2] = {0, 0};
    Point* drawn = points.get();
    NewPixels pixels;
    for (const FlightPoint& point : flight) {
        const int k = point.Projectile == 1 ? 0 : 1;
        ++steps[k];
        if (point.Drawn) {
            const std::uint32_t pixel = PixelOf(point.ScreenX, point.ScreenY);
            *drawn = pixel | (k == 0 ? 0 : kSecond);
            const bool changes = k == 0 ? pixels.Changes<0>(pixel) : pixels.Changes<1>(pixel);
            drawn += changes ? 1 : 0;
        }
    }
    count = static_cast<std::size_t>(drawn - points.get());
    for (int k = 0; k < 2; ++k) {
        firstStep[k] = kLastSweepStep + 1 - static_cast<int>(steps[k]);
    }
}

void KeptFlight::Draw(const PlotExtents& extents, DrawingSurface& surface,
                      const TrajectoryColours& colours) {
    if (!SameExtents(extents, mappedAt)) {
        MapPoints(extents);
        mappedAt = extents;
    }
    const Rgb colour[2] = {colours.Projectile1, colours.Projectile2};
    constexpr float kSide = kTwipsPerSurfacePixel;
    for (std::size_t i = 0; i < count; ++i) {
        const Point point = points[i];
        surface.Point(static_cast<float>(point >> 16 & 0x7FFF) * kSide + kSide / 2,
                      static_cast<float>(point & 0xFFFF) * kSide + kSide / 2, colour[point >> 31]);
    }
}

void KeptFlight::MapPoints(const PlotExtents& extents) {
    count = 0;
    const int base = std::min(firstStep[0], firstStep[1]);
    if (base > kLastSweepStep) {
        return;
    }
    // Each projectile's quick pixels, one for each step from `base`, after one for the step
    // before: kNone before it is in flight, and after the last step to the end of a block.
    const auto total = static_cast<std::size_t>(kLastSweepStep + 1 - base);
    constexpr std::size_t room = 1 + kSweepStepCount + 2 * kLanes;
    // On the stack, where it is in the caches: 38 KB.
    std::uint32_t quick[2][room];
    for (int k = 0; k < 2; ++k) {
        const std::size_t before = std::min(total, static_cast<std::size_t>(firstStep[k] - base));
        std::fill(quick[k], quick[k] + 1 + before, kNone);
        if (before < total) {
            QuickPixels(trajectories[k], firstStep[k], sweepStart, input.FinalTime, extents)
                .Write(total - before, quick[k] + 1 + before);
            SweepColumns(trajectories[k], sweepStart, input.FinalTime, extents)
                .Settle(quick[k] + 1 + before, total - before, firstStep[k]);
        }
        std::fill(quick[k] + 1 + total, quick[k] + room, kNone);
    }

    NewPixels pixels;
    Point* drawn = points.get();
    // The i-th quick pixel of projectile K, its column settled, taken as the sweep takes that
    // step, an unsure row worked out as the sweep does it.
    const auto take = [&]<int K>(std::size_t i) {
        std::uint32_t pixel = quick[K][i];
        if (pixel == kNone || pixel == kOff) {
            return;
        }
        if (pixel & kUnsureRow) {
            const int step = base + static_cast<int>(i) - 1;
            const int row = SweepRow(trajectories[K], step, sweepStart, input.FinalTime, extents);
            if (row == kBefore || row == kBeyond) {
                return;
            }
            pixel = (pixel & 0xFFFF0000) | static_cast<std::uint32_t>(row);
        }
        *drawn = pixel | (K == 0 ? 0 : kSecond);
        drawn += pixels.Changes<K>(pixel) ? 1 : 0;
    };
    // Four steps at a time. When every pixel of them is sure, each is drawn, or not, as
    // NewPixels tells, from the pixels of the step before: the last a projectile drew there is
    // its own pixel at that step, unless the other took it at the same step.
    const Ints none = SplatInt(kNone);
    for (std::size_t i = 1; i <= total; i += kLanes) {
        Ints a;
        Ints b;
        std::memcpy(&a, quick[0] + i, sizeof a);
        std::memcpy(&b, quick[1] + i, sizeof b);
        if (Any((a | b) & SplatInt(kUnsure))) [[unlikely]] {
            for (std::size_t j = i; j < i + kLanes; ++j) {
                take.template operator()<0>(j);
                take.template operator()<1>(j);
            }
            continue;
        }
        Ints lastA;
        Ints lastB;
        std::memcpy(&lastA, quick[0] + i - 1, sizeof lastA);
        std::memcpy(&lastB, quick[1] + i - 1, sizeof lastB);
        lastA[0] = static_cast<std::int32_t>(pixels.last[0]);
        lastB[0] = static_cast<std::int32_t>(pixels.last[1]);
        // Projectile 1 draws where it did not draw last or where 2 drew over it at the last step;
        // then 2 where it did not draw last or where 1 has just drawn over it.
        const Ints draw1 = ((a != lastA) | (lastB == lastA)) & (a != none);
        const Ints draw2 = ((b != lastB) | (a == lastB)) & (b != none);
        // The points to draw in the sweep's order: a0 b0 a1 b1 ..., one bit each.
        unsigned order = kInterleaved[LaneBits(draw1)] | kInterleaved[LaneBits(draw2)] << 1;
        if (order != 0) {
            Point lanes[2][kLanes];
            std::memcpy(lanes[0], &a, sizeof a);
            const Ints second = b | SplatInt(kSecond);
            std::memcpy(lanes[1], &second, sizeof second);
            for (; order != 0; order &= order - 1) {
                const int bit = std::countr_zero(order);
                *drawn++ = lanes[bit & 1][bit >> 1];
            }
        }
        pixels.last[0] = b[3] == a[3] ? kNone : static_cast<std::uint32_t>(a[3]);
        pixels.last[1] = static_cast<std::uint32_t>(b[3]);
    }
    count = static_cast<std::size_t>(drawn - points.get());
}

} // namespace quiravel
