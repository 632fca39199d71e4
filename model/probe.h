#pragma once

// The probe of a drawn plot: which drawn point of the flight lies nearest a position of the
// picture.

#include "model/sweep.h"

#include <span>

namespace quiravel {

// How near a position a drawn point must be for the probe to name it, in twips: three pixels of
// the drawing at any zoom, since a pixel of the drawing is always 15 twips.
inline constexpr double kProbeRadius = 45;

// The point drawn nearest to (x, y) twips among the steps of `record`, no farther than `radius`,
// the distance measured to the position the point was drawn at (ScreenX, ScreenY). Of points at the
// same distance, the last in the record wins: it was drawn later, over the others. Null when no
// drawn point is that near.
const FlightPoint* NearestDrawnPoint(std::span<const FlightPoint> record, double x, double y,
                                     double radius = kProbeRadius);

} // namespace quiravel
