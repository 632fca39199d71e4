/*
 * Samples each flight of a press on the steps of the time sweep, condenses its marks into results,
 * and finds value ranges and round axis ticks for graphing them. TimeGraphsOf gathers one shot:
 * TimeSeries gives the samples, ResultsFrom the results. RangeOf then scans one or more such shots
 * for a single quantity, and its two ends are in the form RoundTicks takes. The functions share no
 * state, so what they return depends only on their arguments.
 */
#include "model/time_graphs.h"

#include "model/extents.h"
#include "model/press_analysis.h"
#include "model/sweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quiravel {

namespace {

constexpr int kMostTicks = 8;
constexpr double kNarrowestRange = 1.0;

// A round step, mantissa times ten to the exponent, and its ticks as whole multiples of it.
struct RoundStep {
    int mantissa; // 1, 2 or 5
    int exponent;

    double Value() const { return TickValue(1); }
    // k steps, with one rounding: the whole number k * mantissa scaled by an exact power of ten.
    double TickValue(long long k) const {
        const auto whole = static_cast<double>(k * mantissa);
        const double power = std::pow(10.0, std::abs(exponent));
        // A negative exponent divides, since 0.1 has no exact double: 6 / 10 gives 0.6, but 6 *
        // 0.1 gives 0.6000000000000001.
        return exponent >= 0 ? whole * power : whole / power;
    }
    RoundStep Next() const {
        if (mantissa == 1) {
            return {2, exponent};
        }
        if (mantissa == 2) {
            return {5, exponent};
        }
        // After 5 comes 10, kept as mantissa 1 with the exponent one higher.
        return {1, exponent + 1};
    }
};

// The multiples of the step nearest lo from below and hi from above, with the quotient's
// rounding undone: 0.6 / 0.2 is 2.9999999999999996, yet 0.6 is a multiple.
std::pair<long long, long long> OuterMultiples(const RoundStep& step, double lo, double hi) {
    auto first = static_cast<long long>(std::floor(lo / step.Value()));
    // For lo = 0.6 and step 0.2 the floor gives 2, but tick 3 is 0.6 too, so first becomes 3; left
    // at 2, the axis would gain a needless tick at 0.4. The other branch steps back when rounding
    // has put the first tick above lo.
    if (step.TickValue(first + 1) <= lo) {
        ++first;
    } else if (step.TickValue(first) > lo) {
        --first;
    }
    auto last = static_cast<long long>(std::ceil(hi / step.Value()));
    if (step.TickValue(last - 1) >= hi) {
        --last;
    } else if (step.TickValue(last) < hi) {
        ++last;
    }
    return {first, last};
}

// At takes the sweep's own time, while VerticalVelocity takes the time since launch, hence the
// subtraction.
TimeSample SampleOn(const Trajectory& flight, double t) {
    const WorldPoint at = flight.At(t);
    const double vy =
        VerticalVelocity(flight.Vy(), t - static_cast<double>(flight.Launch().LaunchTime));
    return {t, at.x, at.y, flight.Vx(), vy};
}

} // namespace

AxisTicks RoundTicks(double lo, double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = 0;
        hi = 0;
    }
    if (lo > hi) {
        std::swap(lo, hi);
    }
    if (hi - lo < kNarrowestRange) {
        // A constant 20 becomes [19.5, 20.5], which ends with 7 ticks from 19.4 to 20.6. Without
        // widening, equal ends would pass 0 to log10 below.
        const double middle = lo / 2 + hi / 2;
        lo = middle - kNarrowestRange / 2;
        hi = middle + kNarrowestRange / 2;
    }
    // A step a tenth of the range or less gives 11 ticks or more: the search starts below the
    // answer and climbs to it.
    RoundStep step{1, static_cast<int>(std::floor(std::log10(hi - lo))) - 1};
    // For [0, 20] the steps 1 and 2 give 21 and 11 ticks, then 5 gives 5 and is taken. The climb
    // ends, as a step as wide as the range leaves at most 3 ticks.
    for (;;) {
        const auto [first, last] = OuterMultiples(step, lo, hi);
        if (last - first + 1 <= kMostTicks) {
            AxisTicks ticks;
            for (long long k = first; k <= last; ++k) {
                ticks.Ticks.push_back(step.TickValue(k));
            }
            ticks.Lo = ticks.Ticks.front();
            ticks.Hi = ticks.Ticks.back();
            return ticks;
        }
        step = step.Next();
    }
}

