#include "model/sweep.h"

#include "model/frame.h"

#include "support/launches.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace quiravel {
namespace {

using test::ExpectReadout;
using test::Input;
using test::Launch;
using test::PointCall;
using test::RecordingSurface;

// The angle shown for a projectile at rest is the direction of its fall: -90 * pi / 3.1416.
constexpr double kStraightDownAngle = -89.99978954134;

std::size_t CountColour(const std::vector<PointCall>& points, Rgb colour) {
    std::size_t n = 0;
    for (const PointCall& p : points) {
        n += p.colour == colour ? 1 : 0;
    }
    return n;
}

TEST(SweepTime, RunsFromTheStartToTheFinalTimeExactly) {
    EXPECT_EQ(SweepTime(600, 0, 50), 0.0);
    EXPECT_EQ(SweepTime(5400, 0, 50), 50.0);
    EXPECT_EQ(SweepTime(600, 7, 31), 7.0);
    EXPECT_EQ(SweepTime(5400, 7, 31), 31.0);
    // 50 * 1560 - 30000 = 48000, and 48000 / 4800 = 10.
    EXPECT_EQ(SweepTime(1560, 0, 50), 10.0);
    EXPECT_LT(SweepTime(1559, 0, 50), 10.0);
}

TEST(SweepTime, DividesTheExactNumeratorOnce) {
    // 24 * 712 + (5400 * 7 - 600 * 31) = 36288 and 36288 / 4800 = 7.56 exactly, so one rounding
    // gives the double nearest 7.56; stepping from the start time gives 7.5600000000000005.
    EXPECT_EQ(SweepTime(712, 7, 31), 7.56);
    // 784 + 16200 - 2400 = 14584; 3 + 184 / 4800 would give 3.038333333333333.
    EXPECT_EQ(SweepTime(784, 3, 4), 14584.0 / 4800.0);
    EXPECT_NE(SweepTime(784, 3, 4), 3.038333333333333);
    // The products pass 16 bits: 50 * 5399 = 269950.
    EXPECT_EQ(SweepTime(5399, 0, 50), 239950.0 / 4800.0);
}

TEST(SweepTrajectory, GivesPositionAtToTheBit) {
    for (const ProjectileLaunch& p :
         {Launch(0, 0, 0, 45, 20), Launch(13, -71, 88, -37, 93), Launch(2, 5, -100, 90, 100),
          Launch(40, 100, 3, 1, 59), Launch(0, -3, 7, 0, 0)}) {
        const Trajectory trajectory(p);
        for (int i = kFirstSweepStep; i <= kLastSweepStep; ++i) {
            const double t = SweepTime(i, p.LaunchTime, 50);
            const WorldPoint expected = PositionAt(p, t);
            const WorldPoint actual = trajectory.At(t);
            ASSERT_EQ(actual.x, expected.x) << "step " << i;
            ASSERT_EQ(actual.y, expected.y) << "step " << i;
        }
    }
}

// A point inside the plot area is drawn where it maps, to the bit; one outside by at most 0.01
// twips on the bound it has passed; any other nowhere.
TEST(PlaceInPlotArea, MovesOnlyPointsJustOutsideOntoTheBound) {
    const auto expectAt = [](double sx, double sy, double x, double y) {
        double px = sx;
        double py = sy;
        ASSERT_TRUE(PlaceInPlotArea(px, py)) << sx << ", " << sy;
        EXPECT_EQ(px, x);
        EXPECT_EQ(py, y);
    };
    expectAt(600.0000000001, 4499.9999999, 600.0000000001, 4499.9999999);
    expectAt(600, 500, 600, 500);
    expectAt(5400, 4500, 5400, 4500);
    expectAt(599.995, 4500.005, 600, 4500);
    expectAt(5400.004, 499.996, 5400, 500);
    expectAt(599.991, 2000, 600, 2000);
    for (const auto& [sx, sy] :
         {std::pair{599.98, 1000.0}, std::pair{5400.02, 1000.0}, std::pair{1000.0, 499.98},
          std::pair{1000.0, 4500.02}, std::pair{-1e300, 1000.0}, std::pair{1000.0, 1e300},
          std::pair{std::nan(""), 1000.0}, std::pair{1000.0, std::nan("")}}) {
        double px = sx;
        double py = sy;
        EXPECT_FALSE(PlaceInPlotArea(px, py)) << sx << ", " << sy;
    }
}

// Extents wide enough that both flights stay inside; every step draws both points.
TEST(TimeSweep, EqualLaunchTimesDrawBothAtEveryStepInOrder) {
    const SimulationInput input = Input(Launch(0, 0, 0, 45, 20), Launch(0, 10, -40, 45, 20), 2);
    const PlotExtents extents{-10, 50, -50, 20};
    RecordingSurface surface;
    const SweepReadouts readouts = TimeSweep(input, extents, surface);

    ASSERT_EQ(surface.calls.size(), surface.Points().size()) << "the sweep only draws points";
    const std::vector<PointCall> points = surface.Points();
    ASSERT_EQ(points.size(), 2u * 4801u);
    for (std::size_t n = 0; n < points.size(); ++n) {
        ASSERT_EQ(points[n].colour, n % 2 == 0 ? kProjectile1Colour : kProjectile2Colour)
            << "point " << n;
    }
    EXPECT_EQ(kProjectile1Colour, (Rgb{0, 0, 225}));
    EXPECT_EQ(kProjectile2Colour, (Rgb{0, 225, 0}));

    // Step 600 is at the launch points: (0, 0) maps to (84000 / 60, 115000 / 70), (10, -40) to
    // ((48000 + 84000) / 60, (160000 + 115000) / 70).
    EXPECT_EQ(points[0],
              (PointCall{1400, static_cast<float>(115000.0 / 70.0), kProjectile1Colour}));
    EXPECT_EQ(points[1],
              (PointCall{2200, static_cast<float>(275000.0 / 70.0), kProjectile2Colour}));

    // The final readouts, worked independently ...
    ExpectReadout(readouts.Projectile1,
                  {28.28421930045, 8.684323194379, -21.1029566494, 15.15873561318});
    ExpectReadout(readouts.Projectile2,
                  {38.28421930045, -31.31567680562, -21.1029566494, 15.15873561318});
    // ... are where the last step put each projectile: sx = 80 x + 1400, sy = (115000 - 4000 y)
    // / 70.
    const PointCall& last1 = points[points.size() - 2];
    const PointCall& last2 = points[points.size() - 1];
    EXPECT_NEAR(last1.x, 3662.73754404, 1e-3);
    EXPECT_NEAR(last1.y, 1146.61010318, 1e-3);
    EXPECT_NEAR(last2.x, 4462.73754404, 1e-3);
    EXPECT_NEAR(last2.y, 3432.32438889, 1e-3);
    const Trajectory t1(input.Projectile1);
    const Trajectory t2(input.Projectile2);
    const double lastTime = SweepTime(kLastSweepStep, 0, 2);
    EXPECT_EQ(t1.At(lastTime).x, readouts.Projectile1.X);
    EXPECT_EQ(t1.At(lastTime).y, readouts.Projectile1.Y);
    EXPECT_EQ(t2.At(lastTime).x, readouts.Projectile2.X);
    EXPECT_EQ(t2.At(lastTime).y, readouts.Projectile2.Y);
    EXPECT_EQ(last1.x, static_cast<float>(ScreenX(extents, readouts.Projectile1.X)));
    EXPECT_EQ(last1.y, static_cast<float>(ScreenY(extents, readouts.Projectile1.Y)));
    EXPECT_EQ(last2.x, static_cast<float>(ScreenX(extents, readouts.Projectile2.X)));
    EXPECT_EQ(last2.y, static_cast<float>(ScreenY(extents, readouts.Projectile2.Y)));
}

TEST(TimeSweep, LaterLaunchJoinsAtTheStepOfItsLaunchTime) {
    // Launch times 0 and 10, final time 50: t = 10 exactly at step 1560.
    const SimulationInput input = Input(Launch(0, -100, 0, 45, 10), Launch(10, 20, 50, 30, 20), 50);
    const PlotExtents extents{-200, 1000, -13000, 500};
    RecordingSurface surface;
    const SweepReadouts readouts = TimeSweep(input, extents, surface);

    const std::vector<PointCall> points = surface.Points();
    EXPECT_EQ(CountColour(points, kProjectile1Colour), 4801u);
    EXPECT_EQ(CountColour(points, kProjectile2Colour), 5400u - 1560u + 1u);
    // Steps 600 to 1560 give projectile 1 its first 961 points; projectile 2's first point
    // follows, at step 1560, at its launch point (20, 50): (1776000 / 1200, 8550000 / 13500).
    for (std::size_t n = 0; n <= 960; ++n) {
        ASSERT_EQ(points[n].colour, kProjectile1Colour) << "point " << n;
    }
    EXPECT_EQ(points[961],
              (PointCall{1480, static_cast<float>(8550000.0 / 13500.0), kProjectile2Colour}));
    EXPECT_EQ(points[962].colour, kProjectile1Colour);

    ExpectReadout(readouts.Projectile1,
                  {253.5527412556, -11896.44596007, -89.16092550592, 482.9806836897});
    ExpectReadout(readouts.Projectile2,
                  {712.8198332664, -7389.99915171, -87.40369056049, 382.392446805});
}

// Two projectiles at rest in the corners of the extents {0, 10, -10, 10}: projectile 1 at
// (0, 10) maps to (600, 500) and falls along x = 600 without leaving the area before the final
// time; projectile 2 at (10, -10) maps to (5400, 4500) and falls out: step 600 + k, after
// d = k / 2400, maps to y = 4500 + 200 * 4.9 d^2 = 4500 + 0.000170139 k^2. Up to k = 7
// (4500.00834) that is within 0.01 of the bound and drawn on it; from k = 8 (4500.01089) on,
// nothing is drawn.
TEST(TimeSweep, DrawsPointsOnTheBoundsAndOnesJustOutsideButNoneFurther) {
    const SimulationInput input = Input(Launch(0, 0, 10, 0, 0), Launch(0, 10, -10, 0, 0), 2);
    const PlotExtents extents{0, 10, -10, 10};
    RecordingSurface surface;
    const SweepReadouts readouts = TimeSweep(input, extents, surface);

    const std::vector<PointCall> points = surface.Points();
    ASSERT_EQ(points.size(), 4801u + 8u);
    EXPECT_EQ(points[0], (PointCall{600, 500, kProjectile1Colour}));
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(points[2 * k + 1], (PointCall{5400, 4500, kProjectile2Colour})) << "step " << k;
    }
    std::size_t blue = 0;
    for (const PointCall& p : points) {
        if (p.colour == kProjectile1Colour) {
            ++blue;
            ASSERT_EQ(p.x, 600.0f);
        }
    }
    EXPECT_EQ(blue, 4801u);
    // 10 - 19.6 maps to 500 + 4000 * 19.6 / 20.
    EXPECT_NEAR(points.back().y, 4420, 1e-3);

