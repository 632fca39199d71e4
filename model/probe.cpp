#include "model/probe.h"

namespace quiravel {

const FlightPoint* NearestDrawnPoint(std::span<const FlightPoint> record, double x, double y,
                                     double radius) {
    // Squared distances, compared as they are: exact for whole twips, and no square root per point.
    double nearest = radius * radius;
    const FlightPoint* found = nullptr;
    for (const FlightPoint& point : record) {
        const double dx = static_cast<double>(point.ScreenX) - x;
        const double dy = static_cast<double>(point.ScreenY) - y;
        const double distance = dx * dx + dy * dy;
        if (point.Drawn && distance <= nearest) {
            nearest = distance;
            found = &point;
        }
    }
    return found;
}

} // namespace quiravel
