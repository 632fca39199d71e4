#include "model/kept_flight.h"

#include "model/frame.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace quiravel {

namespace {

constexpr std::uint32_t kNoPixel = UINT32_MAX;

bool SameExtents(const PlotExtents& a, const PlotExtents& b) {
    const auto same = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    return same(a.XMin, b.XMin) && same(a.XMax, b.XMax) && same(a.YMin, b.YMin) &&
           same(a.YMax, b.YMax);
}

// The pixel of the surface that a point in the plot area falls in, as one number. Its coordinates
// are positive there, so truncation is the floor.
std::uint32_t PixelOf(float x, float y) {
    constexpr auto kSide = static_cast<std::uint32_t>(kTwipsPerSurfacePixel);
    return (static_cast<std::uint32_t>(x) / kSide) << 16 | (static_cast<std::uint32_t>(y) / kSide);
}

// Tells the points that draw something new from those that do not. A pixel holds a projectile's
// colour while it is the pixel the projectile drew last and the other has not drawn in it since:
// the sweep draws nothing else between its points.
class NewPixels {
public:
    // Whether a point of projectile K (0 or 1) in `pixel` changes it. Without a branch: which
    // points change a pixel follows no pattern that a processor could guess.
    template <int K> bool Changes(std::uint32_t pixel) {
        std::uint32_t& own = K == 0 ? last1 : last2;
        std::uint32_t& other = K == 0 ? last2 : last1;
        // The two never hold the same pixel, so the other's is `pixel` only when it changes.
        const bool changes = pixel != own;
        own = pixel;
        other = other == pixel ? kNoPixel : other;
        return changes;
    }

private:
    std::uint32_t last1 = kNoPixel;
    std::uint32_t last2 = kNoPixel;
};

// Calls visit.template operator()<K>(i) for each entry i of a sweep's record or positions, K its
// projectile (0 or 1): `alone` entries of `earlier` first, then pairs, projectile 1 first.
template <class Visit>
void InSweepOrder(std::size_t size, std::size_t alone, int earlier, Visit&& visit) {
    for (std::size_t i = 0; i < alone; ++i) {
        if (earlier == 0) {
            visit.template operator()<0>(i);
        } else {
            visit.template operator()<1>(i);
        }
    }
    for (std::size_t i = alone; i + 1 < size; i += 2) {
        visit.template operator()<0>(i);
        visit.template operator()<1>(i + 1);
    }
}

// Where a position of a track lands at some extents: `key`, its pixel of the surface or the side
// of the plot area it falls off on (Coded), and, when it is drawn, where (x, y).
struct Spot {
    std::uint32_t key;
    float x;
    float y;
};

// A coordinate's part of a key: 0 when PlaceInPlotArea rejects it below its bounds, kAbove when
// above (or it is not a number), else 1 + the pixel of the coordinate it is drawn at. It never
// decreases as the mapped coordinate grows.
constexpr std::uint32_t kAbove = 0xFFFF;

std::uint32_t Coded(double mapped, double placed, float drawn, double low) {
    if (!(std::abs(mapped - placed) <= kEdgeTolerance)) {
        return mapped < low ? 0 : kAbove;
    }
    return static_cast<std::uint32_t>(drawn) / static_cast<std::uint32_t>(kTwipsPerSurfacePixel) +
           1;
}

bool Drawn(std::uint32_t key) {
    const std::uint32_t x = key >> 16;
    const std::uint32_t y = key & 0xFFFF;
    return x != 0 && x != kAbove && y != 0 && y != kAbove;
}

// ScreenMap and PlaceInPlotArea on one position, to the bit: a drawn point is at the clamped
// coordinates, which are the mapped ones inside the area.
[[gnu::always_inline]] inline Spot Locate(const ScreenMap& map, const WorldPoint& at) {
    const DoublePair screen = map(DoublePair{at.x, at.y});
    const double x = std::clamp(screen[0], PlotArea::Left, PlotArea::Right);
    const double y = std::clamp(screen[1], PlotArea::Top, PlotArea::Bottom);
    const auto sx = static_cast<float>(x);
    const auto sy = static_cast<float>(y);
    return {Coded(screen[0], x, sx, PlotArea::Left) << 16 | Coded(screen[1], y, sy, PlotArea::Top),
            sx, sy};
}

// Finds, position by position, the ends of the longest stretches of a track, one after the other,
// in which x and y each keep to one direction (never decreasing or never increasing). A position
// that is not finite stands alone.
class Stretches {
public:
    explicit Stretches(std::vector<std::uint32_t>& ends)
        : ends(ends) {}

