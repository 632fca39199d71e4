#pragma once

#include "model/motion.h"
#include "model/sweep.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace quiravel::ui {

// A press that drew, as the plot's table tells it: its settings and its readouts.
struct Shot {
    SimulationInput Input;
    SweepReadouts Readouts;
};

// The earlier presses that a plot keeps to compare with, while keeping is on: each press that
// draws is kept, the last kMostShown of them, and the next press draws those under its own. Off,
// nothing is kept and a press draws over none. Kept in memory only, off when made.
class KeptShots {
public:
    static constexpr std::size_t kMostShown = 5;

    bool IsOn() const { return on; }
    // Switched off, it forgets every kept press.
    void SetOn(bool keep);

    // The settings of the presses the next press draws under its own, oldest first.
    std::vector<SimulationInput> ForNextPress() const;
    // A press has drawn over ForNextPress(): those are the earlier presses shown with it now; while
    // on, it is kept too, and the oldest goes beyond kMostShown.
    void Drew(const Shot& press);
    // Forgets every kept press. The plot still shows what it shows.
    void Clear() { kept.clear(); }
    bool IsEmpty() const { return kept.empty(); }

    // The earlier presses shown with the last press that drew, the most recent first.
    std::vector<Shot> ShownEarlier() const { return {shown.rbegin(), shown.rend()}; }
    bool ShowsEarlier() const { return !shown.empty(); }

private:
    bool on = false;
    std::deque<Shot> kept;   // oldest first
    std::vector<Shot> shown; // oldest first
};

} // namespace quiravel::ui
