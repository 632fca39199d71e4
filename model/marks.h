#pragma once

// One flight looked at closely: a projectile's state at any time of its flight, the marks a probe
// names on it (time marks at equal steps of the program's time, and the key points of the
// flight), and the largest speed of a press, which scales velocity arrows.
//
// Everything here is a pure function of the launch, the final time and the mark interval, cheap
// enough to run when a caller first needs it.

#include "model/motion.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quiravel {

// A projectile's state at time T, every value worked from the motion formulas at exactly T.
struct FlightState {
    double T = 0;
    double X = 0;
    double Y = 0;
    double Vx = 0;    // the launch vx: nothing acts horizontally
    double Vy = 0;    // vy - d * 9.8
    double Speed = 0; // sqrt((Vy * Vy) + (Vx * Vx))
    double Angle = 0; // the direction of the velocity in degrees, from -180 to 180
};

// The state at t >= p.LaunchTime, with d = t - LaunchTime: X and Y as PositionAt, Vy as
// VerticalVelocity(vy, d), Speed and Angle as VelocitySpeed and VelocityAngle. At t = finalTime,
// X, Y, Angle and Speed are those of ReadoutAt(p, finalTime), to the bit.
FlightState StateAt(const ProjectileLaunch& p, double t);

// Whether the projectile flies before the final time: LaunchTime < finalTime. A projectile that
// does not fly has no marks.
bool HasFlight(const ProjectileLaunch& p, int finalTime);

// The mark intervals, in tenths of the program's time (0.1, 0.2, 0.5, 1, 2 and 5), and how many
// intervals the sweep may hold at the most.
inline constexpr std::array<int, 6> kMarkIntervalsTenths{1, 2, 5, 10, 20, 50};
inline constexpr int kMostMarkIntervals = 50;

// The smallest interval of kMarkIntervalsTenths that cuts the sweep, from sweepStart to
// finalTime, into at most kMostMarkIntervals intervals, worked in whole tenths: a span of 5 gives
// 1 (50 intervals of 0.1), 6 gives 2, 25 gives 5, 50 gives 10. Within the settings' ranges the
// span is at most 50, so 20 and 50 are never needed; a span of 0 or less gives 1, one beyond 250
// gives 50.
int MarkIntervalTenths(int sweepStart, int finalTime);
// The same for a press: from SweepStartTime(input) to input.FinalTime.
int MarkIntervalTenths(const SimulationInput& input);

// The double nearest the decimal tenths / 10 (one rounding).
inline double TimeOfTenths(int tenths) {
    return static_cast<double>(tenths) / 10.0;
}

// Every multiple of intervalTenths tenths from `from` to `to`, both included when they are
// multiples, as TimeOfTenths of the whole number of tenths; nothing when to < from.
std::vector<double> MarkTimesBetween(int from, int to, int intervalTenths);

// What a mark of a flight is. Marks at the same time are ordered as these values (see MarkBefore),
// so that a walk over a flight's marks starts on its launch and ends on its final position.
enum class MarkKind : std::uint8_t {
    Launch,             // t = LaunchTime
    TimeMark,           // a multiple of the mark interval
    HighestPoint,       // "Altura máxima"
    BackToLaunchHeight, // "Vuelve a la altura inicial"
    CrossesZero,        // "Cruza y = 0"
    Final,              // "Posición final": t = the final time
};

// Whether `kind` is a key point, that is anything but a time mark.
constexpr bool IsKeyPoint(MarkKind kind) {
    return kind != MarkKind::TimeMark;
}

struct FlightMark {
    MarkKind Kind = MarkKind::TimeMark;
    FlightState State;
};

// Marks in time order; at the same time, in the order of MarkKind.
bool MarkBefore(const FlightMark& a, const FlightMark& b);

using FlightMarks = std::vector<FlightMark>;

// The time marks of a flight: the state at every time of
// MarkTimesBetween(LaunchTime, finalTime, intervalTenths). None when the projectile does not fly.
FlightMarks TimeMarks(const ProjectileLaunch& p, int finalTime, int intervalTenths);

// The key points of a flight, in the order of MarkBefore, each with the state at its time. None
// when the projectile does not fly; otherwise:
// - Launch, at LaunchTime, and Final, at finalTime.
// - HighestPoint, at (vy / 9.8) + LaunchTime, when vy > 0 and that time is before the final time,
//   by the test the extents make (an apex at the final time or after is not listed: the final
//   position is then the highest point). Speed 0 and a horizontal or downward launch have none.
// - BackToLaunchHeight, at ((2 * vy) / 9.8) + LaunchTime, when vy > 0 and that time is at or
//   before the final time.
// - CrossesZero, at each time in (LaunchTime, finalTime] when y passes through 0, at most two:
//   the roots of Y0 + vy * d - 4.9 * d * d = 0 found with SolveQuadratic. A double root (the
//   flight only touching y = 0 at its apex) is no crossing, nor is the launch itself when
//   Y0 = 0. With Y0 = 0 the flight comes back to y = 0 as it comes back to its launch height:
//   the root is then vy / 4.9, the same double as (2 * vy) / 9.8, and both key points are kept,
//   BackToLaunchHeight first.
// A crossing, a return or a highest point exactly at the final time would need a time that the
// settings' whole numbers and the rounded pi never make exactly; the rules above still decide
// them: a crossing or a return there is listed, just before Final; a highest point is not.
FlightMarks KeyPoints(const ProjectileLaunch& p, int finalTime);

// Time marks and key points of a flight together, in the order of MarkBefore: a time mark and a
// key point at the same time are both kept, the time mark after the launch and before any other
// key point. So the first mark is the launch and the last one the final position.
FlightMarks MarksOf(const ProjectileLaunch& p, int finalTime, int intervalTenths);

// The index of the mark nearest in time to t among `marks` (in the order of MarkBefore). Of marks
// equally near, the first of kind `preferred` when there is one, else the first. Nothing when
// `marks` is empty.
std::optional<std::size_t> NearestMarkInTime(std::span<const FlightMark> marks, double t,
                                             std::optional<MarkKind> preferred = std::nullopt);

// The largest speed of a press, over the flights of both projectiles from their launch times to
// the final time: the scale of velocity arrows. It is the largest speed at a launch or at the
// final time (StateAt's Speed there), and so also the largest over all marks of the press, as
// both ends are key points. 0 when neither projectile flies.
double LargestSpeed(const SimulationInput& input);

} // namespace quiravel
