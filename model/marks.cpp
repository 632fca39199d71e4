/*
 * Works out the state of a flight at chosen times and gathers the states into sorted lists of
 * marks. The launch record becomes a Trajectory, which holds the launch velocities, and each state
 * is computed from it at its own time, not stepped from the one before. Time marks come from
 * whole-number arithmetic in tenths, key points from solving the motion formulas, and a merge
 * joins the two lists.
 */
#include "model/marks.h"

#include "model/extents.h"
#include "model/quadratic.h"
#include "model/sweep.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quiravel {

namespace {

// The state on a trajectory at time t.
FlightState StateOn(const Trajectory& flight, double t) {
    const WorldPoint at = flight.At(t);
    const double vx = flight.Vx();
    // Gravity acts from the launch on, so the delay since launch goes in, not t itself; a t before
    // the launch is not clamped.
    const double vy =
        VerticalVelocity(flight.Vy(), t - static_cast<double>(flight.Launch().LaunchTime));
    return {t, at.x, at.y, vx, vy, VelocitySpeed(vx, vy), VelocityAngle(vx, vy)};
}

FlightMark MarkOn(const Trajectory& flight, MarkKind kind, double t) {
    return {kind, StateOn(flight, t)};
}

// Floor and ceiling of n / d for d > 0, for either sign of n.
int FloorDiv(int n, int d) {
    // Division truncates towards zero and the remainder takes the sign of n, so -7 / 5 is -1 with
    // remainder -2, and taking 1 off gives -2.
    return n / d - (n % d < 0 ? 1 : 0);
}
int CeilDiv(int n, int d) {
    return -FloorDiv(-n, d);
}

} // namespace

FlightState StateAt(const ProjectileLaunch& p, double t) {
    return StateOn(Trajectory(p), t);
}

bool HasFlight(const ProjectileLaunch& p, int finalTime) {
    return p.LaunchTime < finalTime;
}

int MarkIntervalTenths(int sweepStart, int finalTime) {
    const int spanTenths = (finalTime - sweepStart) * 10;
    for (const int tenths : kMarkIntervalsTenths) {
        if (spanTenths <= kMostMarkIntervals * tenths) {
            return tenths;
        }
    }
    return kMarkIntervalsTenths.back();
}

int MarkIntervalTenths(const SimulationInput& input) {
    return MarkIntervalTenths(SweepStartTime(input), input.FinalTime);
}

std::vector<double> MarkTimesBetween(int from, int to, int intervalTenths) {
    std::vector<double> times;
    // Whole numbers of intervals: from 1 to 5 at 20 tenths, k runs from 1 to 2 and gives 2.0 and
    // 4.0.
    const int first = CeilDiv(from * 10, intervalTenths);
    const int last = FloorDiv(to * 10, intervalTenths);
    if (last < first) {
        return times;
    }
    times.reserve(static_cast<std::size_t>(last - first + 1));
    for (int k = first; k <= last; ++k) {
        times.push_back(TimeOfTenths(k * intervalTenths));
    }
    return times;
}

bool MarkBefore(const FlightMark& a, const FlightMark& b) {
    // Times are compared exactly: whole launch and final times are the same doubles as their time
    // marks, so such ties fall to Kind.
    return std::tie(a.State.T, a.Kind) < std::tie(b.State.T, b.Kind);
}

FlightMarks TimeMarks(const ProjectileLaunch& p, int finalTime, int intervalTenths) {
    FlightMarks marks;
    if (!HasFlight(p, finalTime)) {
        return marks;
    }
    const Trajectory flight(p);
    const std::vector<double> times = MarkTimesBetween(p.LaunchTime, finalTime, intervalTenths);
    marks.reserve(times.size());
    for (const double t : times) {
        marks.push_back(MarkOn(flight, MarkKind::TimeMark, t));
    }
    return marks;
}