    void Add(const WorldPoint& p) {
        // x - x is 0 exactly when x is finite.
        const bool finite = p.x - p.x == 0 && p.y - p.y == 0;
        const int sx = (p.x > last.x) - (p.x < last.x);
        const int sy = (p.y > last.y) - (p.y < last.y);
        if (n > 0 && (!finite || !lastFinite || sx * dx < 0 || sy * dy < 0)) [[unlikely]] {
            ends.push_back(n);
            dx = 0;
            dy = 0;
        } else if (n > 0) {
            dx = sx != 0 ? sx : dx;
            dy = sy != 0 ? sy : dy;
        }
        last = p;
        lastFinite = finite;
        ++n;
    }
    void Finish() {
        if (n > 0) {
            ends.push_back(n);
        }
    }

private:
    std::vector<std::uint32_t>& ends;
    WorldPoint last;
    bool lastFinite = true;
    int dx = 0; // +1, -1, or 0 while the stretch has not moved along x
    int dy = 0;
    std::uint32_t n = 0;
};

// One coordinate of ScreenMap, as it maps it, for two positions at once; and the coordinate's part
// of a key (Coded).
struct AxisMap {
    double scale;
    double offset;
    double span;
    double low; // the plot area's bounds along it
    double high;

    DoublePair operator()(double a, double b) const {
        return detail::MapToScreen(DoublePair{a, b}, DoublePair{scale, scale},
                                   DoublePair{offset, offset}, DoublePair{span, span});
    }
    double operator()(double a) const { return (*this)(a, a)[0]; }
    std::uint32_t Code(double mapped) const {
        const double placed = std::clamp(mapped, low, high);
        return Coded(mapped, placed, static_cast<float>(placed), low);
    }
};

// A position of a track where a coordinate's code (or a key) differs from the one before, or
// where a stretch starts, and the code from there on.
struct Change {
    std::uint32_t at;
    std::uint32_t code;
};

template <int A> double Coordinate(const WorldPoint& p) {
    return A == 0 ? p.x : p.y;
}

// Appends the changes of coordinate A's code over the stretch [s, e) of a track, the first at s,
// by mapping every position.
template <int A>
void EveryChangeOf(const std::vector<WorldPoint>& track, std::uint32_t s, std::uint32_t e,
                   const AxisMap& map, std::vector<Change>& changes) {
    changes.push_back({s, map.Code(map(Coordinate<A>(track[s])))});
    for (std::uint32_t i = s + 1; i < e; ++i) {
        const std::uint32_t code = map.Code(map(Coordinate<A>(track[i])));
        if (code != changes.back().code) {
            changes.push_back({i, code});
        }
    }
}

// The same, mapping a few positions. Along the stretch coordinate A's code never decreases or
// never increases, so it passes each bound between two codes once, at most, and is constant
// between two positions with one code. Its mapped value is, but for rounding, a quadratic of the
// position's number (the coordinate is one of the time, the time and the map are linear), fitted
// through the stretch's ends and middle: where the quadratic reaches a bound is where the code is
// guessed to pass it, and where the code before that position is on one side of the bound and at
// it on the other, it does. When a guess is wrong, every position is mapped.
// A pixel's bound b is passed by a mapped value from b less half a float's step there, which the
// narrowing rounds up to b.
constexpr double kBelowBound = 1 - 0x1p-24;

template <int A>
void ChangesOf(const std::vector<WorldPoint>& track, std::uint32_t s, std::uint32_t e,
               const AxisMap& map, std::vector<Change>& changes) {
    const std::uint32_t last = e - 1 - s; // from s
    const auto at = [&](std::uint32_t i) {
        return Coordinate<A>(track[i]);
    };
    const std::uint32_t middle = last / 2;
    const DoublePair ends = map(at(s), at(e - 1));
    const double v0 = ends[0];
    const double vm = map(at(s + middle));
    const double vl = ends[1];
    const std::uint32_t c0 = map.Code(v0);
    const std::uint32_t cl = map.Code(vl);
    if (c0 == cl) {
        changes.push_back({s, c0});
        return;
    }
    if (middle == 0 || !std::isfinite(v0) || !std::isfinite(vm) || !std::isfinite(vl)) {
        EveryChangeOf<A>(track, s, e, map, changes);
        return;
    }
    // v0 + beta * u + gamma * u * u at s + u.
    const double m = middle;
    const double l = last;
    const double gamma = ((vl - v0) / l - (vm - v0) / m) / (l - m);
    const double beta = (vm - v0) / m - gamma * m;
    // The codes in order are 0, lowest to highest pixel's, kAbove; bound n lies between the n-th
    // and the next, each at the value where the code would pass it.
    const std::uint32_t lowest = map.Code(map.low);
    const std::uint32_t highest = map.Code(map.high);
    const auto ordinal = [&](std::uint32_t code) {
        return code == 0 ? 0 : code == kAbove ? highest - lowest + 2 : code - lowest + 1;
    };
    const auto codeOf = [&](std::uint32_t n) {
        return n == 0 ? 0 : n == highest - lowest + 2 ? kAbove : lowest + n - 1;
    };
    const bool up = cl > c0;
    const std::uint32_t first = ordinal(up ? c0 : cl);
    const std::uint32_t past = ordinal(up ? cl : c0); // the bounds first to past - 1
    // Room for a change at each bound: written in place, then cut to those there are.
    const std::size_t start = changes.size();
    changes.resize(start + 1 + (past - first));
    Change* out = changes.data() + start;
    *out = {s, c0};
    // Where the quadratic is a line to a hundredth of a step over the stretch, its root is
    // worked out as the line's. (Then beta is not 0, else gamma is not: the codes at the ends
    // differ.)
    const bool line = std::abs(gamma) * l * l <= 0.01 * std::abs(beta);
    const double slope = line ? -1 / beta : 0;
    const double half = line ? 0 : 0.5 / gamma;
    for (std::uint32_t k = 0; k < past - first; ++k) {
        const std::uint32_t n = up ? first + k : past - 1 - k;
        const std::uint32_t below = codeOf(n);
        const std::uint32_t above = codeOf(n + 1);
        const double bound = n == 0            ? map.low - kEdgeTolerance
                             : above == kAbove ? map.high + kEdgeTolerance
                                               : kTwipsPerSurfacePixel * below * kBelowBound;
        // The root of gamma u^2 + beta u + (v0 - bound) between 0 and last. Off the line, beta
        // is below a hundred last^2 gamma, so the rounding of the textbook formula moves it by
        // less than a millionth of a step.
        const double c = v0 - bound;
        double u = c * slope;
        if (!line) {
            const double root = std::sqrt(std::max(0.0, beta * beta - 4 * gamma * c));
            const double plus = (root - beta) * half;
            u = plus >= -1 && plus <= l + 1 ? plus : (-root - beta) * half;
        }
        const double ceiling = std::ceil(u);
        std::uint32_t i = !(ceiling >= 1) ? s + 1
                          : ceiling >= l  ? e - 1
                                          : s + static_cast<std::uint32_t>(ceiling);
        const DoublePair pair = map(at(i - 1), at(i));
        std::uint32_t after = map.Code(pair[1]);
        // Whether a code has passed bound n, going from c0 to cl.
        const auto passed = [&](std::uint32_t code) {
            return up ? code >= above : code <= below;
        };
        if (passed(map.Code(pair[0])) || !passed(after)) {
            // Put right, a position at a time: s has not passed, e - 1 has.
            const auto code = [&](std::uint32_t j) {
                return map.Code(map(at(j)));
            };
            while (i - 1 > s && passed(code(i - 1))) {
                --i;
            }
            while (!passed(after = code(i))) {
                ++i;
            }
        }
        out += out->at == i ? 0 : 1;
        *out = {i, after};
    }
    changes.resize(static_cast<std::size_t>(out + 1 - changes.data()));
}

// Appends the changes of a track's key (both coordinates' codes, Locate's key), in order, at the
// steps of the sweep, the track starting at step `from`: at each stretch's start and wherever
// either code changes, after a change to key 0 (drawn nowhere) at step 0 when `from` is later.
// Without `monotonic` at every position.
void KeyChanges(const std::vector<WorldPoint>& track, const std::vector<std::uint32_t>& ends,
                const ScreenMap& map, const AxisMap (&axes)[2], bool monotonic, std::uint32_t from,
                std::vector<Change>& keys) {
    if (from > 0) {
        keys.push_back({0, 0});
    }
    if (!monotonic) {
        for (std::uint32_t i = 0; i < track.size(); ++i) {
            keys.push_back({from + i, Locate(map, track[i]).key});
        }
        return;
    }
    std::vector<Change> x;
    std::vector<Change> y;
    std::uint32_t s = 0;
    for (const std::uint32_t e : ends) {
        x.clear();
        y.clear();
        ChangesOf<0>(track, s, e, axes[0], x);
        ChangesOf<1>(track, s, e, axes[1], y);
        x.push_back({e, 0});
        y.push_back({e, 0});
        const std::size_t before = keys.size();
        keys.resize(before + x.size() + y.size());
        Change* out = keys.data() + before;
        const Change* nx = x.data();
        const Change* ny = y.data();
        std::uint32_t at = s;
        while (at < e) {
            *out++ = {from + at, nx->code << 16 | ny->code};
            at = std::min(nx[1].at, ny[1].at);
            nx += nx[1].at == at ? 1 : 0;
            ny += ny[1].at == at ? 1 : 0;
        }
        keys.resize(static_cast<std::size_t>(out - keys.data()));
        s = e;
    }
}

} // namespace

