/*
 * Compares the exact strings from PlainFormat::OneDecimal with expected ones. A table of named
 * rows feeds one parameterised test with zeros, ties and values just beside a tie, and a separate
 * test covers the longest output.
 */
#include "support/plain_format.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quiravel::test {
namespace {

// Filled as an aggregate, base first: {"zero", 0.0, "0.0"} sets name, value and expected. RowName
// puts the name into the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Rounding : NamedRow {
    double value;
    const char* expected;
};

class PlainFormatTest : public testing::TestWithParam<Rounding> {};

TEST_P(PlainFormatTest, OneDecimalFromTheExactValueAndNoSignedZero) {
    // For -0.04 the digits first come out as "-0.0" and the formatter drops the sign; -0.05 gives
    // "-0.1" and keeps it.
    EXPECT_EQ(PlainFormat{}.OneDecimal(GetParam().value), GetParam().expected);
}

// The exact binary values, from Python's decimal.Decimal(float): 0.05 is 0.05000000000000000277,
// 0.35 is 0.34999999999999997780, 0.25 and -2.25 are exact ties.
INSTANTIATE_TEST_SUITE_P(Cases, PlainFormatTest,
                         testing::Values(Rounding{"zero", 0.0, "0.0"},
                                         Rounding{"negative_zero", -0.0, "0.0"},
                                         Rounding{"negative_rounds_to_zero", -0.04, "0.0"},
                                         Rounding{"tiny_negative", -3.5e-14, "0.0"},
                                         Rounding{"negative_just_past_half", -0.05, "-0.1"},
                                         Rounding{"just_past_half", 0.05, "0.1"},
                                         Rounding{"just_below_half", 0.35, "0.3"},
                                         Rounding{"tie_to_even_down", 0.25, "0.2"},
                                         Rounding{"negative_tie_to_even_down", -2.25, "-2.2"},
                                         Rounding{"tie_to_even_up", 0.75, "0.8"},
                                         Rounding{"negative", -19.6, "-19.6"},
                                         Rounding{"no_groups", 17349.99999, "17350.0"}),
                         RowName());

// The largest double, written out in full.
TEST(PlainFormatTest, WritesTheLargestNumbersInFull) {
    const std::string text = PlainFormat{}.OneDecimal(std::numeric_limits<double>::max());
    // A minus sign would make it 312, still within the 320 characters OneDecimal reserves.
    EXPECT_EQ(text.size(), 311u); // 309 digits, the point and the decimal
    EXPECT_EQ(text.substr(0, 10), "1797693134");
    EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

} // namespace
} // namespace quiravel::test
