#include "robustness/press_invariants.h"

#include "model/plot.h"
#include "model/sweep.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>

namespace quiravel::test {

namespace {

// The picture box's drawing area, in twips.
constexpr float kPictureWidth = 6000;
constexpr float kPictureHeight = 5000;

// How far a position of the sweep may stand outside the analytic extents: a few units in the last
// place of the largest term it is computed from.
constexpr double kSlackUlps = 4;

// Builds a failure message only when there is a failure: the checks run millions of times.
class Failure {
public:
    bool Failed() const { return text.has_value(); }
    std::ostringstream& Add() {
        if (!text) {
            text.emplace();
            *text << std::setprecision(17);
        }
        *text << "; ";
        return *text;
    }
    std::optional<std::string> Message() const {
        return text ? std::optional<std::string>(text->str().substr(2)) : std::nullopt;
    }

private:
    std::optional<std::ostringstream> text;
};

struct DrawnPoint {
    float x, y;
};

// Draws nothing; checks each call as it comes and keeps the last point of each projectile.
class CheckingSurface final : public DrawingSurface {
public:
    explicit CheckingSurface(Failure& failure)
        : failure(failure) {}

    void Clear() override { ++calls; }
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
        ++calls;
        CheckOnPicture("line from", x1, y1);
        CheckOnPicture("line to", x2, y2);
        if (!(colour == kBlack) && !failure.Failed()) {
            failure.Add() << "a frame line is not black";
        }
    }
    void MoveTo(float x, float y) override {
        ++calls;
        CheckOnPicture("label at", x, y);
    }
    void Point(float x, float y, Rgb colour) override {
        ++calls;
        // Comparisons with NaN are false, so this also refuses any coordinate that is not finite.
        const bool inArea = x >= 600 && x <= 5400 && y >= 500 && y <= 4500;
        if (!inArea && !failure.Failed()) {
            failure.Add() << "point (" << x << ", " << y << ") outside the plot area";
        }
        if (colour == kProjectile1Colour) {
            last1 = {x, y};
            ++points1;
        } else if (colour == kProjectile2Colour) {
            last2 = {x, y};
            ++points2;
        } else if (!failure.Failed()) {
            failure.Add() << "a point in neither projectile's colour";
        }
    }
    void PrintText(const std::string&) override { ++calls; }

    long calls = 0;
    std::optional<DrawnPoint> last1;
    std::optional<DrawnPoint> last2;
    int points1 = 0;
    int points2 = 0;

private:
    void CheckOnPicture(const char* what, float x, float y) {
        const bool on = x >= 0 && x <= kPictureWidth && y >= 0 && y <= kPictureHeight;
        if (!on && !failure.Failed()) {
            failure.Add() << "frame " << what << " (" << x << ", " << y << ") off the picture";
        }
    }

    Failure& failure;
};

// Formats nothing; notes a label value that is not finite.
class CheckingFormat final : public NumberFormat {
public:
    explicit CheckingFormat(Failure& failure)
        : failure(failure) {}
    std::string OneDecimal(double value) const override {
        if (!std::isfinite(value) && !failure.Failed()) {
            failure.Add() << "label value " << value;
        }
        return {};
    }

private:
    Failure& failure;
};

bool Within(double value, double low, double high, double magnitude) {
    const double slack = kSlackUlps * std::numeric_limits<double>::epsilon() * magnitude;
    return value >= low - slack && value <= high + slack;
}

void CheckReadout(const char* name, const ProjectileReadout& r, Failure& failure) {
    const bool finite = std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Angle) &&
                        std::isfinite(r.Speed);
    if (!finite || !(r.Speed >= 0) || !(std::abs(r.Angle) <= 180)) {
        failure.Add() << name << " readout (" << r.X << ", " << r.Y << ", " << r.Angle << ", "
                      << r.Speed << ")";
    }
}

// One projectile's flight as the sweep computes it, with the size of the terms of its position.
struct Flight {
    explicit Flight(const ProjectileLaunch& p)
        : launch(p)
        , vx(LaunchVx(p))
        , vy(LaunchVy(p)) {}

    WorldPoint At(double t) const { return PositionAt(launch, vx, vy, t); }
    // |vx d| + |X0| and |vy d| + |Y0| + 4.9 d^2: the rounding of x and y is a few units in the
    // last place of these.
    double XTerms(double d) const { return std::abs(vx) * d + std::abs(launch.X0); }
    double YTerms(double d) const {
        return std::abs(vy) * d + std::abs(launch.Y0) + kHalfGravity * d * d;
    }

    ProjectileLaunch launch;
    double vx;
    double vy;
};

// Every position of the sweep inside the extents, and a point drawn for each: the steps are made
// again here, with the time of step i, ((final - start) * i + (5400 * start - 600 * final)) / 4800.
void CheckSweepInsideExtents(const SimulationInput& input, int sweepStart, const PlotExtents& e,
                             const CheckingSurface& surface, Failure& failure) {
    const Flight flights[] = {Flight(input.Projectile1), Flight(input.Projectile2)};
    int inFlight[] = {0, 0};
    const int span = input.FinalTime - sweepStart;
    const int offset = 5400 * sweepStart - 600 * input.FinalTime;
    for (int i = kFirstSweepStep; i <= kLastSweepStep; ++i) {
        const double t = static_cast<double>(span * i + offset) / 4800.0;
        for (const Flight& flight : flights) {
            if (t < flight.launch.LaunchTime) {
                continue;
            }
            ++inFlight[&flight - flights];
            const double d = t - flight.launch.LaunchTime;
            const WorldPoint at = flight.At(t);
            if (!Within(at.x, e.XMin, e.XMax, flight.XTerms(d)) ||
                !Within(at.y, e.YMin, e.YMax, flight.YTerms(d))) {
                failure.Add() << (&flight == flights ? "p1" : "p2") << " at step " << i << " (t "
                              << t << ") at (" << at.x << ", " << at.y
                              << "), outside the extents x " << e.XMin << ".." << e.XMax << ", y "
                              << e.YMin << ".." << e.YMax;
                return;
            }
        }
    }
    if (surface.points1 != inFlight[0] || surface.points2 != inFlight[1]) {
        failure.Add() << "p1 drew " << surface.points1 << " points in " << inFlight[0]
                      << " steps of flight, p2 " << surface.points2 << " in " << inFlight[1];
    }
}