    // Projectile 2 left the area, yet its readouts are its state at the final time.
    ExpectReadout(readouts.Projectile1, {0, -9.6, kStraightDownAngle, 19.6});
    ExpectReadout(readouts.Projectile2, {10, -29.6, kStraightDownAngle, 19.6});
}

// A projectile at rest at (0, 0) from time 0 to 1, against extents that leave x = 0 a hair left
// of XMin: ScreenX(0) = 600 - 4800 * offset / 4.8. Within 0.01 twips all its points are drawn on
// the left bound; beyond, none is. (Projectile 2 stands at x = 100, far outside.)
TEST(TimeSweep, DrawsAPositionJustLeftOfTheAreaOnTheBoundOnlyWithinTheTolerance) {
    const SimulationInput input = Input(Launch(0, 0, 0, 0, 0), Launch(0, 100, 0, 0, 0), 1);
    for (const auto& [offset, drawn] : {std::pair{0.000009, true}, std::pair{0.000011, false}}) {
        // 600 - 0.009 and 600 - 0.011.
        const PlotExtents extents{offset, offset + 4.8, -5, 1};
        RecordingSurface surface;
        TimeSweep(input, extents, surface);
        const std::vector<PointCall> points = surface.Points();
        ASSERT_EQ(points.size(), drawn ? 4801u : 0u) << "offset " << offset;
        for (const PointCall& p : points) {
            ASSERT_EQ(p.x, 600.0f);
        }
        if (drawn) {
            // y = 0 maps to 500 + 4000 / 6.
            EXPECT_NEAR(points.front().y, 500 + 4000.0 / 6.0, 1e-3);
        }
    }
}

