#include "toolkit/look_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiravel::toolkit {
namespace {

// Looks that cost their length, in a budget of 10.
class LookCacheTest : public testing::Test {
protected:
    // The keys of 1 to 6 whose looks are kept.
    std::vector<int> Kept() const {
        std::vector<int> kept;
        for (int key = 1; key <= 6; ++key) {
            if (cache.Find(key)) {
                kept.push_back(key);
            }
        }
        return kept;
    }

    LookCache<int, std::string> cache{10, [](const std::string& look) {
                                          return static_cast<qsizetype>(look.size());
                                      }};
};

TEST_F(LookCacheTest, KeepsLooksUpToItsBudgetAndStartsAgainWhenANewOneGoesOver) {
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_EQ(cache.Keep(1, "abc"), "abc");
    cache.Keep(2, "defg");
    cache.Keep(3, "hij"); // 10: the whole budget
    EXPECT_EQ(Kept(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(cache.Spent(), 10);
    ASSERT_NE(cache.Find(2), nullptr);
    EXPECT_EQ(*cache.Find(2), "defg");
    cache.Keep(4, "k"); // 11
    EXPECT_EQ(Kept(), (std::vector<int>{4}));
    EXPECT_EQ(cache.Spent(), 1);
    // One look over the whole budget is kept, alone, and the next one starts again.
    cache.Keep(5, "lmnopqrstuvw");
    EXPECT_EQ(Kept(), (std::vector<int>{5}));
    EXPECT_EQ(cache.Spent(), 12);
    cache.Keep(6, "x");
    EXPECT_EQ(Kept(), (std::vector<int>{6}));
}

// A look kept again for its key takes the place of the old one, and of its cost.
TEST_F(LookCacheTest, ALookKeptAgainForItsKeyReplacesTheOldOne) {
    cache.Keep(1, "abcdefgh");
    cache.Keep(1, "ab");
    EXPECT_EQ(*cache.Find(1), "ab");
    EXPECT_EQ(cache.Spent(), 2);
    cache.Keep(2, "cdefghij"); // 10: within the budget only without the old look of 1
    EXPECT_EQ(Kept(), (std::vector<int>{1, 2}));
    EXPECT_EQ(cache.Size(), 2);
}

// A budget of a number of looks: each costs 1.
TEST(LookCacheCount, KeepsAtMostItsBudgetOfLooks) {
    LookCache<int, int> cache(3, [](const int&) -> qsizetype { return 1; });
    for (int key = 0; key < 3; ++key) {
        cache.Keep(key, key * 10);
    }
    EXPECT_EQ(cache.Size(), 3);
    EXPECT_EQ(*cache.Find(2), 20);
    cache.Keep(3, 30);
    EXPECT_EQ(cache.Size(), 1);
    EXPECT_EQ(cache.Find(0), nullptr);
    EXPECT_EQ(*cache.Find(3), 30);
}

} // namespace
} // namespace quiravel::toolkit
