#include "model/frame.h"

#include "support/cases.h"
#include "support/plain_format.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace quiravel {
namespace {

using test::ClearCall;
using test::LineCall;
using test::MoveCall;
using test::PlainFormat;
using test::RecordingSurface;
using test::SurfaceCall;
using test::TextCall;

using Labels = std::array<std::string, 6>;

// Where the vertical axis stands: its x, each tick from tickFrom to tickTo at y = 500 + 800 k,
// the label's corner at (labelX, y - 100); labels from top to bottom.
struct VerticalAxis {
    double x, tickFrom, tickTo, labelX;
    Labels labels;
};

// Where the horizontal axis stands: its y, each tick from tickFrom to tickTo at x = 600 + 960 k,
// the label's corner at (x - 100, labelY); labels from left to right.
struct HorizontalAxis {
    double y, tickFrom, tickTo, labelY;
    Labels labels;
};

float F(double v) {
    return static_cast<float>(v);
}

std::vector<SurfaceCall> ExpectedFrame(const VerticalAxis& v, const HorizontalAxis& h) {
    std::vector<SurfaceCall> calls{ClearCall{}};
    calls.emplace_back(LineCall{F(v.x), 500, F(v.x), 4500, kBlack});
    for (int k = 0; k < 6; ++k) {
        const double y = 500 + 800 * k;
        calls.emplace_back(LineCall{F(v.tickFrom), F(y), F(v.tickTo), F(y), kBlack});
        calls.emplace_back(MoveCall{F(v.labelX), F(y - 100)});
        calls.emplace_back(TextCall{v.labels[k]});
    }
    calls.emplace_back(LineCall{600, F(h.y), 5400, F(h.y), kBlack});
    for (int k = 0; k < 6; ++k) {
        const double x = 600 + 960 * k;
        calls.emplace_back(LineCall{F(x), F(h.tickFrom), F(x), F(h.tickTo), kBlack});
        calls.emplace_back(MoveCall{F(x - 100), F(h.labelY)});
        calls.emplace_back(TextCall{h.labels[k]});
    }
    return calls;
}

struct FrameCase : test::NamedRow {
    PlotExtents extents;
    VerticalAxis vertical;
    HorizontalAxis horizontal;
};

class FrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, ClearsThenDrawsBothAxesWithTicksAndLabels) {
    const FrameCase& c = GetParam();
    RecordingSurface surface;
    DrawPlotFrame(c.extents, surface, PlainFormat{});
    EXPECT_EQ(surface.calls, ExpectedFrame(c.vertical, c.horizontal));
}

// The edge cases of each axis, by hand:
const VerticalAxis kLeftEdge{600, 600, 560, 100, {}};
const VerticalAxis kRightEdge{5400, 5340, 5400, 5650, {}};
const HorizontalAxis kBottomEdge{4500, 4500, 4560, 4400, {}};
const HorizontalAxis kTopEdge{500, 500, 560, 200, {}};

VerticalAxis With(VerticalAxis axis, Labels labels) {
    axis.labels = std::move(labels);
    return axis;
}
HorizontalAxis With(HorizontalAxis axis, Labels labels) {
    axis.labels = std::move(labels);
    return axis;
}

