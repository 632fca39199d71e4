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

// Whether b after a keeps to `direction` (+1 never decreasing, -1 never increasing, 0 not known
// yet), which it then takes on.
bool Keeps(double a, double b, int& direction) {
    if (b > a) {
        direction = direction < 0 ? 2 : 1;
    } else if (b < a) {
        direction = direction > 0 ? 2 : -1;
    }
    return direction != 2;
}

// The ends of the longest stretches, one after the other, in which x and y each keep to one
// direction. A position that is not finite stands alone.
std::vector<std::uint32_t> StretchEnds(const std::vector<WorldPoint>& track) {
    const auto finite = [](const WorldPoint& p) {
        return std::isfinite(p.x) && std::isfinite(p.y);
    };
    std::vector<std::uint32_t> ends;
    std::size_t i = 0;
    while (i < track.size()) {
        std::size_t j = i + 1;
        if (finite(track[i])) {
            int dx = 0;
            int dy = 0;
            while (j < track.size() && finite(track[j]) && Keeps(track[j - 1].x, track[j].x, dx) &&
                   Keeps(track[j - 1].y, track[j].y, dy)) {
                ++j;
            }
        }
        ends.push_back(static_cast<std::uint32_t>(j));
        i = j;
    }
    return ends;
}

// From its first position on, a run of positions of a track that land alike.
struct Run {
    std::uint32_t start;
    Spot spot; // of the first
};

// Where a coordinate's part of the key changes next, guessed from the last four positions it
// changed at (each the first after a crossing, which lies up to one step before it): on the line
// through them, one crossing further.
class NextChange {
public:
    // UINT32_MAX until it has changed twice.
    std::uint32_t Guess() const {
        if (known < 2) {
            return UINT32_MAX;
        }
        const std::uint32_t n = known < kKept ? known : kKept;
        const std::uint32_t oldest = at[(known - n) % kKept];
        const double period = static_cast<double>(at[(known - 1) % kKept] - oldest) / (n - 1);
        double phase = 0;
        for (std::uint32_t j = 0; j < n; ++j) {
            phase += static_cast<double>(at[(known - n + j) % kKept] - oldest) - period * j;
        }
        return oldest + static_cast<std::uint32_t>(std::ceil(phase / n - 0.5 + period * n));
    }
    void Changed(std::uint32_t i) { at[known++ % kKept] = i; }

private:
    static constexpr std::uint32_t kKept = 4;
    std::uint32_t at[kKept] = {};
    std::uint32_t known = 0;
};

