#include "model/probe.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace quiravel {
namespace {

FlightPoint At(std::uint8_t projectile, float x, float y, bool drawn = true) {
    FlightPoint p;
    p.ScreenX = x;
    p.ScreenY = y;
    p.Projectile = projectile;
    p.Drawn = drawn;
    return p;
}

// Points in drawing order, each named by its index.
const FlightRecord kRecord = {
    At(1, 1000, 1000),        // 0
    At(2, 1030, 1040),        // 1: 50 from 0
    At(1, 3000, 3000, false), // 2: outside the plot when it was swept, not drawn
    At(1, 2000, 1000),        // 3
    At(2, 2000, 1000),        // 4: drawn over 3
    At(2, 1500, 3000),        // 5
    At(1, 1520, 3000),        // 6: 20 right of 5, drawn after it
    At(1, 4000, 2000),        // 7
};

struct NearestCase : test::NamedRow {
    double x, y;
    double radius;
    std::optional<int> expected; // index into kRecord
};

class NearestDrawnPointTest : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestDrawnPointTest, FindsTheNearestDrawnPointWithinTheRadius) {
    const NearestCase& c = GetParam();
    const FlightPoint* found = NearestDrawnPoint(kRecord, c.x, c.y, c.radius);
    if (!c.expected) {
        EXPECT_EQ(found, nullptr) << "found point " << (found - kRecord.data());
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found - kRecord.data(), *c.expected);
}

// Distances worked by hand; 27-36-45 and 9-12-15 are right triangles with whole sides.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestDrawnPointTest,
    testing::Values(
        NearestCase{"on_a_point", 1030, 1040, kProbeRadius, 1},
        // To 0: sqrt(5^2 + 10^2) = 11.2; to 1: sqrt(25^2 + 30^2) = 39.1.
        NearestCase{"nearer_of_two_projectiles", 1005, 1010, kProbeRadius, 0},
        // To 0: sqrt(21^2 + 28^2) = 35; to 1: sqrt(9^2 + 12^2) = 15.
        NearestCase{"nearer_of_two_the_other_way", 1021, 1028, kProbeRadius, 1},
        NearestCase{"tie_at_one_place_goes_to_the_later", 2000, 1000, kProbeRadius, 4},
        NearestCase{"tie_near_one_place_goes_to_the_later", 2009, 1012, kProbeRadius, 4},
        // 10 from 5 and from 6; 6 is projectile 1, drawn after projectile 2's point.
        NearestCase{"tie_at_equal_distances_goes_to_the_later", 1510, 3000, kProbeRadius, 6},
        NearestCase{"a_point_not_drawn_is_not_found", 3000, 3000, kProbeRadius, std::nullopt},
        NearestCase{"on_the_radius", 4027, 2036, kProbeRadius, 7},
        NearestCase{"on_the_radius_straight_down", 4000, 2045, kProbeRadius, 7},
        NearestCase{"just_beyond_the_radius", 4000, 2045.001, kProbeRadius, std::nullopt},
        NearestCase{"beyond_the_radius_diagonally", 4028, 2036, kProbeRadius, std::nullopt},
        NearestCase{"within_a_wider_radius", 4000, 2050, 50, 7},
        NearestCase{"far_from_everything", 5000, 500, kProbeRadius, std::nullopt}),
    test::RowName());

TEST(NearestDrawnPoint, FindsNothingInAnEmptyRecord) {
    EXPECT_EQ(NearestDrawnPoint({}, 1000, 1000), nullptr);
}

} // namespace
} // namespace quiravel
