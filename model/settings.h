#pragma once

// The eleven settings of a press, in the order of the main form's scroll bars HScroll1 to
// HScroll11: each one's range and steps, and which field of SimulationInput it sets. The form
// builds its bars from this table, and everything that makes inputs of its own (the property test,
// the fuzzer, the benchmarks) takes its ranges from here.

#include "model/motion.h"

#include <array>
#include <cstddef>

namespace quiravel {

struct SettingRange {
    int Min = 0;
    int Max = 0;
    int SmallChange = 0; // arrow step
    int LargeChange = 0; // page step
};

inline constexpr SettingRange kTimeRange{0, 50, 1, 5};
inline constexpr SettingRange kPositionRange{-100, 100, 5, 10};
inline constexpr SettingRange kAngleRange{-90, 90, 5, 10};
inline constexpr SettingRange kSpeedRange{0, 100, 5, 10};

inline constexpr std::size_t kSettingCount = 11;

// Setting n is set by the bar HScroll(n + 1): launch time, initial x, initial y, angle and speed,
// each for projectile 1 then projectile 2, then the final time.
inline constexpr std::array<SettingRange, kSettingCount> kSettingRanges{{
    kTimeRange, kTimeRange,         // launch times
    kPositionRange, kPositionRange, // initial x
    kPositionRange, kPositionRange, // initial y
    kAngleRange, kAngleRange,       // angles
    kSpeedRange, kSpeedRange,       // speeds
    kTimeRange,                     // final time
}};

// The values of the eleven settings, in the order of kSettingRanges.
using SettingValues = std::array<int, kSettingCount>;

// The input that the settings make: odd-numbered bars projectile 1, even-numbered projectile 2, the
// last one the final time. Each value must lie in its setting's range.
SimulationInput InputOf(const SettingValues& values);

// The settings that make `input`: InputOf(SettingValuesOf(input)) is `input` again.
SettingValues SettingValuesOf(const SimulationInput& input);

} // namespace quiravel