// The runs of a track, in order. Within a stretch the map, the clamp and the pixel all keep to one
// direction in each coordinate, so two positions with one key hold it all the way between them:
// a run is found by mapping a few of its positions, its end guessed from where each coordinate
// changed pixel before and then searched for. Without `monotonic` every position is mapped.
std::vector<Run> RunsOf(const std::vector<WorldPoint>& track,
                        const std::vector<std::uint32_t>& ends, const ScreenMap& map,
                        bool monotonic) {
    std::vector<Run> runs;
    if (!monotonic) {
        for (std::uint32_t i = 0; i < track.size(); ++i) {
            runs.push_back({i, Locate(map, track[i])});
        }
        return runs;
    }
    std::uint32_t last = UINT32_MAX; // the position mapped last, into `lastSpot`
    Spot lastSpot{};
    const auto spotAt = [&](std::uint32_t i) {
        if (i != last) {
            last = i;
            lastSpot = Locate(map, track[i]);
        }
        return lastSpot;
    };
    std::uint32_t length = 1;
    std::uint32_t a = 0;
    for (const std::uint32_t e : ends) {
        NextChange changeX;
        NextChange changeY;
        while (a < e) {
            const Spot spot = spotAt(a);
            runs.push_back({a, spot});
            const auto same = [&](std::uint32_t i) {
                return spotAt(i).key == spot.key;
            };
            // The first position in [lo, hi] with another key, when lo - 1 has this one and hi
            // another.
            const auto firstOther = [&](std::uint32_t lo, std::uint32_t hi) {
                while (lo < hi) {
                    const std::uint32_t mid = lo + (hi - lo) / 2;
                    if (same(mid)) {
                        lo = mid + 1;
                    } else {
                        hi = mid;
                    }
                }
                return lo;
            };
            std::uint32_t guess = UINT32_MAX;
            for (const std::uint32_t g : {changeX.Guess(), changeY.Guess()}) {
                guess = g > a && g < guess ? g : guess;
            }
            guess = guess == UINT32_MAX ? a + length : guess;
            std::uint32_t b = 0; // where the run ends
            if (guess >= e) {
                b = e - 1 == a || same(e - 1) ? e : firstOther(a + 1, e - 1);
            } else if (guess - 1 == a || same(guess - 1)) {
                // Longer than the guess by none or more: galloping from it.
                std::uint32_t lo = guess;
                std::uint32_t step = 1;
                for (;;) {
                    const std::uint32_t probe = std::min(lo + step - 1, e - 1);
                    if (!same(probe)) {
                        b = firstOther(lo, probe);
                        break;
                    }
                    if (probe == e - 1) {
                        b = e;
                        break;
                    }
                    lo = probe + 1;
                    step *= 2;
                }
            } else {
                b = firstOther(a + 1, guess - 1);
            }
            if (b < e) {
                const std::uint32_t next = spotAt(b).key;
                if ((next ^ spot.key) >> 16 != 0) {
                    changeX.Changed(b);
                }
                if (((next ^ spot.key) & 0xFFFF) != 0) {
                    changeY.Changed(b);
                }
            }
            length = b - a;
            a = b;
        }
    }
    return runs;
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
    track[earlier].reserve(alone + both);
    track[1 - earlier].reserve(both);
    // The points at the press's extents are those of its record: where it drew is where the map
    // puts its positions there.
    Point* drawn = points.get();
    NewPixels pixels;
    InSweepOrder(flight.size(), alone, earlier, [&]<int K>(std::size_t i) {
        const FlightPoint& point = flight[i];
        track[K].push_back(point.World);
        if (point.Drawn) {
            *drawn = {point.ScreenX, point.ScreenY, static_cast<std::uint8_t>(K)};
            drawn += pixels.Changes<K>(PixelOf(point.ScreenX, point.ScreenY)) ? 1 : 0;
        }
    });
    count = static_cast<std::size_t>(drawn - points.get());
    for (int k = 0; k < 2; ++k) {
        stretchEnds[k] = StretchEnds(track[k]);
    }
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

// Each track goes into runs of positions that land alike (RunsOf), and the sweep's order is then
// followed from one run's end to the next: within a stretch of steps in which neither projectile
// changes run, only the first step can draw, unless both are in the same pixel, where each point
// covers the other's.
void KeptFlight::MapPoints(const PlotExtents& extents) {
    const ScreenMap map(extents);
    // The map keeps to one direction in each coordinate as long as its terms are finite.
    const bool monotonic =
        std::isfinite(detail::OffsetX(extents)) && std::isfinite(detail::SpanX(extents)) &&
        std::isfinite(detail::OffsetY(extents)) && std::isfinite(detail::SpanY(extents));
    const std::vector<Run> runs[2] = {RunsOf(track[0], stretchEnds[0], map, monotonic),
                                      RunsOf(track[1], stretchEnds[1], map, monotonic)};
    // The step of the sweep each track starts at.
    std::size_t from[2] = {alone, alone};
    from[earlier] = 0;
    const std::size_t steps = track[earlier].size();
    std::size_t run[2] = {0, 0};
    // The step after the current run of projectile k, or the step it starts at.
    const auto runEnd = [&](int k, std::size_t step) {
        if (step < from[k]) {
            return from[k];
        }
        return from[k] +
               (run[k] + 1 < runs[k].size() ? runs[k][run[k] + 1].start : track[k].size());
    };
    Point* drawn = points.get();
    NewPixels pixels;
    const auto visit = [&]<int K>(std::size_t step) {
        if (step < from[K]) {
            return;
        }
        const Run& at = runs[K][run[K]];
        if (Drawn(at.spot.key) && pixels.Changes<K>(at.spot.key)) {
            const std::size_t i = step - from[K];
            const Spot spot = i == at.start ? at.spot : Locate(map, track[K][i]);
            *drawn++ = {spot.x, spot.y, static_cast<std::uint8_t>(K)};
        }
    };
    std::size_t step = 0;
    while (step < steps) {
        const std::size_t end = std::min(runEnd(0, step), runEnd(1, step));
        visit.template operator()<0>(step);
        visit.template operator()<1>(step);
        if (step >= from[0] && step >= from[1] &&
            runs[0][run[0]].spot.key == runs[1][run[1]].spot.key &&
            Drawn(runs[0][run[0]].spot.key)) {
            for (std::size_t s = step + 1; s < end; ++s) {
                visit.template operator()<0>(s);
                visit.template operator()<1>(s);
            }
        }
        for (int k = 0; k < 2; ++k) {
            if (step >= from[k] && runEnd(k, step) == end) {
                ++run[k];
            }
        }
        step = end;
    }
    count = static_cast<std::size_t>(drawn - points.get());
}

} // namespace quiravel
