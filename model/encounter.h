#pragma once

// Two flights compared: when the two projectiles are nearest and where their drawn paths cross.
//
// The nearest approach and the crossings are closed forms, worked without a single allocation.

#include "model/marks.h"
#include "model/motion.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quiravel {

struct NearestApproach {
    double T = 0;         // when the two are nearest
    double Distance = 0;  // between Position1 and Position2
    WorldPoint Position1; // PositionAt(Projectile1, T)
    WorldPoint Position2; // PositionAt(Projectile2, T)
};

// Both projectiles at time t, in NearestApproach's terms: t, the distance between them,
// sqrt(dx * dx + dy * dy), and both positions; nothing unless both are in flight then, from the
// later launch time to the final time.
std::optional<NearestApproach> ApartAt(const SimulationInput& input, double t);

// The smallest distance between the two projectiles over the time both are in flight, from the
// later launch time tb to the final time, its time and both positions there. Once both fly, the
// same gravity pulls on both, so their separation changes at a constant velocity w, and the
// nearest time is the closed form tb - (s(tb) . w) / (w . w), clamped to [tb, final time]; tb when
// w = 0 (the distance is then constant). The distance is that between the two positions at that
// time. Nothing when the two are never in flight together (tb >= final time).
std::optional<NearestApproach> NearestApproachOf(const SimulationInput& input);

// A point both drawn paths pass through, and when each projectile passes it.
struct PathCrossing {
    WorldPoint Point; // PositionAt(Projectile1, T1); projectile 2 is there at T2, within rounding
    double T1 = 0;
    double T2 = 0;
};

enum class PathsMeeting : std::uint8_t {
    AtPoints,      // the paths cross at Count points (Count may be 0)
    SamePath,      // both launched from the same point with the same velocity: one path, drawn
                   // from the same start; launch times may differ
    SharedStretch, // different launches whose paths run along each other for a stretch (two
                   // falls at speed 0 on one vertical line): no points are listed
};

// Where the paths drawn from each launch time to the final time meet. Two parabolas, or a
// parabola and a vertical line, meet in at most two points, so the points are held in place.
struct PathCrossings {
    PathsMeeting Meeting = PathsMeeting::AtPoints;
    std::array<PathCrossing, 2> Points{};
    std::size_t Count = 0; // points in use, ordered by T1

    std::span<const PathCrossing> List() const { return {Points.data(), Count}; }
};

// Two crossings found whose times for projectile 1 and for projectile 2 both lie this close are one
// point found twice by rounding, and listed once: rounding alone leaves them at most about 1e-11
// apart, two distinct crossings at least about 1e-2, and 1e-9 moves a projectile by less than
// 1e-6, far below a pixel of any plot (docs/development.md, Numerics).
inline constexpr double kSameCrossingTime = 1e-9;

// The points where the two drawn paths meet, each with the time at which each projectile passes
// it; only points with T1 in [LaunchTime1, final time] and T2 in [LaunchTime2, final time] count.
// Solved in closed form: equal x gives one elapsed time as a linear function of the other, and
// equal y then a quadratic in one of them (SolveQuadratic). A point where the paths touch or cross
// is listed once, however its roots come out (kSameCrossingTime). A point at an end of a drawn path
// within 1e-9 of its time counts, at that end. Identical launches (the same X0, Y0 and launch
// velocity) give SamePath; a projectile that does not fly (launched after the final time) has no
// path, and then there are no points.
PathCrossings CrossingsOf(const SimulationInput& input);

} // namespace quiravel
