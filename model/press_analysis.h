#pragma once

// One press that drew, worked out once: what it drew and showed, and what the aids read of it.
// Each part beyond the press's own result is worked out when first asked for, then kept, so that
// a press costs nothing for an aid that is switched off.

#include "model/encounter.h"
#include "model/flight_data.h"
#include "model/marks.h"
#include "model/motion.h"
#include "model/plot.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace quiravel {

// A press that drew, as its table tells it: its settings and its readouts.
struct Shot {
    SimulationInput Input;
    SweepReadouts Readouts;
};

class PressAnalysis {
public:
    // The press of `input` that drew `result`, over `earlier`, the earlier presses drawn under
    // it, the most recent first.
    PressAnalysis(const SimulationInput& input, PressResult result, std::vector<Shot> earlier = {});

    const SimulationInput& Input() const { return input; }
    const PlotExtents& Extents() const { return result.Extents; }
    const SweepReadouts& Readouts() const { return result.Readouts; }
    const FlightRecord& Flight() const { return result.Flight; }
    // The earlier presses drawn under it, the most recent first; shot k of the others is
    // Earlier()[k - 1].
    std::span<const Shot> Earlier() const { return earlier; }
    // The settings of shot `shot`: 0 the press, k the k-th earlier press.
    const SimulationInput& InputOf(int shot) const;

    // The marks of projectile 1 or 2 of shot `shot` (MarksOf at that shot's own mark interval):
    // none for a projectile that does not fly.
    const FlightMarks& Marks(int shot, int projectile) const;
    // The press's mark interval, in tenths (MarkIntervalTenths).
    int MarkInterval() const { return markInterval; }
    // When and where the press's two projectiles come nearest, while both fly.
    const std::optional<NearestApproach>& Nearest() const;
    // Where the press's two paths cross.
    const PathCrossings& Crossings() const;
    // The press's largest speed (LargestSpeed), the scale of its velocity arrows.
    double LargestSpeed() const;
    // The press's flight as data at its time marks (FlightData).
    const std::vector<FlightDataRow>& Data() const;

private:
    SimulationInput input;
    PressResult result;
    std::vector<Shot> earlier;
    int markInterval = 1;

    // Worked out when first asked for: marks for each shot, then each projectile.
    mutable std::vector<std::array<std::optional<FlightMarks>, 2>> marks;
    mutable std::optional<std::optional<NearestApproach>> nearest;
    mutable std::optional<PathCrossings> crossings;
    mutable std::optional<double> largestSpeed;
    mutable std::optional<std::vector<FlightDataRow>> data;
};

} // namespace quiravel