FlightMarks KeyPoints(const ProjectileLaunch& p, int finalTime) {
    FlightMarks marks;
    if (!HasFlight(p, finalTime)) {
        return marks;
    }
    const Trajectory flight(p);
    const double launchTime = p.LaunchTime;
    const double end = finalTime;
    // Launch, highest point, return, two crossings, final.
    marks.reserve(6);
    marks.push_back(MarkOn(flight, MarkKind::Launch, launchTime));

    const double vy = flight.Vy();
    if (vy > 0) {
        // The extents' test, so that both agree on whether the flight reaches its apex.
        const double apexDelay = vy / kGravity;
        // The time pushed is the sum the test compared, so a listed apex is strictly before the
        // end. With vy = 19.6 and a launch at 2 it is at 4, and the return at 6.
        if (!RisingAtFinalTime(vy, p.LaunchTime, finalTime)) {
            marks.push_back(MarkOn(flight, MarkKind::HighestPoint, apexDelay + launchTime));
        }
        const double back = ((2 * vy) / kGravity) + launchTime;
        if (back <= end) {
            marks.push_back(MarkOn(flight, MarkKind::BackToLaunchHeight, back));
        }
    }

    // y = 0 at -4.9 d^2 + vy d + Y0 = 0.
    const QuadraticRoots zero = SolveQuadratic(-kHalfGravity, vy, static_cast<double>(p.Y0));
    if (!zero.Double) {
        for (int i = 0; i < zero.Count; ++i) {
            const double d = zero.Root[static_cast<std::size_t>(i)];
            const double t = launchTime + d;
            // With Y0 = 0 one root is 0, the launch itself; with Y0 > 0 one root is negative,
            // before the launch. Both fail d > 0.
            if (d > 0 && t <= end) {
                marks.push_back(MarkOn(flight, MarkKind::CrossesZero, t));
            }
        }
    }

    marks.push_back(MarkOn(flight, MarkKind::Final, end));
    // The marks were pushed kind by kind, not by time: from Y0 < 0 a rising crossing comes before
    // the apex.
    std::sort(marks.begin(), marks.end(), MarkBefore);
    return marks;
}

FlightMarks MarksOf(const ProjectileLaunch& p, int finalTime, int intervalTenths) {
    const FlightMarks timeMarks = TimeMarks(p, finalTime, intervalTenths);
    const FlightMarks keyPoints = KeyPoints(p, finalTime);
    // std::merge writes through marks.begin(), so the elements must exist beforehand; it also
    // needs both inputs already in the order of MarkBefore.
    FlightMarks marks(timeMarks.size() + keyPoints.size());
    std::merge(timeMarks.begin(), timeMarks.end(), keyPoints.begin(), keyPoints.end(),
               marks.begin(), MarkBefore);
    return marks;
}

std::optional<std::size_t> NearestMarkInTime(std::span<const FlightMark> marks, double t,
                                             std::optional<MarkKind> preferred) {
    std::optional<std::size_t> found;
    double nearest = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double distance = std::abs(marks[i].State.T - t);
        const bool nearer = !found || distance < nearest;
        // Strict nearness keeps the first of equal marks; a preferred one may replace it once,
        // after which the kept kind equals the preferred one and later ties lose.
        const bool preferredTie = found && distance == nearest && preferred &&
                                  marks[i].Kind == *preferred && marks[*found].Kind != *preferred;
        if (nearer || preferredTie) {
            found = i;
            nearest = distance;
        }
    }
    return found;
}

double LargestSpeed(const SimulationInput& input) {
    // |v|^2 = vx^2 + (vy - 9.8 d)^2 = 96.04 d^2 - 19.6 vy d + (vx^2 + vy^2): a parabola in d that
    // opens upwards, so over the flight, 0 <= d <= D, it is largest at d = 0 or at d = D.
    double largest = 0;
    for (const ProjectileLaunch& p : {input.Projectile1, input.Projectile2}) {
        if (HasFlight(p, input.FinalTime)) {
            const Trajectory flight(p);
            // With vx = 0, vy = 20 and a flight of 5, the ends give 20 and |20 - 49| = 29, so 29
            // is kept.
            largest = std::max({largest, StateOn(flight, p.LaunchTime).Speed,
                                StateOn(flight, static_cast<double>(input.FinalTime)).Speed});
        }
    }
    return largest;
}

} // namespace quiravel
