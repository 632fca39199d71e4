/*
 * Keeps recent presses and their flights in two parallel vectors, filled, trimmed and cleared
 * together.
 */
#include "ui/aids/kept_shots.h"

namespace quiravel::ui {

void KeptShots::SetOn(bool keep) {
    on = keep;
    if (!on) {
        Clear();
    }
}

void KeptShots::Drew(const Shot& press, const PlotExtents& extents, const FlightRecord& flight) {
    // Copied before the new press is added, so it is not among its own earlier ones.
    shown = kept;
    if (on) {
        kept.push_back(press);
        flights.emplace_back(press.Input, extents, flight);
        if (kept.size() > kMostShown) {
            kept.erase(kept.begin());
            flights.erase(flights.begin());
        }
    }
}

void KeptShots::Clear() {
    kept.clear();
    flights.clear();
}

} // namespace quiravel::ui
