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

// A projectile's pixels as KeptFlight works them out: column << 16 | row. kNone stands for no
// pixel: a projectile not in flight yet, or none held (NewPixels); kNoCell for no column or row.
constexpr int kNoCell = 0x7FFF;
constexpr std::uint32_t kNone = 0x7FFF7FFF;
// A column or row that single precision does not tell for sure (AxisPolynomial).
constexpr int kUnsure = -2;

using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Words = std::uint32_t __attribute__((vector_size(16)));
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
Floats Sqrt(Floats a) {
    return reinterpret_cast<Floats>(_mm_sqrt_ps(reinterpret_cast<__m128>(a)));
}
// The lanes of a mask of whole lanes as bits, lane 0 the lowest.
unsigned LaneBits(Ints mask) {
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(mask)));
}
// Lane k holds the sum of lanes 0 to k of v.
Words PrefixSums(Words v) {
    const auto m = reinterpret_cast<__m128i>(v);
    const __m128i once = _mm_add_epi32(m, _mm_slli_si128(m, 4));
    return reinterpret_cast<Words>(_mm_add_epi32(once, _mm_slli_si128(once, 8)));
}
// Every lane holds the last lane of v.
Words LastLane(Words v) {
    return reinterpret_cast<Words>(_mm_shuffle_epi32(reinterpret_cast<__m128i>(v), 0xFF));
}
// Lane k holds lane k - 1 of v, lane 0 the last lane of `before`.
Words AfterLast(Words before, Words v) {
    return reinterpret_cast<Words>(
        _mm_or_si128(_mm_slli_si128(reinterpret_cast<__m128i>(v), 4),
                     _mm_srli_si128(reinterpret_cast<__m128i>(before), 12)));
}
#else
Floats Max(Floats a, Floats b) {
    return a > b ? a : b;
}
Floats Min(Floats a, Floats b) {
    return a < b ? a : b;
}
Floats Sqrt(Floats a) {
    return Floats{std::sqrt(a[0]), std::sqrt(a[1]), std::sqrt(a[2]), std::sqrt(a[3])};
}
unsigned LaneBits(Ints mask) {
    const Ints bits = mask & Ints{1, 2, 4, 8};
    return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]);
}
Words PrefixSums(Words v) {
    return Words{v[0], v[0] + v[1], v[0] + v[1] + v[2], v[0] + v[1] + v[2] + v[3]};
}
Words LastLane(Words v) {
    return Words{v[3], v[3], v[3], v[3]};
}
Words AfterLast(Words before, Words v) {
    return Words{before[3], v[0], v[1], v[2]};
}
#endif

Floats Splat(double v) {
    const auto f = static_cast<float>(v);
    return Floats{f, f, f, f};
}

Words SplatWord(std::uint32_t v) {
    return Words{v, v, v, v};
}

