#pragma once

// A press's flight kept to be drawn again under later presses: its launches, and the pixels its
// time sweep draws at the extents it was last drawn at, less those that draw nothing new.

#include "model/extents.h"
#include "model/surface.h"
#include "model/sweep.h"

#include <cstddef>
#include <cstdint>
#include <memory>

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

    void MapPoints(const PlotExtents& extents);
    // The same, every step worked out as the sweep does it: for a flight that leaves the area.
    void MapPointByPoint(const PlotExtents& extents);

    SimulationInput input;
    Trajectory trajectories[2];
    int sweepStart = 0;
    // The first step of the sweep at which each projectile is in flight; it stays so to the last.
    int firstStep[2] = {kLastSweepStep + 1, kLastSweepStep + 1};
    PlotExtents mappedAt; // the extents the points are at
    // Room for a point at every position of the sweep, the first `count` of them drawn.
    std::unique_ptr<Point[]> points;
    std::size_t count = 0;
};

} // namespace quiravel