// The last step is at the final time and lands on the readout, and on the last point drawn when it
// maps into the plot area.
void CheckLastStep(const char* name, const ProjectileLaunch& p, int sweepStart, int finalTime,
                   const PlotExtents& e, const ProjectileReadout& readout,
                   const std::optional<DrawnPoint>& lastDrawn, Failure& failure) {
    const double last = SweepTime(kLastSweepStep, sweepStart, finalTime);
    if (last != finalTime) {
        failure.Add() << "the last step is at t " << last << ", not at the final time";
        return;
    }
    const WorldPoint at = Trajectory(p).At(last);
    if (at.x != readout.X || at.y != readout.Y) {
        failure.Add() << name << " ends at (" << at.x << ", " << at.y << ") but reads ("
                      << readout.X << ", " << readout.Y << ")";
        return;
    }
    // Where it maps, or on the bound it has passed by no more than the tolerance.
    const double sx = ScreenX(e, at.x);
    const double sy = ScreenY(e, at.y);
    const double onX = std::clamp(sx, 600.0, 5400.0);
    const double onY = std::clamp(sy, 500.0, 4500.0);
    if (!(std::abs(sx - onX) <= kEdgeTolerance && std::abs(sy - onY) <= kEdgeTolerance)) {
        failure.Add() << name << " ends at screen (" << sx << ", " << sy
                      << "), too far outside the plot area to be drawn";
        return;
    }
    const float fx = static_cast<float>(onX);
    const float fy = static_cast<float>(onY);
    if (!lastDrawn || lastDrawn->x != fx || lastDrawn->y != fy) {
        failure.Add() << name << " ends at screen (" << sx << ", " << sy
                      << ") but its last point drawn is elsewhere";
    }
}

} // namespace

namespace {

// SplitMix64's output function.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

SettingValues SeededSettingValues(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t state = Mix(seed ^ Mix(index + 1));
    SettingValues values{};
    for (std::size_t f = 0; f < values.size(); ++f) {
        state += 0x9e3779b97f4a7c15ULL;
        const std::uint64_t bits = Mix(state) >> 32;
        const SettingRange& range = kSettingRanges[f];
        const auto span = static_cast<std::uint64_t>(range.Max - range.Min + 1);
        values[f] = range.Min + static_cast<int>((bits * span) >> 32);
    }
    return values;
}

std::string Describe(const SimulationInput& input) {
    std::ostringstream out;
    const auto launch = [&out](const ProjectileLaunch& p) {
        out << "(" << p.LaunchTime << ", " << p.X0 << ", " << p.Y0 << ", " << p.AngleDeg << ", "
            << p.Speed << ")";
    };
    out << "p1 ";
    launch(input.Projectile1);
    out << ", p2 ";
    launch(input.Projectile2);
    out << ", final " << input.FinalTime;
    return out.str();
}

bool MustBeRefused(const SimulationInput& input) {
    const ProjectileLaunch& p1 = input.Projectile1;
    const ProjectileLaunch& p2 = input.Projectile2;
    const bool bothAtRestAtOneX = p1.Speed == 0 && p2.Speed == 0 && p1.X0 == p2.X0;
    return bothAtRestAtOneX || p1.LaunchTime >= input.FinalTime || p2.LaunchTime >= input.FinalTime;
}

std::optional<std::string> CheckPress(const SimulationInput& input) {
    Failure failure;
    CheckingSurface surface(failure);
    const CheckingFormat format(failure);
    const std::optional<PressResult> result = PlotPress(input, surface, format);

    if (MustBeRefused(input)) {
        if (result || surface.calls != 0) {
            failure.Add() << "drawn although it cannot be plotted (" << surface.calls
                          << " calls on the picture)";
        }
        return failure.Message();
    }
    if (!result) {
        failure.Add() << "refused although it can be plotted";
        return failure.Message();
    }
    if (failure.Failed()) {
        return failure.Message();
    }

    CheckReadout("p1", result->Readouts.Projectile1, failure);
    CheckReadout("p2", result->Readouts.Projectile2, failure);
    if (failure.Failed()) {
        return failure.Message();
    }

    const PlotExtents extents = CombineExtents(ExtentsOf(input.Projectile1, input.FinalTime),
                                               ExtentsOf(input.Projectile2, input.FinalTime));
    const int sweepStart = std::min(input.Projectile1.LaunchTime, input.Projectile2.LaunchTime);
    CheckLastStep("p1", input.Projectile1, sweepStart, input.FinalTime, extents,
                  result->Readouts.Projectile1, surface.last1, failure);
    CheckLastStep("p2", input.Projectile2, sweepStart, input.FinalTime, extents,
                  result->Readouts.Projectile2, surface.last2, failure);
    if (!failure.Failed()) {
        CheckSweepInsideExtents(input, sweepStart, extents, surface, failure);
    }
    return failure.Message();
}

} // namespace quiravel::test