// Moving at 10 along y = -4.9 t^2 from x = 0, against extents from x = 5 to 15: x is 5 at
// t = 0.5 (step 1800) and 15 at t = 1.5 (step 4200), both exactly, on the left and right bounds.
TEST(TimeSweep, CutsTheTraceAtTheHorizontalBounds) {
    const SimulationInput input = Input(Launch(0, 0, 0, 0, 10), Launch(0, 100, 0, 0, 0), 2);
    const PlotExtents extents{5, 15, -20, 0};
    RecordingSurface surface;
    const SweepReadouts readouts = TimeSweep(input, extents, surface);

    const std::vector<PointCall> points = surface.Points();
    ASSERT_EQ(points.size(), 4200u - 1800u + 1u) << "projectile 2 stands at x = 100, outside";
    EXPECT_EQ(CountColour(points, kProjectile1Colour), points.size());
    // y = -1.225 maps to (-4900 - 10000) / -20 = 745.
    EXPECT_EQ(points.front().x, 600.0f);
    EXPECT_NEAR(points.front().y, 745, 1e-3);
    EXPECT_EQ(points.back().x, 5400.0f);
    EXPECT_NEAR(points.back().y, 500 + 11.025 * 200, 1e-3);

    ExpectReadout(readouts.Projectile1, {20, -19.6, -62.96899249126, 22.00363606316});
    ExpectReadout(readouts.Projectile2, {100, -19.6, kStraightDownAngle, 19.6});
}

