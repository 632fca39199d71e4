#include "model/quadratic.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace quiravel {
namespace {

struct QuadraticCase : test::NamedRow {
    double a, b, c;
    double touchTolerance;
    std::vector<double> roots;
    bool isDouble;
};

class SolveQuadraticTest : public testing::TestWithParam<QuadraticCase> {};

TEST_P(SolveQuadraticTest, FindsEachRealRootToItsLastDigits) {
    const QuadraticCase& c = GetParam();
    const QuadraticRoots found = SolveQuadratic(c.a, c.b, c.c, c.touchTolerance);
    ASSERT_EQ(found.Count, static_cast<int>(c.roots.size()));
    EXPECT_EQ(found.Double, c.isDouble);
    for (std::size_t i = 0; i < c.roots.size(); ++i) {
        EXPECT_NEAR(found.Root[i], c.roots[i], 4e-16 * std::abs(c.roots[i])) << i;
    }
}

// Roots by hand, or, where marked, from the product and sum of the roots in 40-digit arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveQuadraticTest,
    testing::Values(
        // (u - 2) (u + 3).
        QuadraticCase{"two_roots", 1, 1, -6, 0, {-3, 2}, false},
        // -4.9 u^2 + 0 u + 4.9: +-1, the sign of b taken as +.
        QuadraticCase{"b_zero", -4.9, 0, 4.9, 0, {-1, 1}, false},
        // u^2 - 1e8 u + 1: the small root 1 / (1e8 - 1e-8 ...) = 1.0000000000000000e-8. The
        // textbook formula subtracts two equal doubles there and gives 0.
        QuadraticCase{"small_root_beside_a_large_one", 1, -1e8, 1, 0, {1e-8, 1e8}, false},
        // (u + 1)^2: b^2 - 4ac is exactly 0.
        QuadraticCase{"double_root", 1, 2, 1, 0, {-1}, true},
        // u^2 + 2u + 1 + 1e-12: no real root, unless a touch within 1e-11 counts.
        QuadraticCase{"no_root", 1, 2, 1 + 1e-12, 0, {}, false},
        QuadraticCase{"touch_within_the_tolerance", 1, 2, 1 + 1e-12, 1e-11, {-1}, true},
        // u (u - 3): a root of exactly 0 from c = 0.
        QuadraticCase{"root_at_zero", 2, -6, 0, 0, {0, 3}, false}),
    test::RowName());

} // namespace
} // namespace quiravel
