/*
 * Checks the conversion of twips to pixels, 15 to one: floored for a pixel index, rounded for
 * lengths.
 */
#include "toolkit/twips.h"

#include <gtest/gtest.h>

namespace quiravel::toolkit {
namespace {

TEST(TwipsToPixelIndex, IsTheFloorOfAFifteenth) {
    // Negative values tell floor from truncation: -0.001 must give -1, where a plain cast to int
    // gives 0.
    const std::pair<double, int> cases[] = {
        {0.0, 0},      {14.999, 0},   {15.0, 1},    {29.9, 1},   {600.0, 40},  {4500.0, 300},
        {5399.9, 359}, {5400.0, 360}, {-0.001, -1}, {-15.0, -1}, {-15.01, -2}, {-30.0, -2},
    };
    for (const auto& [twips, pixel] : cases) {
        EXPECT_EQ(TwipsToPixelIndex(twips), pixel) << twips;
    }
}

TEST(TwipsToPixels, RoundsLengthsToTheNearestPixel) {
    EXPECT_EQ(TwipsToPixels(10875), 725);
    EXPECT_EQ(TwipsToPixels(5000), 333); // 333.3
    EXPECT_EQ(TwipsToPixels(1455), 97);
    // Left and top scale like the sizes: 4800 / 15 = 320, 2880 / 15 = 192.
    EXPECT_EQ(TwipsRect(4800, 2880, 6000, 5000), QRect(320, 192, 400, 333));
}

} // namespace
} // namespace quiravel::toolkit
