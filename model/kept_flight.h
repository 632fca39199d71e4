#pragma once

// A press's flight kept to be drawn again under later presses: the positions of its sweep, taken
// from the press, and the points they draw at the extents it was last drawn at, less those that
// draw nothing new.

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

    // Draws the pixels that TimeSweep(Input(), extents, surface, nullptr, colours) draws: the
    // sweep's positions mapped by ScreenX and ScreenY and placed by PlaceInPlotArea, to the bit, in
    // the sweep's order, less each point that falls in the pixel of the surface its projectile drew
    // last, the other not having drawn there since: that pixel holds its colour already. (So the
    // surface's current position may end elsewhere.) The points are worked out anew only when the
    // extents differ from those of the last call, or at first from the press's. Requires the
    // extents to have a nonzero width and height.
    void Draw(const PlotExtents& extents, DrawingSurface& surface,
              const TrajectoryColours& colours);

    // How many points Draw draws at the extents it was last drawn at.
    std::size_t PointCount() const { return count; }

private:
    struct Point {
        float x;
        float y;
        std::uint8_t projectile; // 0 or 1
    };

    void MapPoints(const PlotExtents& extents);

    SimulationInput input;
    // Every position of the sweep, in its order: `alone` of the projectile launched first
    // (`earlier`, 0 or 1) while the other is not launched yet, then both at each step, projectile
    // 1 first.
    std::vector<WorldPoint> positions;
    std::size_t alone = 0;
    int earlier = 0;
    PlotExtents mappedAt; // the extents the points are at
    // Room for a point at every position, the first `count` of them drawn.
    std::unique_ptr<Point[]> points;
    std::size_t count = 0;
};

} // namespace quiravel