KeptFlight::KeptFlight(const SimulationInput& kept, const PlotExtents& extents,
                       const FlightRecord& flight)
    : input(kept)
    , mappedAt(extents)
    , points(std::make_unique_for_overwrite<Point[]>(flight.size())) {
    // In the sweep's order, the first entry of the other projectile is the second of the first
    // step with both in flight, or its first when that step's first is projectile 1's.
    if (!flight.empty()) {
        const std::uint8_t first = flight.front().Projectile;
        const auto other =
            std::find_if(flight.begin(), flight.end(),
                         [first](const FlightPoint& p) { return p.Projectile != first; });
        alone = static_cast<std::size_t>(other - flight.begin());
        alone -= (first == 1 && other != flight.end()) ? 1 : 0;
        earlier = first == 1 ? 0 : 1;
    }
    const std::size_t both = (flight.size() - alone) / 2;
    track[earlier].resize(alone + both);
    track[1 - earlier].resize(both);
    // The points at the press's extents are those of its record: where it drew is where the map
    // puts its positions there.
    WorldPoint* at[2] = {track[0].data(), track[1].data()};
    Point* drawn = points.get();
    NewPixels pixels;
    InSweepOrder(flight.size(), alone, earlier, [&]<int K>(std::size_t i) {
        const FlightPoint& point = flight[i];
        *at[K]++ = point.World;
        if (point.Drawn) {
            *drawn = {point.ScreenX, point.ScreenY, static_cast<std::uint8_t>(K)};
            drawn += pixels.Changes<K>(PixelOf(point.ScreenX, point.ScreenY)) ? 1 : 0;
        }
    });
    count = static_cast<std::size_t>(drawn - points.get());
}

