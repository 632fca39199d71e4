#pragma once

// The motion of a press against time: round ticks for the graphs' axes, each projectile's x, y,
// vx and vy at the time sweep's steps, and the results a table of the flight gives (the highest
// point, the return to the launch height, the crossings of y = 0, the final position and the
// nearest approach of the two).

#include "model/encounter.h"
#include "model/marks.h"
#include "model/motion.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quiravel {

class PressAnalysis;

// Round ticks for an axis: equal steps of 1, 2 or 5 times a power of ten, at whole multiples of
// the step, from Lo to Hi. The axis runs from the first tick to the last: it reaches out to the
// round ticks that hold the range (loose labels).
struct AxisTicks {
    double Lo = 0;             // the first tick, where the axis starts
    double Hi = 0;             // the last tick, where it ends
    std::vector<double> Ticks; // from Lo to Hi, each the double nearest its decimal value
};

// The smallest round step at which at most 8 ticks hold [lo, hi], the outer ones at or beyond
// its ends: then there are at least 4 (the step below gives 9 or more, so the range spans more
// than 2.4 steps). A range narrower than 1 (lo ==
// hi among them: a constant vx, the x of a vertical launch) is first widened about its middle to
// 1, so that neighbouring ticks read apart with one decimal. lo > hi are swapped; a range that
// is not finite gives the ticks of [-0.5, 0.5].
AxisTicks RoundTicks(double lo, double hi);

// What a graph against time shows.
enum class TimeQuantity : std::uint8_t { X, Y, Vx, Vy };
inline constexpr std::array<TimeQuantity, 4> kTimeQuantities{TimeQuantity::X, TimeQuantity::Y,
                                                             TimeQuantity::Vx, TimeQuantity::Vy};

// One projectile at one step of the sweep.
struct TimeSample {
    double T = 0;
    double X = 0;
    double Y = 0;
    double Vx = 0;
    double Vy = 0;
};

// The quantity's value in a sample, or in a state.
double ValueOf(const TimeSample& sample, TimeQuantity quantity);
double ValueOf(const FlightState& state, TimeQuantity quantity);

// A projectile's samples at every step of the sweep from its launch time to the final time, in
// time order: the steps' times are SweepTime's, and each value is that of StateAt at that time
// (X and Y as PositionAt, Vx the launch vx, Vy as VerticalVelocity). None when it does not fly.
std::vector<TimeSample> TimeSeries(const ProjectileLaunch& p, const SimulationInput& input);

// The results of one flight, each the state at the exact time of its key point (KeyPoints).
struct FlightResults {
    std::optional<FlightState> Highest;            // "Altura máxima"
    std::optional<FlightState> BackToLaunchHeight; // "Vuelve a la altura inicial"
    std::vector<FlightState> CrossesZero;          // "Cruza y = 0", 0 to 2, in time order
    FlightState Final;                             // "Posición final"
};

// Both projectiles' motion against time for a press.
struct TimeGraphs {
    double Start = 0; // the sweep start time
    double End = 0;   // the final time
    std::array<std::vector<TimeSample>, 2> Series;
    // Nothing for a projectile that does not fly.
    std::array<std::optional<FlightResults>, 2> Results;
    // Nothing when the two never fly together.
    std::optional<NearestApproach> Nearest;
};

// The results of a flight from its key points; nothing when it does not fly.
std::optional<FlightResults> ResultsOf(const ProjectileLaunch& p, int finalTime);
// The same from marks of the flight that hold its key points (KeyPoints or MarksOf); nothing when
// there are none, as for a flight that does not fly.
std::optional<FlightResults> ResultsFrom(const FlightMarks& marks);

// Everything above for shot `shot` of a press (0 the press, k its k-th earlier press): the sweep
// from SweepStartTime to the final time of its settings, each projectile's series, its results
// from the analysis's marks, and for the press itself its nearest approach.
TimeGraphs TimeGraphsOf(const PressAnalysis& press, int shot);

// The smallest and largest value of the quantity over every sample and highest point of
// `graphs`, so that an axis holding them holds every key point too (the others lie between
// samples); {0, 0} when there is none.
struct ValueRange {
    double Lo = 0;
    double Hi = 0;
};
ValueRange RangeOf(std::span<const TimeGraphs* const> graphs, TimeQuantity quantity);

} // namespace quiravel
