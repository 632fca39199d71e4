#include "model/encounter.h"

#include "model/extents.h"
#include "model/quadratic.h"
#include "model/sweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quiravel {

namespace {

NearestApproach BothAt(const Trajectory& first, const Trajectory& second, double t) {
    const WorldPoint at1 = first.At(t);
    const WorldPoint at2 = second.At(t);
    const double dx = at1.x - at2.x;
    const double dy = at1.y - at2.y;
    return NearestApproach{t, std::sqrt((dx * dx) + (dy * dy)), at1, at2};
}

} // namespace

std::optional<NearestApproach> ApartAt(const SimulationInput& input, double t) {
    const int later = std::max<int>(input.Projectile1.LaunchTime, input.Projectile2.LaunchTime);
    if (!(t >= later && t <= input.FinalTime)) {
        return std::nullopt;
    }
    return BothAt(Trajectory(input.Projectile1), Trajectory(input.Projectile2), t);
}

std::optional<NearestApproach> NearestApproachOf(const SimulationInput& input) {
    const ProjectileLaunch& p1 = input.Projectile1;
    const ProjectileLaunch& p2 = input.Projectile2;
    const int later = std::max<int>(p1.LaunchTime, p2.LaunchTime);
    if (later >= input.FinalTime) {
        return std::nullopt;
    }
    const Trajectory first(p1);
    const Trajectory second(p2);

    // With d_i = t - L_i, p_i(t) = (X_i + vx_i d_i, Y_i + vy_i d_i - 4.9 d_i^2), and the
    // separation s = p1 - p2 changes at
    //   ds/dt = (vx1 - vx2, (vy1 - 9.8 d1) - (vy2 - 9.8 d2)),
    // the difference of the two velocities at t. As d1 - d2 = L2 - L1 whatever t is, that is the
    // constant w = (vx1 - vx2, vy1 - vy2 - 9.8 (L2 - L1)): the quadratic terms differ by
    // 4.9 (d1^2 - d2^2) = 4.9 (L2 - L1) (d1 + d2), linear in t. So s(t) = s(tb) + w (t - tb), and
    // |s|^2 is smallest at tb - (s(tb) . w) / (w . w). w is the difference of the launch
    // velocities only when both launch times are equal: the one launched earlier has been
    // falling for L2 - L1 longer. Here w is worked as the difference of the velocities at tb.
    const double tb = later;
    const WorldPoint a = first.At(tb);
    const WorldPoint b = second.At(tb);
    const double sx = a.x - b.x;
    const double sy = a.y - b.y;
    const double wx = first.Vx() - second.Vx();
    const double wy = VerticalVelocity(first.Vy(), static_cast<double>(later - p1.LaunchTime)) -
                      VerticalVelocity(second.Vy(), static_cast<double>(later - p2.LaunchTime));
    const double ww = (wx * wx) + (wy * wy);
    double t = tb;
    if (ww > 0) {
        t = std::clamp(tb - ((sx * wx) + (sy * wy)) / ww, tb, static_cast<double>(input.FinalTime));
    }
    return BothAt(first, second, t);
}

namespace {

// How far outside a drawn path, in elapsed time, a crossing found may fall and still count, at
// the path's end: rounding leaves a crossing that lies exactly at an end a few units in the last
// place to either side, and 1e-9 is far below anything shown.
constexpr double kEndTolerance = 1e-9;
// A quantity within this fraction of the terms it is made of is taken for 0: the rounding of
// those terms is all that keeps it from 0.
constexpr double kRoundingTolerance = 1e-13;

// One projectile's drawn path: its trajectory and how long it flies.
struct Path : Trajectory {
    Path(const ProjectileLaunch& p, int finalTime)
        : Trajectory(p)
        , duration(FlightDuration(p, finalTime)) {}

    double duration;
};

// An elapsed time d moved onto the flight [0, duration] when it lies within kEndTolerance of it;
// nothing when it lies farther.
std::optional<double> OnFlight(double d, double duration) {
    if (!(d >= -kEndTolerance && d <= duration + kEndTolerance)) {
        return std::nullopt;
    }
    return std::clamp(d, 0.0, duration);
}

// Adds the point where `first`, projectile 1, is at t1, and projectile 2 at t2, unless both times
// lie within kSameCrossingTime of a point already listed: then the two are one point, found twice
// by rounding (a touch whose double root came out as two, or two roots that met at an end).
void AddCrossing(PathCrossings& crossings, const Trajectory& first, double t1, double t2) {
    for (const PathCrossing& known : crossings.List()) {
        if (std::abs(known.T1 - t1) <= kSameCrossingTime &&
            std::abs(known.T2 - t2) <= kSameCrossingTime) {
            return;
        }
    }
    crossings.Points[crossings.Count++] = {first.At(t1), t1, t2};
}

// Both at speed 0: each falls straight down its vertical line, from its launch point to its final
// point. Different starting heights, as identical launches were dealt with before.
PathCrossings VerticalFallsCrossing(const Path& first, const Path& second, int finalTime) {
    PathCrossings crossings;
    if (first.Launch().X0 != second.Launch().X0) {
        return crossings;
    }
    const double end = finalTime;
    const double top1 = first.Launch().Y0;
    const double top2 = second.Launch().Y0;
    const double bottom1 = first.At(end).y;
    const double bottom2 = second.At(end).y;
    const double low = std::max(bottom1, bottom2);
    const double high = std::min(top1, top2);
    if (low < high) {
        crossings.Meeting = PathsMeeting::SharedStretch;
    } else if (low == high) {
        // The lower one's launch point is the higher one's final point.
        const bool firstLower = top1 < top2;
        AddCrossing(crossings, first, firstLower ? first.Launch().LaunchTime : end,
                    firstLower ? end : second.Launch().LaunchTime);
    }
    return crossings;
}

} // namespace

