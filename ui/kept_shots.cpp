/*
 * Keeps two lists: the presses for the next drawing and those under the current one.
 */
#include "ui/kept_shots.h"

namespace quiravel::ui {

void KeptShots::SetOn(bool keep) {
    on = keep;
    if (!on) {
        kept.clear();
    }
}

std::vector<SimulationInput> KeptShots::ForNextPress() const {
    std::vector<SimulationInput> inputs;
    inputs.reserve(kept.size());
    for (const Shot& shot : kept) {
        inputs.push_back(shot.Input);
    }
    return inputs;
}

void KeptShots::Drew(const Shot& press) {
    // Copied before the push, so a press is not listed among its own earlier ones: the sixth shows
    // five, then the first goes.
    shown.assign(kept.begin(), kept.end());
    if (on) {
        kept.push_back(press);
        if (kept.size() > kMostShown) {
            kept.pop_front();
        }
    }
}

} // namespace quiravel::ui