// The record of the flight holds every step of each projectile in flight, drawn or not, in the
// order of the sweep; the drawn ones are exactly the points on the surface.
TEST(TimeSweep, RecordsEveryStepInFlight) {
    const SimulationInput input = Input(Launch(0, 0, 0, 0, 10), Launch(0, 100, 0, 0, 0), 2);
    const PlotExtents extents{5, 15, -20, 0};
    RecordingSurface surface;
    FlightRecord flight;
    TimeSweep(input, extents, surface, &flight);

    ASSERT_EQ(flight.size(), 2u * 4801u);
    std::vector<PointCall> drawn;
    std::size_t drawn1 = 0;
    for (std::size_t k = 0; k < flight.size(); ++k) {
        const FlightPoint& p = flight[k];
        ASSERT_EQ(p.Projectile, k % 2 == 0 ? 1 : 2) << "entry " << k;
        ASSERT_EQ(p.T, SweepTime(600 + static_cast<int>(k / 2), 0, 2)) << "entry " << k;
        if (p.Drawn) {
            drawn.push_back({p.ScreenX, p.ScreenY,
                             p.Projectile == 1 ? kProjectile1Colour : kProjectile2Colour});
            drawn1 += p.Projectile == 1 ? 1 : 0;
        }
    }
    // Projectile 1 is inside from x = 5 (step 1800) to x = 15 (step 4200); projectile 2, at
    // x = 100, never.
    EXPECT_EQ(drawn1, 4200u - 1800u + 1u);
    EXPECT_EQ(drawn, surface.Points());
    EXPECT_FALSE(flight[2 * (1800 - 600) - 2].Drawn);
    EXPECT_TRUE(flight[2 * (1800 - 600)].Drawn);
    EXPECT_EQ(flight[2 * (1800 - 600)].World.x, 5.0);
    EXPECT_EQ(flight.back().World.x, 100.0);
    EXPECT_EQ(flight.back().World.y, -19.6);
}

// A later launch enters the record at the first step whose time has reached its launch time, at
// its start point; both end at the final time on their readouts. Projectile 1 at 45 degrees and
// speed 20 is at x = 1000 cos(0.7854) and y = 1000 sin(0.7854) - 12250 at t = 50 (30 digits).
TEST(TimeSweep, RecordsALaterLaunchFromItsLaunchTime) {
    const SimulationInput input = Input(Launch(0, 0, 0, 45, 20), Launch(10, 5, 0, 0, 0), 50);
    const PlotExtents extents =
        CombineExtents(ExtentsOf(input.Projectile1, 50), ExtentsOf(input.Projectile2, 50));
    RecordingSurface surface;
    FlightRecord flight;
    TimeSweep(input, extents, surface, &flight);

    // Steps 600 to 1559 hold projectile 1 alone, then both to step 5400.
    ASSERT_EQ(flight.size(), 4801u + (5400u - 1560u + 1u));
    const FlightPoint& launch2 = flight[1560 - 600 + 1];
    EXPECT_EQ(launch2.Projectile, 2);
    EXPECT_EQ(launch2.T, 10.0);
    EXPECT_EQ(launch2.World.x, 5.0);
    EXPECT_EQ(launch2.World.y, 0.0);
    EXPECT_EQ(flight[1560 - 600 - 1].Projectile, 1);
    EXPECT_LT(flight[1560 - 600 - 1].T, 10.0);

    const FlightPoint& last1 = flight[flight.size() - 2];
    const FlightPoint& last2 = flight.back();
    EXPECT_EQ(last1.T, 50.0);
    EXPECT_NEAR(last1.World.x, 707.105482511236306, 1e-9);
    EXPECT_NEAR(last1.World.y, -11542.8919201405264, 1e-9);
    EXPECT_EQ(last2.T, 50.0);
    EXPECT_EQ(last2.World.x, 5.0);
    EXPECT_NEAR(last2.World.y, -4.9 * 1600, 1e-9);
}

} // namespace
} // namespace quiravel