// The zero line of x at screen x a: ticks from a - 60 to a, labels at a - 400.
VerticalAxis VerticalZero(double a, Labels labels) {
    return {a, a - 60, a, a - 400, std::move(labels)};
}
// The zero line of y at screen y b: ticks from b - 60 to b, labels at b + 100.
HorizontalAxis HorizontalZero(double b, Labels labels) {
    return {b, b - 60, b, b + 100, std::move(labels)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTest,
    testing::Values(
        // A = (600 * 40 + 5400 * 10) / 50 = 1560, B = (4500 * 80 + 500 * 20) / 100 = 3700.
        FrameCase{"both_zero_lines",
                  {-10, 40, -20, 80},
                  VerticalZero(1560, {"80.0", "60.0", "40.0", "20.0", "0.0", "-20.0"}),
                  HorizontalZero(3700, {"-10.0", "0.0", "10.0", "20.0", "30.0", "40.0"})},
        // A minimum of exactly 0 is an edge, not a zero line.
        FrameCase{"minima_exactly_zero",
                  {0, 50, 0, 10},
                  With(kLeftEdge, {"10.0", "8.0", "6.0", "4.0", "2.0", "0.0"}),
                  With(kBottomEdge, {"0.0", "10.0", "20.0", "30.0", "40.0", "50.0"})},
        FrameCase{"all_positive",
                  {5, 15, 2, 12},
                  With(kLeftEdge, {"12.0", "10.0", "8.0", "6.0", "4.0", "2.0"}),
                  With(kBottomEdge, {"5.0", "7.0", "9.0", "11.0", "13.0", "15.0"})},
        // A maximum of exactly 0 is the zero line, lying on the far edge: A = 5400, B = 500.
        FrameCase{"maxima_exactly_zero",
                  {-25, 0, -40, 0},
                  VerticalZero(5400, {"0.0", "-8.0", "-16.0", "-24.0", "-32.0", "-40.0"}),
                  HorizontalZero(500, {"-25.0", "-20.0", "-15.0", "-10.0", "-5.0", "0.0"})},
        FrameCase{"all_negative",
                  {-60, -10, -90, -30},
                  With(kRightEdge, {"-30.0", "-42.0", "-54.0", "-66.0", "-78.0", "-90.0"}),
                  With(kTopEdge, {"-60.0", "-50.0", "-40.0", "-30.0", "-20.0", "-10.0"})},
        // A = (600 * 6 + 5400) / 7, between pixels; B = (4500 + 500 * 3) / 4 = 1500.
        FrameCase{"zero_lines_off_the_grid",
                  {-1, 6, -3, 1},
                  VerticalZero(9000.0 / 7.0, {"1.0", "0.2", "-0.6", "-1.4", "-2.2", "-3.0"}),
                  HorizontalZero(1500, {"-1.0", "0.4", "1.8", "3.2", "4.6", "6.0"})},
        // Two vertical launches from x = 0: a plot 0.02 wide whose labels all read zero.
        FrameCase{"narrow_width",
                  {-0.02, 0, 0, 117.6},
                  VerticalZero(5400, {"117.6", "94.1", "70.6", "47.0", "23.5", "0.0"}),
                  With(kBottomEdge, {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0"})}),
    test::RowName());

// The maps evaluated with their own grouping. Expected values are that grouping evaluated
// separately in IEEE double; each differs in the last place from the algebraically equal
// 600 + 4800 (x - XMin) / (XMax - XMin) form (and its kin), so a regrouping shows.
const PlotExtents kUneven{-20.0, 78.9711156212, -96.6000477163, 44.4389};

TEST(FrameMapping, FollowsTheWrittenGrouping) {
    EXPECT_EQ(ScreenX(kUneven, 14.4), 2268.365552551483);
    EXPECT_EQ(ScreenY(kUneven, -70.4), 3756.9414862906833);
    EXPECT_EQ(WorldX(kUneven, 1560), -0.2057768757600016);
    EXPECT_EQ(WorldY(kUneven, 500), 44.438900000000004);
    EXPECT_EQ(WorldY(kUneven, 1300), 16.231110456740005);
}

// ScreenMap works out both maps of a position at once, each as ScreenX and ScreenY do alone, to
// the bit: with the grouping's own values above, and against the two over seeded random positions
// and extents (wide, narrow, far from the origin, a plot 3.7e-6 wide beside x = 100).
TEST(FrameMapping, BothAtOnceAreEachAsAlone) {
    const DoublePair uneven = ScreenMap(kUneven)(DoublePair{14.4, -70.4});
    EXPECT_EQ(uneven[0], 2268.365552551483);
    EXPECT_EQ(uneven[1], 3756.9414862906833);
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> position(-6000, 6000);
    for (const PlotExtents& e :
         {kUneven, PlotExtents{-10, 40, -20, 80}, PlotExtents{-5100, 5100, -12250, 5000},
          PlotExtents{99.9999963, 100, -71.2, -0.0000001}}) {
        const ScreenMap map(e);
        for (int n = 0; n < 100000; ++n) {
            const double x = n % 2 == 0 ? position(random) : e.XMin + (e.XMax - e.XMin) * n / 1e5;
            const double y = position(random);
            const DoublePair both = map(DoublePair{x, y});
            ASSERT_EQ(std::bit_cast<std::uint64_t>(both[0]),
                      std::bit_cast<std::uint64_t>(ScreenX(e, x)))
                << x;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(both[1]),
                      std::bit_cast<std::uint64_t>(ScreenY(e, y)))
                << y;
        }
    }
}

TEST(FrameMapping, TakesTheExtentsToThePlotAreaWithoutClamping) {
    const PlotExtents e{-10, 40, -20, 80};
    EXPECT_EQ(ScreenX(e, -10), 600);
    EXPECT_EQ(ScreenX(e, 40), 5400);
    EXPECT_EQ(ScreenX(e, 0), 1560);
    EXPECT_EQ(ScreenY(e, 80), 500);
    EXPECT_EQ(ScreenY(e, -20), 4500);
    EXPECT_EQ(ScreenY(e, 0), 3700);
    // Outside the extents the maps carry on linearly: 96 twips per unit of x, 40 per unit of y.
    EXPECT_EQ(ScreenX(e, -20), -360);
    EXPECT_EQ(ScreenX(e, 50), 6360);
    EXPECT_EQ(ScreenY(e, 90), 100);
    EXPECT_EQ(ScreenY(e, -30), 4900);
    EXPECT_EQ(WorldX(e, 600), -10);
    EXPECT_EQ(WorldX(e, 5400), 40);
    EXPECT_EQ(WorldY(e, 500), 80);
    EXPECT_EQ(WorldY(e, 4500), -20);
    EXPECT_EQ(WorldX(e, 0), -16.25);
    EXPECT_EQ(WorldY(e, 5000), -32.5);
}

} // namespace
} // namespace quiravel
