#include "model/kept_flight.h"

#include "model/frame.h"

#include <algorithm>
#include <bit>

namespace quiravel {

namespace {

bool SameExtents(const PlotExtents& a, const PlotExtents& b) {
    const auto same = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    return same(a.XMin, b.XMin) && same(a.XMax, b.XMax) && same(a.YMin, b.YMin) &&
           same(a.YMax, b.YMax);
}

// Every point drawn lies in the plot area, bounds included (PlaceInPlotArea), where its
// coordinates are not negative, so truncation is the floor, and its column and row fit the halves
// of a point.
static_assert(PlotArea::Left >= 0 && PlotArea::Top >= 0);
static_assert(PlotArea::Right / kTwipsPerSurfacePixel < 0x8000);
static_assert(PlotArea::Bottom / kTwipsPerSurfacePixel < 0x10000);

// The pixel of the surface that a point drawn falls in, column << 16 | row.
std::uint32_t PixelOf(float x, float y) {
    constexpr auto kSide = static_cast<std::uint32_t>(kTwipsPerSurfacePixel);
    return (static_cast<std::uint32_t>(x) / kSide) << 16 | (static_cast<std::uint32_t>(y) / kSide);
}

constexpr std::uint32_t kNone = UINT32_MAX; // no pixel

// Tells the points that draw something new from those that do not. A pixel holds a projectile's
// colour while it is the pixel the projectile drew last and the other has not drawn in it since:
// the sweep draws nothing else between its points.
class NewPixels {
public:
    // Whether a point of projectile K (0 or 1) in `pixel` changes it.
    template <int K> bool Changes(std::uint32_t pixel) {
        std::uint32_t& own = last[K];
        std::uint32_t& other = last[1 - K];
        // The two never hold the same pixel, so the other's is `pixel` only when it changes.
        const bool changes = pixel != own;
        own = pixel;
        other = other == pixel ? kNone : other;
        return changes;
    }

private:
    std::uint32_t last[2] = {kNone, kNone};
};

} // namespace

KeptFlight::KeptFlight(const SimulationInput& kept, const PlotExtents& extents,
                       const FlightRecord& flight)
    : input(kept)
    , mappedAt(extents)
    , points(std::make_unique_for_overwrite<Point[]>(flight.size())) {
    // The points at the press's extents are those of its record: where it drew is where its
    // positions map there. Each projectile is recorded at every step from its first to the last.
    Point* drawn = points.get();
    NewPixels pixels;
    for (std::vector<WorldPoint>& own : positions) {
        own.reserve(kSweepStepCount);
    }
    for (const FlightPoint& point : flight) {
        const int k = point.Projectile == 1 ? 0 : 1;
        positions[k].push_back(point.World);
        if (point.Drawn) {
            const std::uint32_t pixel = PixelOf(point.ScreenX, point.ScreenY);
            *drawn = pixel | (k == 0 ? 0 : kSecond);
            const bool changes = k == 0 ? pixels.Changes<0>(pixel) : pixels.Changes<1>(pixel);
            drawn += changes ? 1 : 0;
        }
    }
    count = static_cast<std::size_t>(drawn - points.get());
    for (int k = 0; k < 2; ++k) {
        firstStep[k] = kLastSweepStep + 1 - static_cast<int>(positions[k].size());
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

// Each position mapped, placed and narrowed as the sweep does it (PlotStep in model/sweep.cpp):
// ScreenMap gives ScreenX and ScreenY to the bit, and PlaceInPlotArea turns down a coordinate that
// is not a number or lies outside, so that only a coordinate in the area is made an integer.
void KeptFlight::MapPoints(const PlotExtents& extents) {
    const ScreenMap map(extents);
    Point* drawn = points.get();
    NewPixels pixels;
    const auto take = [&]<int K>(int step) {
        if (step < firstStep[K]) {
            return;
        }
        const WorldPoint at = positions[K][static_cast<std::size_t>(step - firstStep[K])];
        const DoublePair screen = map(DoublePair{at.x, at.y});
        double x = screen[0];
        double y = screen[1];
        if (PlaceInPlotArea(x, y)) {
            const std::uint32_t pixel = PixelOf(static_cast<float>(x), static_cast<float>(y));
            *drawn = pixel | (K == 0 ? 0 : kSecond);
            drawn += pixels.Changes<K>(pixel) ? 1 : 0;
        }
    };
    for (int step = std::min(firstStep[0], firstStep[1]); step <= kLastSweepStep; ++step) {
        take.template operator()<0>(step);
        take.template operator()<1>(step);
    }
    count = static_cast<std::size_t>(drawn - points.get());
}

} // namespace quiravel
