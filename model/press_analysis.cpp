/*
 * Answers queries about one press from its stored input, filling a mutable cache slot on the first
 * call and returning that slot afterwards. The const getters therefore write, so threads sharing
 * an object need outside locking.
 */
#include "model/press_analysis.h"

#include <utility>

namespace quiravel {

// `marks` is sized from the member `earlier`, declared before it and so already filled; `shown`
// has been moved from by then.
PressAnalysis::PressAnalysis(const SimulationInput& pressed, PressResult drawn,
                             std::vector<Shot> shown)
    : input(pressed)
    , result(std::move(drawn))
    , earlier(std::move(shown))
    , markInterval(MarkIntervalTenths(pressed))
    , marks(earlier.size() + 1) {}

const SimulationInput& PressAnalysis::InputOf(int shot) const {
    return shot == 0 ? input : earlier[static_cast<std::size_t>(shot - 1)].Input;
}

const FlightMarks& PressAnalysis::Marks(int shot, int projectile) const {
    // `marks` is never resized after construction, so returned references last as long as the
    // object stays in place.
    std::optional<FlightMarks>& kept =
        marks[static_cast<std::size_t>(shot)][static_cast<std::size_t>(projectile - 1)];
    if (!kept) {
        const SimulationInput& of = InputOf(shot);
        // A shot spanning 25 gets interval 5 even if the press, spanning 5, uses 1.
        const int interval = shot == 0 ? markInterval : MarkIntervalTenths(of);
        kept = MarksOf(projectile == 1 ? of.Projectile1 : of.Projectile2, of.FinalTime, interval);
    }
    return *kept;
}

const std::optional<NearestApproach>& PressAnalysis::Nearest() const {
    // Tests the outer optional only: an empty inner one is a finished answer, and isn't worked out
    // again.
    if (!nearest) {
        nearest = NearestApproachOf(input);
    }
    return *nearest;
}

const PathCrossings& PressAnalysis::Crossings() const {
    if (!crossings) {
        crossings = CrossingsOf(input);
    }
    return *crossings;
}

double PressAnalysis::LargestSpeed() const {
    if (!largestSpeed) {
        // Unqualified, the name would find this member, which takes no argument.
        largestSpeed = quiravel::LargestSpeed(input);
    }
    return *largestSpeed;
}

const std::vector<FlightDataRow>& PressAnalysis::Data() const {
    if (!data) {
        data = FlightData(input);
    }
    return *data;
}

} // namespace quiravel
