#include "robustness/press_invariants.h"

#include "model/encounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quiravel::test {
namespace {

// QUIRAVEL_PROPERTY_INPUTS sets the number of random inputs (the sanitizer run lowers it),
// QUIRAVEL_PROPERTY_SEED another seed to explore with.
constexpr std::uint64_t kDefaultInputs = 1'000'000;
constexpr std::uint64_t kDefaultSeed = 0x5eed'0f'a1'70ULL;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

struct Outcome {
    std::uint64_t refused = 0;
    std::uint64_t plotted = 0;
    std::vector<std::string> failures; // the first few
};

// Checks inputs 0 to count - 1 on every core.
Outcome CheckAll(std::uint64_t count, const std::function<SettingValues(std::uint64_t)>& valuesAt) {
    constexpr std::uint64_t kBlock = 2048;
    constexpr std::size_t kFailuresKept = 10;
    std::atomic<std::uint64_t> next{0};
    std::mutex merge;
    Outcome total;
    const auto work = [&] {
        Outcome mine;
        for (std::uint64_t begin; (begin = next.fetch_add(kBlock)) < count;) {
            for (std::uint64_t i = begin; i < std::min(begin + kBlock, count); ++i) {
                const SimulationInput input = InputOf(valuesAt(i));
                ++(MustBeRefused(input) ? mine.refused : mine.plotted);
                if (const std::optional<std::string> failure = CheckPress(input)) {
                    if (mine.failures.size() < kFailuresKept) {
                        mine.failures.push_back("input " + std::to_string(i) + ": " +
                                                Describe(input) + ": " + *failure);
                    }
                }
            }
        }
        const std::lock_guard lock(merge);
        total.refused += mine.refused;
        total.plotted += mine.plotted;
        for (std::string& f : mine.failures) {
            if (total.failures.size() < kFailuresKept) {
                total.failures.push_back(std::move(f));
            }
        }
    };
    std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& t : threads) {
        t = std::thread(work);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    return total;
}

void ExpectNoFailures(const Outcome& outcome) {
    EXPECT_TRUE(outcome.failures.empty()) << outcome.failures.size() << " or more inputs fail";
    for (const std::string& f : outcome.failures) {
        ADD_FAILURE() << f;
    }
}

TEST(PressProperties, HoldForEveryCombinationOfEachFieldAtItsMinimumZeroAndMaximum) {
    std::vector<std::vector<int>> choices;
    for (const SettingRange& r : kSettingRanges) {
        std::vector<int> c{r.Min, 0, r.Max};
        c.erase(std::unique(c.begin(), c.end()), c.end());
        choices.push_back(c);
    }
    // Mixed radix: digit f of the index picks field f's value.
    const auto valuesAt = [&choices](std::uint64_t index) {
        SettingValues values{};
        for (std::size_t f = 0; f < values.size(); ++f) {
            values[f] = choices[f][index % choices[f].size()];
            index /= choices[f].size();
        }
        return values;
    };
    std::uint64_t count = 1;
    for (const std::vector<int>& c : choices) {
        count *= c.size();
    }
    // Launch times, speeds and the final time start at 0: two values each, the others three.
    ASSERT_EQ(count, 32u * 729u);

    const Outcome outcome = CheckAll(count, valuesAt);
    ExpectNoFailures(outcome);
    // Only final time 50 with both launches at 0 is plotted (1 in 8), less the presses with both
    // at rest (1 in 4 of the speeds) at one x (3 of the 9 pairs).
    EXPECT_EQ(outcome.plotted, count / 8 - count / 8 / 4 / 3);
    EXPECT_EQ(outcome.refused + outcome.plotted, count);
}

TEST(PressProperties, HoldForAMillionSeededRandomInputs) {
    const std::uint64_t count = FromEnvironment("QUIRAVEL_PROPERTY_INPUTS", kDefaultInputs);
    const std::uint64_t seed = FromEnvironment("QUIRAVEL_PROPERTY_SEED", kDefaultSeed);
    RecordProperty("inputs", std::to_string(count));
    RecordProperty("seed", std::to_string(seed));
    ASSERT_GT(count, 0u);

    const Outcome outcome =
        CheckAll(count, [seed](std::uint64_t i) { return SeededSettingValues(seed, i); });
    ExpectNoFailures(outcome);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(outcome.refused + outcome.plotted, count);
    // A press is plotted when both launch times are below the final time: with all three uniform
    // over 0..50 that is the sum of f * f over f = 0..50, divided by 51 cubed (both at rest at one
    // x is rarer than 1 in a million). Within five standard deviations.
    const double expected = (50.0 * 51.0 * 101.0 / 6.0) / (51.0 * 51.0 * 51.0);
    const double sigma = std::sqrt(expected * (1 - expected) / static_cast<double>(count));
    EXPECT_NEAR(static_cast<double>(outcome.plotted) / static_cast<double>(count), expected,
                5 * sigma);
}

// Over random settings on steps of 5, each also with projectile 2 launched from projectile 1's
// point in its direction, where the paths touch at the start: no crossing is listed twice, that is
// no two listed crossings have both their times within kSameCrossingTime.
TEST(CrossingProperties, NoTwoListedCrossingsAreOnePoint) {
    constexpr std::uint64_t kInputs = 200'000;
    std::uint64_t touching = 0;
    for (std::uint64_t i = 0; i < kInputs; ++i) {
        SettingValues values = SeededSettingValues(0xc805'5ed, i);
        for (int& v : values) {
            v = 5 * static_cast<int>(std::lround(v / 5.0));
        }
        SettingValues shared = values;
        shared[3] = shared[2]; // x
        shared[5] = shared[4]; // y
        shared[7] = shared[6]; // angle
        for (const bool touch : {false, true}) {
            const SettingValues& v = touch ? shared : values;
            const SimulationInput input = InputOf(v);
            const PathCrossings crossings = CrossingsOf(input);
            if (crossings.Count == 2) {
                const PathCrossing& first = crossings.Points[0];
                const PathCrossing& second = crossings.Points[1];
                EXPECT_TRUE(std::abs(first.T1 - second.T1) > kSameCrossingTime ||
                            std::abs(first.T2 - second.T2) > kSameCrossingTime)
                    << Describe(input);
            }
            if (touch && crossings.Count > 0 && crossings.Points[0].Point.x == v[2] &&
                crossings.Points[0].Point.y == v[4]) {
                ++touching;
            }
        }
    }
    // Both fly in about a third of the inputs, and then mostly touch at the shared start.
    EXPECT_GT(touching, kInputs / 10);
}

} // namespace
} // namespace quiravel::test