void KeptFlight::Draw(const PlotExtents& extents, DrawingSurface& surface,
                      const TrajectoryColours& colours) {
    if (!SameExtents(extents, mappedAt)) {
        MapPoints(extents);
        mappedAt = extents;
    }
    const Rgb colour[2] = {colours.Projectile1, colours.Projectile2};
    for (std::size_t i = 0; i < count; ++i) {
        surface.Point(points[i].x, points[i].y, colour[points[i].projectile]);
    }
}

// Each track goes into runs of positions that land alike (KeyChanges), and the sweep's order is
// then followed from one run's end to the next: within a stretch of steps in which neither
// projectile changes run, only the first step can draw, unless both are in the same pixel, where
// each point covers the other's. The points drawn are mapped last, all alike.
void KeptFlight::MapPoints(const PlotExtents& extents) {
    if (!stretched) {
        for (int k = 0; k < 2; ++k) {
            Stretches stretches(stretchEnds[k]);
            for (const WorldPoint& p : track[k]) {
                stretches.Add(p);
            }
            stretches.Finish();
        }
        stretched = true;
    }
    const ScreenMap map(extents);
    // The map keeps to one direction in each coordinate as long as its terms are finite.
    const bool monotonic =
        std::isfinite(detail::OffsetX(extents)) && std::isfinite(detail::SpanX(extents)) &&
        std::isfinite(detail::OffsetY(extents)) && std::isfinite(detail::SpanY(extents));
    const AxisMap axes[2] = {{PlotArea::Width, detail::OffsetX(extents), detail::SpanX(extents),
                              PlotArea::Left, PlotArea::Right},
                             {PlotArea::Height, detail::OffsetY(extents), detail::SpanY(extents),
                              PlotArea::Top, PlotArea::Bottom}};
    // The step of the sweep each track starts at.
    std::uint32_t from[2] = {static_cast<std::uint32_t>(alone), static_cast<std::uint32_t>(alone)};
    from[earlier] = 0;
    const auto steps = static_cast<std::uint32_t>(track[earlier].size());
    std::vector<Change> runs[2];
    for (int k = 0; k < 2; ++k) {
        KeyChanges(track[k], stretchEnds[k], map, axes, monotonic, from[k], runs[k]);
        runs[k].push_back({steps, 0});
    }
    // Each point drawn, as its projectile and its position in its track, before it is mapped.
    std::vector<std::uint32_t> drawn(track[0].size() + track[1].size());
    std::uint32_t* next = drawn.data();
    NewPixels pixels;
    const auto visit = [&]<int K>(std::uint32_t step, std::uint32_t key) {
        if (Drawn(key) && pixels.Changes<K>(key)) {
            *next++ = static_cast<std::uint32_t>(K) << 31 | (step - from[K]);
        }
    };
    const Change* run[2] = {runs[0].data(), runs[1].data()};
    for (std::uint32_t step = 0; step < steps;) {
        const std::uint32_t key0 = run[0]->code;
        const std::uint32_t key1 = run[1]->code;
        const std::uint32_t end = std::min(run[0][1].at, run[1][1].at);
        visit.template operator()<0>(step, key0);
        visit.template operator()<1>(step, key1);
        if (key0 == key1 && Drawn(key0)) [[unlikely]] {
            for (std::uint32_t s = step + 1; s < end; ++s) {
                visit.template operator()<0>(s, key0);
                visit.template operator()<1>(s, key1);
            }
        }
        run[0] += run[0][1].at == end ? 1 : 0;
        run[1] += run[1][1].at == end ? 1 : 0;
        step = end;
    }
    count = static_cast<std::size_t>(next - drawn.data());
    for (std::size_t n = 0; n < count; ++n) {
        const std::uint32_t k = drawn[n] >> 31;
        const Spot spot = Locate(map, track[k][drawn[n] & 0x7FFFFFFF]);
        points[n] = {spot.x, spot.y, static_cast<std::uint8_t>(k)};
    }
}

} // namespace quiravel
