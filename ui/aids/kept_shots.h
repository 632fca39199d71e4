#pragma once

#include "model/kept_flight.h"
#include "model/press_analysis.h"

#include <cstddef>
#include <span>
#include <vector>

namespace quiravel::ui {

// The earlier presses that a plot keeps to compare with, while keeping is on: each press that
// draws is kept, the last kMostShown of them, and the next press draws those under its own. Off,
// nothing is kept and a press draws over none. Kept in memory only, off when made.
class KeptShots {
public:
    static constexpr std::size_t kMostShown = 5;

    bool IsOn() const { return on; }
    // Switched off, it forgets every kept press.
    void SetOn(bool keep);

    // The flights of the presses the next press draws under its own, oldest first.
    std::span<KeptFlight> ForNextPress() { return flights; }
    // A press has drawn over ForNextPress(), at `extents`, its sweep recorded in `flight`: those
    // are the earlier presses shown with it now; while on, it is kept too, and the oldest goes
    // beyond kMostShown.
    void Drew(const Shot& press, const PlotExtents& extents, const FlightRecord& flight);
    // Forgets every kept press. The plot still shows what it shows.
    void Clear();
    bool IsEmpty() const { return kept.empty(); }

    // The earlier presses shown with the last press that drew, the most recent first.
    std::vector<Shot> ShownEarlier() const { return {shown.rbegin(), shown.rend()}; }
    bool ShowsEarlier() const { return !shown.empty(); }

private:
    bool on = false;
    std::vector<Shot> kept;          // oldest first
    std::vector<KeptFlight> flights; // of each kept press, in the same order
    std::vector<Shot> shown;         // oldest first
};

} // namespace quiravel::ui