double ValueOf(const TimeSample& sample, TimeQuantity quantity) {
    switch (quantity) {
    case TimeQuantity::X:
        return sample.X;
    case TimeQuantity::Y:
        return sample.Y;
    case TimeQuantity::Vx:
        return sample.Vx;
    case TimeQuantity::Vy:
        return sample.Vy;
    }
    // Reached only by a value that is none of the enumerators.
    return 0;
}

double ValueOf(const FlightState& state, TimeQuantity quantity) {
    return ValueOf(TimeSample{state.T, state.X, state.Y, state.Vx, state.Vy}, quantity);
}

std::vector<TimeSample> TimeSeries(const ProjectileLaunch& p, const SimulationInput& input) {
    std::vector<TimeSample> samples;
    if (!HasFlight(p, input.FinalTime)) {
        return samples;
    }
    const Trajectory flight(p);
    const int sweepStart = SweepStartTime(input);
    const auto launchTime = static_cast<double>(p.LaunchTime);
    samples.reserve(kSweepStepCount);
    for (int i = kFirstSweepStep; i <= kLastSweepStep; ++i) {
        const double t = SweepTime(i, sweepStart, input.FinalTime);
        // The sweep may start before this projectile's launch. From 0 to 10 with a launch at 5,
        // step 3000 is the first kept, leaving 2401 samples.
        if (t >= launchTime) {
            samples.push_back(SampleOn(flight, t));
        }
    }
    return samples;
}

std::optional<FlightResults> ResultsOf(const ProjectileLaunch& p, int finalTime) {
    return ResultsFrom(KeyPoints(p, finalTime));
}

// Crossings keep the order of the marks; for the other kinds a later mark replaces an earlier one.
// Without a Final mark, Final would stay a default state.
std::optional<FlightResults> ResultsFrom(const FlightMarks& marks) {
    if (marks.empty()) {
        return std::nullopt;
    }
    FlightResults results;
    for (const FlightMark& mark : marks) {
        switch (mark.Kind) {
        case MarkKind::HighestPoint:
            results.Highest = mark.State;
            break;
        case MarkKind::BackToLaunchHeight:
            results.BackToLaunchHeight = mark.State;
            break;
        case MarkKind::CrossesZero:
            results.CrossesZero.push_back(mark.State);
            break;
        case MarkKind::Final:
            results.Final = mark.State;
            break;
        case MarkKind::Launch:
        case MarkKind::TimeMark:
            break;
        }
    }
    return results;
}

TimeGraphs TimeGraphsOf(const PressAnalysis& press, int shot) {
    const SimulationInput& input = press.InputOf(shot);
    TimeGraphs graphs;
    graphs.Start = SweepStartTime(input);
    graphs.End = input.FinalTime;
    const std::array<ProjectileLaunch, 2> launches{input.Projectile1, input.Projectile2};
    for (std::size_t p = 0; p < launches.size(); ++p) {
        graphs.Series[p] = TimeSeries(launches[p], input);
        // Marks numbers the projectiles from 1, the arrays from 0.
        graphs.Results[p] = ResultsFrom(press.Marks(shot, static_cast<int>(p) + 1));
    }
    if (shot == 0) {
        graphs.Nearest = press.Nearest();
    }
    return graphs;
}

ValueRange RangeOf(std::span<const TimeGraphs* const> graphs, TimeQuantity quantity) {
    // Starts empty rather than at {0, 0}, which would pull 0 into the range: values 20 to 30 must
    // give {20, 30}.
    std::optional<ValueRange> range;
    const auto hold = [&range](double value) {
        if (!range) {
            range = ValueRange{value, value};
        } else {
            range->Lo = std::min(range->Lo, value);
            range->Hi = std::max(range->Hi, value);
        }
    };
    for (const TimeGraphs* press : graphs) {
        for (const std::vector<TimeSample>& series : press->Series) {
            for (const TimeSample& sample : series) {
                hold(ValueOf(sample, quantity));
            }
        }
        // The top of a flight can fall between two steps, so its y may exceed that of every
        // sample.
        for (const std::optional<FlightResults>& results : press->Results) {
            if (results && results->Highest) {
                hold(ValueOf(*results->Highest, quantity));
            }
        }
    }
    return range.value_or(ValueRange{});
}

} // namespace quiravel
