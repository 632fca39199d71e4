#include "model/kept_flight.h"

#include "model/frame.h"

#include <algorithm>
#include <bit>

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

} // namespace

KeptFlight::KeptFlight(const SimulationInput& kept, const PlotExtents& extents,
                       const FlightRecord& flight)
    : input(kept)
    , positions(flight.size())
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
    // The points at the press's extents are those of its record: where it drew is where the map
    // puts its positions there.
    WorldPoint* const at = positions.data();
    Point* drawn = points.get();
    NewPixels pixels;
    InSweepOrder(flight.size(), alone, earlier, [&]<int K>(std::size_t i) {
        const FlightPoint& point = flight[i];
        at[i] = point.World;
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

// ScreenMap works out ScreenX and ScreenY of a position at once, in one packed division.
void KeptFlight::MapPoints(const PlotExtents& extents) {
    const ScreenMap map(extents);
    const WorldPoint* const at = positions.data();
    Point* drawn = points.get();
    NewPixels pixels;
    InSweepOrder(positions.size(), alone, earlier, [&]<int K>(std::size_t i) {
        const DoublePair screen = map(DoublePair{at[i].x, at[i].y});
        double x = screen[0];
        double y = screen[1];
        if (PlaceInPlotArea(x, y)) {
            const auto sx = static_cast<float>(x);
            const auto sy = static_cast<float>(y);
            *drawn = {sx, sy, static_cast<std::uint8_t>(K)};
            drawn += pixels.Changes<K>(PixelOf(sx, sy)) ? 1 : 0;
        }
    });
    count = static_cast<std::size_t>(drawn - points.get());
}

} // namespace quiravel
