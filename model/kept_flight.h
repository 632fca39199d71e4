#pragma once

// A press's flight kept to be drawn again under later presses: the positions of its time sweep,
// and the pixels they draw at the extents it was last drawn at, less those that draw nothing new.

#include "model/extents.h"
#include "model/surface.h"
#include "model/sweep.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quiravel {

class KeptFlight {
public:
    // The flight of `input`, a press that drew at `extents`: `flight` is the record of its sweep
    // there (PressResult::Extents and PressResult::Flight).
    KeptFlight(const SimulationInput& input, const PlotExtents& extents,
               const FlightRecord& flight);

    const SimulationInput& Input() const { return input; }

    // Draws the pixels that TimeSweep(Input(), extents, surface, nullptr, colours) draws, to the
    // bit, in the sweep's order, each point at the centre of its pixel, less each point that falls
    // in the pixel its projectile drew last, the other not having drawn there since: that pixel
    // holds its colour already. (So the surface's current position may end elsewhere.) The pixels
    // are worked out anew only when the extents differ from those of the last call, or at first
    // from the press's. Requires the extents to have a nonzero width and height.
    void Draw(const PlotExtents& extents, DrawingSurface& surface,
              const TrajectoryColours& colours);

    // How many points Draw draws at the extents it was last drawn at.
    std::size_t PointCount() const { return count; }

private:
    // A point drawn: its pixel, column << 16 | row, with kSecond for projectile 2.
    using Point = std::uint32_t;
    static constexpr Point kSecond = 0x80000000;

    // Works the points out anew at `extents`, position by position, as the sweep draws them.
    void MapPoints(const PlotExtents& extents);

    SimulationInput input;
    // Each projectile's positions at the steps of its sweep, from its first step in flight
    // (firstStep, which it stays in flight from to the last) to the last, taken from the record.
    std::vector<WorldPoint> positions[2];
    int firstStep[2] = {kLastSweepStep + 1, kLastSweepStep + 1};
    PlotExtents mappedAt; // the extents the points are at
    // Room for a point at every position of the sweep, the first `count` of them drawn.
    std::unique_ptr<Point[]> points;
    std::size_t count = 0;
};

} // namespace quiravel