// Whether any lane is not zero.
bool Any(Words v) {
    std::uint64_t halves[2];
    std::memcpy(halves, &v, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The four bits of a lane mask spread to the even bits of a byte.
constexpr std::uint8_t kInterleaved[16] = {0x00, 0x01, 0x04, 0x05, 0x10, 0x11, 0x14, 0x15,
                                           0x40, 0x41, 0x44, 0x45, 0x50, 0x51, 0x54, 0x55};

// One axis of a projectile's flight in pixels: at its n-th step in flight (n = 0, 1, ...) its time
// from launch is d0 + n delta, so its screen coordinate in pixels is a polynomial
// c0 + n (c1 + n c2) (frame.h, motion.h), linear in x and quadratic in y, worked out here in single
// precision.
//
// With e = 2^-24, the coefficients in floats round by e each (the doubles that work them out far
// less) and the two products and two sums of an evaluation by e each, so it errs by at most 5 e T,
// T = |c0| + |c1| n + |c2| n^2, to first order; the sweep's own coordinate errs by at most 2^-45
// of the sum M of the magnitudes of its terms; and the float that the sweep draws lies within
// 2^-12 twips of its double (below 8192), as the thresholds in floats lie of theirs. Where the
// polynomial lies farther than Margin = 2^-21 T + 2^-45 M + 2^-10 twips inside the area and from
// its pixel's edges, the sweep's point lies in that column or row, inside the area. On the
// extents of a press the margin is under a hundredth of a twip.
//
// The polynomial with the coefficients in floats, exact, never turns back on a stretch of steps
// that does not hold its turning point. Where it lies so at the two ends of such a stretch, it
// lies so at every step between, less the same error: the sweep's column or row is the same at
// every step of the stretch. So a flight is worked out by stretches, one for each column or row it
// passes, each proven at its two ends.
class AxisPolynomial {
public:
    // `coefficients` and `terms` (M) in pixels; `n` the most steps in flight; `low` and `high` the
    // area's bounds in pixels.
    AxisPolynomial(const double (&coefficients)[3], double n, double terms, double low, double high)
        : low(static_cast<float>(low))
        , high(static_cast<float>(high)) {
        const double t = std::abs(coefficients[0]) + std::abs(coefficients[1]) * n +
                         std::abs(coefficients[2]) * n * n;
        margin = std::ldexp(t, -21) + std::ldexp(terms, -45) +
                 std::ldexp(1.0, -10) / kTwipsPerSurfacePixel;
        // Far from the origin or on a tiny span, nothing is sure; the sweep's arithmetic serves.
        if (!(margin < 0.1)) {
            margin = 1;
        }
        for (int i = 0; i < 3; ++i) {
            c[i] = static_cast<float>(coefficients[i]);
        }
    }

    // The polynomial at steps n in flight, each a whole number.
    Floats At(Floats n) const { return Splat(c[0]) + n * (Splat(c[1]) + n * Splat(c[2])); }
    float At(int n) const { return At(Splat(n))[0]; }

    // The cells that the polynomial's values `v` are sure to tell, or kUnsure. The bounds of the
    // area on x and the lower one on y are pixels' edges; the top is not.
    Ints Cells(Floats v) const {
        const Floats placed = Min(Max(v, Splat(low)), Splat(high));
        const Ints cell = __builtin_convertvector(placed, Ints);
        const Floats into = placed - __builtin_convertvector(cell, Floats);
        const Ints sure =
            (v > Splat(low + margin)) & (into > Splat(margin)) & (into < Splat(1 - margin));
        return (cell & sure) | (~sure & Ints{kUnsure, kUnsure, kUnsure, kUnsure});
    }
    int Cell(int n) const { return Cells(At(Splat(n)))[0]; }

    // The step at which the polynomial, from step `p`, where it is `from`, in a direction where it
    // does not turn back, first passes each of `edges`, less p + 1, and as a whole number from 0 to
    // `most`.
    Ints Passes(Floats edges, int p, float from, float most) const {
        // From p on: from + u (slope + u c2), the root for u in a form that does not cancel.
        const double slope = static_cast<double>(c[1]) + 2.0 * c[2] * p;
        const Floats h = edges - Splat(from);
        const Floats root = Sqrt(Max(Splat(slope * slope) + Splat(4.0 * c[2]) * h, Splat(0)));
        const Floats u = (h + h) / (Splat(slope) + (slope < 0 ? -root : root));
        return __builtin_convertvector(Min(Max(u, Splat(0)), Splat(most)), Ints);
    }

    // Where the polynomial turns back, as a step (not a whole number); it does not on x.
    double Turn() const { return c[2] == 0 ? -1 : -static_cast<double>(c[1]) / (2.0 * c[2]); }

    float Low() const { return low; }
    float High() const { return high; }

private:
    float c[3];
    double margin = 1;
    float low;
    float high;
};

// The two axes of a projectile's flight in pixels (AxisPolynomial), from its first step in flight.
struct FlightPolynomials {
    FlightPolynomials(const Trajectory& trajectory, int firstStep, int sweepStart, int finalTime,
                      const PlotExtents& e)
        : x(Make(trajectory, firstStep, sweepStart, finalTime, e, true))
        , y(Make(trajectory, firstStep, sweepStart, finalTime, e, false)) {}

    AxisPolynomial x;
    AxisPolynomial y;

private:
    static AxisPolynomial Make(const Trajectory& trajectory, int firstStep, int sweepStart,
                               int finalTime, const PlotExtents& e, bool onX) {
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
        const double n = kLastSweepStep - firstStep;
        // Every time, time from launch and launch time is at most finalTime + launch time.
        const double most = finalTime + launch.LaunchTime;
        // The maps in pixels: frame.h's over the pixel's side.
        constexpr double kSide = kTwipsPerSurfacePixel;
        if (onX) {
            constexpr double kW = PlotArea::Width;
            const double offX = detail::OffsetX(e);
            const double spanX = detail::SpanX(e) * kSide;
            const double c[3] = {(kW * (vx * d0 + x0) + offX) / spanX, kW * vx * delta / spanX, 0};
            const double terms =
                (kW * (std::abs(vx) * most + std::abs(x0)) + std::abs(offX)) / std::abs(spanX);
            return AxisPolynomial(c, n, terms, PlotArea::Left / kSide, PlotArea::Right / kSide);
        }
        constexpr double kH = PlotArea::Height;
        const double offY = detail::OffsetY(e);
        const double spanY = detail::SpanY(e) * kSide;
        const double c[3] = {(kH * ((vy * d0 + y0) - kHalfGravity * d0 * d0) + offY) / spanY,
                             kH * delta * (vy - kGravity * d0) / spanY,
                             -kHalfGravity * kH * delta * delta / spanY};
        const double terms =
            (kH * (std::abs(vy) * most + std::abs(y0) + kTwiceGravity * most * most) +
             std::abs(offY)) /
            std::abs(spanY);
        return AxisPolynomial(c, n, terms, PlotArea::Top / kSide, PlotArea::Bottom / kSide);
    }
};

// One axis of a projectile's pixels, step by step, as the changes of the pixel from one step to
// the next: Set(n, cell) from its n-th step in flight on, added into the half of the change that
// is the axis's. Calls come in the order of their steps.
class CellChanges {
public:
    CellChanges(std::uint32_t* changes, int shift)
        : changes(changes)
        , shift(shift) {}

    void Set(int n, int cell) {
        off |= cell == kBefore || cell == kBeyond;
        End(n, cell);
    }
    // No cell from the n-th step in flight on: the flight is over.
    void End(int n, int cell = kNoCell) {
        changes[n] += static_cast<std::uint32_t>(cell - current) << shift;
        current = cell;
    }

    // Whether the sweep draws no point at a step: the flight leaves the area there.
    bool off = false;

private:
    std::uint32_t* changes;
    int shift;
    int current = kNoCell;
};

// The sweep's own columns or rows of a projectile, at its n-th step in flight.
class SweepCells {
public:
    SweepCells(const Trajectory& trajectory, int firstStep, int sweepStart, int finalTime,
               const PlotExtents& e)
        : trajectory(trajectory)
        , firstStep(firstStep)
        , sweepStart(sweepStart)
        , finalTime(finalTime)
        , extents(e) {}

    int Column(int n) const {
        return CellOnAxis(ScreenX(extents, At(n).x), PlotArea::Left, PlotArea::Right);
    }
    int Row(int n) const {
        return CellOnAxis(ScreenY(extents, At(n).y), PlotArea::Top, PlotArea::Bottom);
    }

    // Sets the columns of the steps from `first` to `last` in flight. The horizontal position, the
    // product of a time, a sum and the map's products, sums and quotient, each rounded, never
    // decreases or never increases from step to step, as each of those operations keeps the order
    // of its operand; so does the column. Where two steps have the same column, so have those
    // between: the steps are halved until the two ends of each part are in the same column.
    void SetColumns(int first, int last, CellChanges& changes) const {
        const int column = Column(first);
        Columns(first, column, last, first == last ? column : Column(last), changes);
    }

    // Sets the rows of the steps from `first` to `last` in flight, one by one, those that `rows`
    // is not sure of worked out as the sweep does it.
    void SetRows(int first, int last, const AxisPolynomial& rows, CellChanges& changes) const {
        for (int n = first; n <= last; ++n) {
            const int sure = rows.Cell(n);
            changes.Set(n, sure == kUnsure ? Row(n) : sure);
        }
    }

private:
    WorldPoint At(int n) const {
        return trajectory.At(SweepTime(firstStep + n, sweepStart, finalTime));
    }

    void Columns(int first, int column, int last, int lastColumn, CellChanges& changes) const {
        if (column == lastColumn || last - first <= 1) {
            changes.Set(first, column);
            if (column != lastColumn) {
                changes.Set(last, lastColumn);
            }
            return;
        }
        const int middle = first + (last - first) / 2;
        const int middleColumn = Column(middle);
        Columns(first, column, middle, middleColumn, changes);
        Columns(middle, middleColumn, last, lastColumn, changes);
    }

    const Trajectory& trajectory;
    int firstStep;
    int sweepStart;
    int finalTime;
    PlotExtents extents;
};

// Sets the cells of the steps from `first`, in `firstCell`, to `last`, in `lastCell`, one of them
// kUnsure or the two apart. An end that is unsure, as where a flight passes exactly through a
// pixel's corner or edge, is worked out as `unsure` tells, and the steps between proven at their
// ends if they can be.
template <class Unsure>
void SetUnsureStretch(const AxisPolynomial& axis, int first, int firstCell, int last, int lastCell,
                      CellChanges& changes, Unsure& unsure) {
    if (firstCell == kUnsure) {
        unsure(first, first);
        if (first == last) {
            return;
        }
        ++first;
        firstCell = axis.Cell(first);
    }
    const bool lastUnsure = lastCell == kUnsure;
    if (lastUnsure) {
        if (first == last) {
            unsure(last, last);
            return;
        }
        --last;
        lastCell = axis.Cell(last);
    }
    if (firstCell != kUnsure && firstCell == lastCell) {
        changes.Set(first, firstCell);
    } else {
        unsure(first, last);
    }
    if (lastUnsure) {
        unsure(last + 1, last + 1);
    }
}

// Sets the cells of the steps from `p` to `q` in flight on one axis, where its polynomial does not
// turn back: a stretch for each cell it passes, from the steps at which it passes each edge
// between, each stretch proven at its two ends (AxisPolynomial); a stretch that is not, as
// `unsure(first, last)` works it out.
template <class Unsure>
void SetStretches(const AxisPolynomial& axis, int p, int q, CellChanges& changes, Unsure&& unsure) {
    const float from = axis.At(p);
    const float to = axis.At(q);
    // The edges between, inside the area.
    const float low = std::max(std::min(from, to), axis.Low());
    const float high = std::min(std::max(from, to), axis.High());
    const int firstEdge = static_cast<int>(low) + 1;
    const int count = high >= low ? static_cast<int>(high) - firstEdge + 1 : 0;
    constexpr int kMostEdges = 336; // more than the area's pixels on either axis
    std::int32_t passes[kMostEdges + kLanes];
    std::int32_t before[kMostEdges + kLanes];
    std::int32_t after[kMostEdges + kLanes];
    const bool rising = to > from;
    const auto most = static_cast<float>(q - p);
    for (int j = 0; j < count; j += kLanes) {
        const Floats lane = Floats{0, 1, 2, 3} + static_cast<float>(j);
        const Floats edges = rising ? Splat(firstEdge) + lane : Splat(firstEdge + count - 1) - lane;
        const Ints at = axis.Passes(edges, p, from, most) + (p + 1);
        const Ints cellsBefore = axis.Cells(axis.At(__builtin_convertvector(at - 1, Floats)));
        const Ints cellsAfter = axis.Cells(axis.At(__builtin_convertvector(at, Floats)));
        std::memcpy(passes + j, &at, sizeof at);
        std::memcpy(before + j, &cellsBefore, sizeof cellsBefore);
        std::memcpy(after + j, &cellsAfter, sizeof cellsAfter);
    }
    int start = p;
    int startCell = axis.Cells(Splat(from))[0];
    const int lastCell = axis.Cells(Splat(to))[0];
    for (int j = 0; j <= count; ++j) {
        const int next = j < count ? passes[j] : q + 1;
        if (next <= start) {
            continue; // no step in the cell, or none where the estimate came short
        }
        const int endCell = j < count ? before[j] : lastCell;
        if (startCell != kUnsure && startCell == endCell) {
            changes.Set(start, startCell);
        } else {
            SetUnsureStretch(axis, start, startCell, next - 1, endCell, changes, unsure);
        }
        start = next;
        startCell = j < count ? after[j] : kUnsure;
    }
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
    // Each projectile's pixel at each step from `base`, after a place for the step before, as the
    // change from the step before, from kNone before it is in flight to kNone after the last.
    const int total = kLastSweepStep + 1 - base;
    const int blocks = (total + kLanes - 1) / kLanes;
    constexpr std::size_t room = 1 + kSweepStepCount + 2 * kLanes;
    // On the stack, where it is in the caches: 38 KB.
    std::uint32_t pixels[2][room];
    bool off = false;
    for (int k = 0; k < 2; ++k) {
        std::fill(pixels[k], pixels[k] + 1 + blocks * kLanes + 1, 0);
        if (firstStep[k] > kLastSweepStep) {
            continue;
        }
        const int last = kLastSweepStep - firstStep[k];
        std::uint32_t* const first = pixels[k] + 1 + (firstStep[k] - base);
        const FlightPolynomials flight(trajectories[k], firstStep[k], sweepStart, input.FinalTime,
                                       extents);
        const SweepCells sweep(trajectories[k], firstStep[k], sweepStart, input.FinalTime, extents);
        CellChanges columns(first, 16);
        SetStretches(flight.x, 0, last, columns,
                     [&](int from, int to) { sweep.SetColumns(from, to, columns); });
        // The rows on each side of the turning point, and the two steps nearest it on their own.
        CellChanges rows(first, 0);
        const int turn =
            static_cast<int>(std::floor(std::clamp(flight.y.Turn(), -4.0, last + 4.0)));
        const auto setRows = [&](int from, int to) {
            if (from <= to) {
                SetStretches(flight.y, from, to, rows,
                             [&](int a, int b) { sweep.SetRows(a, b, flight.y, rows); });
            }
        };
        setRows(0, std::min(last, turn - 1));
        for (int n = std::max(0, turn); n <= std::min(last, turn + 1); ++n) {
            setRows(n, n);
        }
        setRows(std::max(0, turn + 2), last);
        columns.End(last + 1);
        rows.End(last + 1);
        off |= columns.off || rows.off;
    }
    if (off) {
        MapPointByPoint(extents);
        return;
    }

    // Four steps at a time, each projectile's pixels summed from their changes, and from them and
    // those of the step before, which points draw, as NewPixels tells: the last a projectile drew
    // is its own pixel at the step before, unless the other took it at that step. A bit for each
    // point, in the sweep's order (a0 b0 a1 b1 ...), eight steps to a word.
    constexpr std::size_t kBlocksPerWord = 64 / (2 * kLanes);
    std::uint8_t draws[(room / kLanes + kBlocksPerWord) / kBlocksPerWord * kBlocksPerWord];
    const Words none = SplatWord(kNone);
    Words lastA = none;
    Words lastB = none;
    for (int block = 0; block < blocks; ++block) {
        const int i = 1 + block * kLanes;
        Words a;
        Words b;
        std::memcpy(&a, pixels[0] + i, sizeof a);
        std::memcpy(&b, pixels[1] + i, sizeof b);
        // Neither changes pixel, and they do not share one: nothing is drawn, and the pixels, which
        // are only read where a point is, can stay unsummed.
        if (!Any(a | b) && lastA[3] != lastB[3]) {
            draws[block] = 0;
            continue;
        }
        a = PrefixSums(a) + LastLane(lastA);
        b = PrefixSums(b) + LastLane(lastB);
        const Words beforeA = AfterLast(lastA, a);
        const Words beforeB = AfterLast(lastB, b);
        // Projectile 1 draws where it did not draw last or where 2 drew over it at the last step;
        // then 2 where it did not draw last or where 1 has just drawn over it.
        const Ints draw1 = ((a != beforeA) | (beforeB == beforeA)) & (a != none);
        const Ints draw2 = ((b != beforeB) | (a == beforeB)) & (b != none);
        draws[block] = static_cast<std::uint8_t>(kInterleaved[LaneBits(draw1)] |
                                                 kInterleaved[LaneBits(draw2)] << 1);
        const Words second = b | SplatWord(kSecond);
        std::memcpy(pixels[0] + i, &a, sizeof a);
        std::memcpy(pixels[1] + i, &second, sizeof second);
        lastA = a;
        lastB = b;
    }
    const std::size_t words =
        (static_cast<std::size_t>(blocks) + kBlocksPerWord - 1) / kBlocksPerWord;
    std::fill(draws + blocks, draws + words * kBlocksPerWord, 0);
    Point* drawn = points.get();
    for (std::size_t word = 0; word < words; ++word) {
        std::uint64_t bits;
        std::memcpy(&bits, draws + word * kBlocksPerWord, sizeof bits);
        for (; bits != 0; bits &= bits - 1) {
            const std::size_t bit = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            *drawn++ = pixels[bit & 1][1 + (bit >> 1)];
        }
    }
    count = static_cast<std::size_t>(drawn - points.get());
}

void KeptFlight::MapPointByPoint(const PlotExtents& extents) {
    NewPixels pixels;
    Point* drawn = points.get();
    const SweepCells sweep[2] = {
        {trajectories[0], firstStep[0], sweepStart, input.FinalTime, extents},
        {trajectories[1], firstStep[1], sweepStart, input.FinalTime, extents}};
    const auto take = [&]<int K>(int step) {
        if (step < firstStep[K]) {
            return;
        }
        const int column = sweep[K].Column(step - firstStep[K]);
        const int row = sweep[K].Row(step - firstStep[K]);
        if (column == kBefore || column == kBeyond || row == kBefore || row == kBeyond) {
            return;
        }
        const auto pixel =
            static_cast<std::uint32_t>(column) << 16 | static_cast<std::uint32_t>(row);
        *drawn = pixel | (K == 0 ? 0 : kSecond);
        drawn += pixels.Changes<K>(pixel) ? 1 : 0;
    };
    for (int step = std::min(firstStep[0], firstStep[1]); step <= kLastSweepStep; ++step) {
        take.template operator()<0>(step);
        take.template operator()<1>(step);
    }
    count = static_cast<std::size_t>(drawn - points.get());
}

} // namespace quiravel
