// A kept flight against the time sweep it stands for, over thousands of random presses: drawn at
// extents that shrink and grow by up to fifty times, move off its flight and move by parts of a
// pixel, and at degenerate extents whose map gives no number, it draws the points the sweep draws
// there, exactly, less those that its contract leaves out.

#include "robustness/press_invariants.h"

#include "model/kept_flight.h"
#include "model/plot.h"
#include "support/null_surface.h"
#include "support/plain_format.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quiravel::test {
namespace {

using test::NullSurface;

// Settings each uniform over its range, or, one time in four, its minimum, zero or maximum: so
// that angles of -90 and 90, speed 0 and launches at the final time come often.
SettingValues RandomSettings(std::mt19937_64& random) {
    SettingValues values{};
    for (std::size_t f = 0; f < values.size(); ++f) {
        const SettingRange& r = kSettingRanges[f];
        const int end = std::uniform_int_distribution<int>(0, 11)(random);
        values[f] = end == 0   ? r.Min
                    : end == 1 ? r.Max
                    : end == 2 ? 0
                               : std::uniform_int_distribution<int>(r.Min, r.Max)(random);
    }
    return values;
}

// What a kept flight must draw at some extents, from the points the sweep draws there, worked out
// from the times at which each projectile last drew in each pixel: each point of the sweep at the
// centre of its pixel, unless its projectile's last point fell in that pixel and the other has not
// drawn there since.
std::vector<PointCall> ExpectedPoints(const std::vector<PointCall>& sweep) {
    using Pixel = std::pair<long, long>;
    std::map<Pixel, std::size_t> lastAt[2]; // the point of the sweep each projectile last drew in
    std::optional<Pixel> lastPixel[2];
    std::vector<PointCall> expected;
    for (std::size_t n = 0; n < sweep.size(); ++n) {
        const PointCall& p = sweep[n];
        const int k = p.colour == kFadedTrajectoryColours.Projectile1 ? 0 : 1;
        const Pixel pixel{static_cast<long>(std::floor(p.x / kTwipsPerSurfacePixel)),
                          static_cast<long>(std::floor(p.y / kTwipsPerSurfacePixel))};
        const auto other = lastAt[1 - k].find(pixel);
        const bool covered = lastPixel[k] == pixel &&
                             (other == lastAt[1 - k].end() || other->second < lastAt[k][pixel]);
        if (!covered) {
            constexpr double kSide = kTwipsPerSurfacePixel;
            expected.push_back({static_cast<float>(pixel.first * kSide + kSide / 2),
                                static_cast<float>(pixel.second * kSide + kSide / 2), p.colour});
        }
        lastAt[k][pixel] = n;
        lastPixel[k] = pixel;
    }
    return expected;
}

std::string DescribeExtents(const PlotExtents& e) {
    std::ostringstream text;
    text << std::setprecision(17) << "x " << e.XMin << " to " << e.XMax << ", y " << e.YMin
         << " to " << e.YMax;
    return text.str();
}

// How many comparisons drew all the positions of their sweep, some of them, or none.
struct Tally {
    int whole = 0;
    int part = 0;
    int none = 0;
};

// Draws `kept` at `extents` and compares its calls with the sweep of its input there, whose
// positions number `positions`. Returns a description of the first difference, or nothing.
std::optional<std::string> Compare(KeptFlight& kept, const PlotExtents& extents,
                                   std::size_t positions, Tally& tally) {
    RecordingSurface sweep;
    TimeSweep(kept.Input(), extents, sweep, nullptr, kFadedTrajectoryColours);
    const std::vector<PointCall> all = sweep.Points();
    ++(all.size() == positions ? tally.whole : all.empty() ? tally.none : tally.part);
    const std::vector<PointCall> expected = ExpectedPoints(all);
    RecordingSurface drawn;
    kept.Draw(extents, drawn, kFadedTrajectoryColours);
    const std::vector<PointCall> points = drawn.Points();
    std::ostringstream failure;
    if (points.size() != drawn.calls.size() || points.size() != kept.PointCount()) {
        failure << drawn.calls.size() << " calls, " << points.size() << " points, PointCount "
                << kept.PointCount();
    } else if (points != expected) {
        std::size_t n = 0;
        while (n < points.size() && n < expected.size() && points[n] == expected[n]) {
            ++n;
        }
        failure << points.size() << " points drawn, " << expected.size() << " expected, first "
                << "difference at " << n;
        if (n < points.size()) {
            failure << ": drawn " << SurfaceCall(points[n]);
        }
        if (n < expected.size()) {
            failure << ", expected " << SurfaceCall(expected[n]);
        }
    } else {
        return std::nullopt;
    }
    return Describe(kept.Input()) + " at " + DescribeExtents(extents) + ": " + failure.str();
}

// Extents from `own`: their middle moved by up to their whole width and height, each side scaled
// by a factor from 1/50 to 50 (the same on both most of the time), then moved by a random part of
// a pixel of the new extents.
PlotExtents Rescaled(const PlotExtents& own, std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    const auto factor = [&] {
        return std::exp(std::log(50.0) * (2 * unit(random) - 1));
    };
    const double fx = factor();
    const double fy = unit(random) < 0.75 ? fx : factor();
    const double w = (own.XMax - own.XMin) * fx;
    const double h = (own.YMax - own.YMin) * fy;
    const double cx = (own.XMin + own.XMax) / 2 + (own.XMax - own.XMin) * (unit(random) - 0.5);
    const double cy = (own.YMin + own.YMax) / 2 + (own.YMax - own.YMin) * (unit(random) - 0.5);
    const double dx = w * unit(random) * kTwipsPerSurfacePixel / PlotArea::Width;
    const double dy = h * unit(random) * kTwipsPerSurfacePixel / PlotArea::Height;
    return {cx - w / 2 + dx, cx + w / 2 + dx, cy - h / 2 + dy, cy + h / 2 + dy};
}

// `own` moved by a random part of a pixel on each axis, either way.
PlotExtents MovedByPartOfAPixel(const PlotExtents& own, std::mt19937_64& random) {
    std::uniform_real_distribution<double> part(-1, 1);
    const double dx =
        (own.XMax - own.XMin) * part(random) * kTwipsPerSurfacePixel / PlotArea::Width;
    const double dy =
        (own.YMax - own.YMin) * part(random) * kTwipsPerSurfacePixel / PlotArea::Height;
    return {own.XMin + dx, own.XMax + dx, own.YMin + dy, own.YMax + dy};
}

constexpr int kPresses = 3000;

// Each press kept, then drawn at its own extents, at those of a later random press that holds
// it (as "Conservar disparos anteriores" draws it), at four rescaled extents and at its own
// moved by part of a pixel, one after the other, so that each is mapped anew from the last.
TEST(KeptFlightProperties, DrawsTheSweepsPixelsForRandomPressesAndExtents) {
    std::mt19937_64 random(0x6b65'7074'666cULL);
    int failures = 0;
    int pressed = 0;
    Tally tally;
    while (pressed < kPresses && failures < 5) {
        const SimulationInput input = InputOf(RandomSettings(random));
        const SimulationInput later = InputOf(RandomSettings(random));
        NullSurface frame;
        const std::optional<PressResult> press = PlotPress(input, frame, PlainFormat{});
        if (!press) {
            continue;
        }
        ++pressed;
        const PlotExtents& own = press->Extents;
        KeptFlight kept(input, own, press->Flight);
        std::vector<PlotExtents> extents{own};
        if (DrawingGuard(ExtentsOf(later), later)) {
            extents.push_back(
                ExtentsHolding(ExtentsOf(later), std::vector<SimulationInput>{input}));
        }
        for (int n = 0; n < 4; ++n) {
            extents.push_back(Rescaled(own, random));
        }
        extents.push_back(MovedByPartOfAPixel(own, random));
        extents.push_back(own);
        for (const PlotExtents& e : extents) {
            if (const std::optional<std::string> failure =
                    Compare(kept, e, press->Flight.size(), tally)) {
                ADD_FAILURE() << "press " << pressed << ": " << *failure;
                ++failures;
                break;
            }
        }
    }
    EXPECT_EQ(pressed, kPresses);
    // Not only flights drawn whole or not at all: many leave the area on the way.
    EXPECT_GT(tally.part, kPresses);
    EXPECT_GT(tally.whole, kPresses);
    EXPECT_GT(tally.none, kPresses / 10);
    RecordProperty("drawn whole", tally.whole);
    RecordProperty("drawn in part", tally.part);
    RecordProperty("drawn not at all", tally.none);
}

// Extents at which the map overflows or gives no number for most positions, or for all: a span of
// 1e-300 or of a subnormal (where a flight at the extents' edge still maps into the area), spans
// that overflow to infinity, and infinite bounds. The sweep draws no point that does not map into
// the area, and the kept flight makes no integer of such a coordinate (as the sanitizer build
// checks).
struct DegenerateCase {
    const char* name;
    PlotExtents extents;
    bool drawsSome; // a point of the flights below maps into the area
};

class KeptFlightDegenerateExtentsTest : public testing::TestWithParam<DegenerateCase> {};

TEST_P(KeptFlightDegenerateExtentsTest, DrawsWhatTheSweepDraws) {
    // Straight up from the origin beside one dropped at the origin: x is 0 at every step.
    const SimulationInput inputs[] = {
        InputOf({0, 0, 0, 0, 0, 0, 90, 0, 50, 0, 10}),
        InputOf({0, 3, -100, 100, 100, -100, 45, -90, 100, 0, 50}),
    };
    std::size_t drawn = 0;
    for (const SimulationInput& input : inputs) {
        NullSurface frame;
        const std::optional<PressResult> press = PlotPress(input, frame, PlainFormat{});
        ASSERT_TRUE(press.has_value());
        KeptFlight kept(input, press->Extents, press->Flight);
        Tally tally;
        EXPECT_EQ(Compare(kept, GetParam().extents, press->Flight.size(), tally), std::nullopt);
        drawn += kept.PointCount();
        EXPECT_EQ(Compare(kept, press->Extents, press->Flight.size(), tally), std::nullopt);
    }
    EXPECT_EQ(drawn > 0, GetParam().drawsSome);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptFlightDegenerateExtentsTest,
    testing::Values(
        // The flight at rest at the origin (and the other's launch point) maps onto a bound or
        // between them, the rest overflows.
        DegenerateCase{"span_1e_300_at_x_0", {0, 1e-300, -1, 200}, true},
        DegenerateCase{"spans_1e_300", {-1e-300, 0, -1e-300, 1e-300}, true},
        DegenerateCase{"subnormal_spans", {0, kTiny, 0, kTiny}, true},
        DegenerateCase{"huge_and_tiny", {-1e300, 1e300, 0, 1e-300}, true},
        // Infinity over infinity: no position maps to a number.
        DegenerateCase{"spans_beyond_the_largest_double", {-1e308, 1e308, -1e308, 1e308}, false},
        DegenerateCase{"infinite_bounds", {-kInf, kInf, -kInf, kInf}, false},
        DegenerateCase{"one_infinite_bound", {0, kInf, -100, 100}, false}),
    [](const testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

} // namespace
} // namespace quiravel::test