PathCrossings CrossingsOf(const SimulationInput& input) {
    PathCrossings crossings;
    const ProjectileLaunch& p1 = input.Projectile1;
    const ProjectileLaunch& p2 = input.Projectile2;
    if (!HasFlight(p1, input.FinalTime) || !HasFlight(p2, input.FinalTime)) {
        return crossings;
    }
    const Path first(p1, input.FinalTime);
    const Path second(p2, input.FinalTime);
    if (p1.X0 == p2.X0 && p1.Y0 == p2.Y0 && first.Vx() == second.Vx() &&
        first.Vy() == second.Vy()) {
        crossings.Meeting = PathsMeeting::SamePath;
        return crossings;
    }
    // vx is 0 only at speed 0: with the rounded pi no whole angle has a cosine of 0.
    if (first.Vx() == 0 && second.Vx() == 0) {
        return VerticalFallsCrossing(first, second, input.FinalTime);
    }

    // Steep is the path with the smaller |vx| (a vertical fall, or a launch at +-90, has the
    // smallest), flat the other, so flat.Vx() != 0. With u the steep one's elapsed time and e the
    // flat one's, equal x gives
    //   e = alpha + beta u,  alpha = (X_steep - X_flat) / vx_flat,  beta = vx_steep / vx_flat,
    // with |beta| <= 1, so e follows u without growing its error. Equal y then gives
    //   A u^2 + B u + C = 0, with
    //   A = 4.9 (beta^2 - 1), worked as 4.9 (vx_steep - vx_flat) (vx_steep + vx_flat) / vx_flat^2
    //       so that it is exactly 0 for equal horizontal velocities,
    //   B = vy_steep - beta (vy_flat - 9.8 alpha), beta times the flat one's vertical velocity
    //       where it reaches the steep one's launch x,
    //   C = Y_steep - y_flat(alpha), how far the steep one's launch point lies above the flat
    //       path at its x.
    const bool firstSteep = std::abs(first.Vx()) <= std::abs(second.Vx());
    const Path& steep = firstSteep ? first : second;
    const Path& flat = firstSteep ? second : first;
    const double alpha = static_cast<double>(steep.Launch().X0 - flat.Launch().X0) / flat.Vx();
    const double beta = steep.Vx() / flat.Vx();
    const double flatY = ((flat.Vy() * alpha) + static_cast<double>(flat.Launch().Y0)) -
                         ((kHalfGravity * alpha) * alpha);
    const double a = (kHalfGravity * ((steep.Vx() - flat.Vx()) * (steep.Vx() + flat.Vx()))) /
                     (flat.Vx() * flat.Vx());
    const double b = steep.Vy() - beta * VerticalVelocity(flat.Vy(), alpha);
    double c = static_cast<double>(steep.Launch().Y0) - flatY;
    const double cScale =
        std::abs(static_cast<double>(steep.Launch().Y0)) + std::abs(flat.Vy() * alpha) +
        std::abs(static_cast<double>(flat.Launch().Y0)) + (kHalfGravity * alpha) * alpha;
    if (std::abs(c) <= kRoundingTolerance * cScale) {
        c = 0; // the steep one starts on the flat path
    }

    QuadraticRoots roots;
    if (a != 0) {
        roots = SolveQuadratic(a, b, c, kRoundingTolerance * ((b * b) + std::abs((4 * a) * c)));
    } else if (b != 0) {
        roots.Count = 1;
        roots.Root[0] = -c / b;
    } else if (c == 0) {
        // One parabola (equal vx, and the steep launch point on the flat path, with the flat
        // path's slope there): the paths share what both flights draw of it, if anything.
        const double from = std::max(0.0, beta > 0 ? -alpha : alpha - flat.duration);
        const double to = std::min(steep.duration, beta > 0 ? flat.duration - alpha : alpha);
        if (from < to) {
            crossings.Meeting = PathsMeeting::SharedStretch;
        }
        return crossings;
    }

    for (int i = 0; i < roots.Count; ++i) {
        const std::optional<double> u =
            OnFlight(roots.Root[static_cast<std::size_t>(i)], steep.duration);
        if (!u) {
            continue;
        }
        const std::optional<double> e = OnFlight(alpha + beta * *u, flat.duration);
        if (!e) {
            continue;
        }
        const double steepTime = static_cast<double>(steep.Launch().LaunchTime) + *u;
        const double flatTime = static_cast<double>(flat.Launch().LaunchTime) + *e;
        AddCrossing(crossings, first, firstSteep ? steepTime : flatTime,
                    firstSteep ? flatTime : steepTime);
    }
    if (crossings.Count == 2 && crossings.Points[1].T1 < crossings.Points[0].T1) {
        std::swap(crossings.Points[0], crossings.Points[1]);
    }
    return crossings;
}

} // namespace quiravel
