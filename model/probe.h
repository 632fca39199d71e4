#pragma once

// The probe of a drawn plot: how near a named point the mouse must be for the probe to name it.

namespace quiravel {

// How near a position a drawn point must be for the probe to name it, in twips: three pixels of
// the drawing at any zoom, since a pixel of the drawing is always 15 twips.
inline constexpr double kProbeRadius = 45;

} // namespace quiravel
