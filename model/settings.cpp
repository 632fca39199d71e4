/*
 * Converts between the flat list of setting values and the launch records, both ways through one
 * table of member pointers, so that a field's place in the list is given once.
 */
#include "model/settings.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace quiravel {

namespace {

// The launch field that settings 2 k and 2 k + 1 set, for projectile 1 and projectile 2.
constexpr std::int16_t ProjectileLaunch::*kLaunchFields[] = {
    &ProjectileLaunch::LaunchTime, &ProjectileLaunch::X0, &ProjectileLaunch::Y0,
    &ProjectileLaunch::AngleDeg, &ProjectileLaunch::Speed};
constexpr std::size_t kFinalTimeSetting = kSettingCount - 1;
// Five fields for two projectiles fill settings 0 to 9, leaving 10 for the final time; a field
// added without its two settings stops the build.
static_assert(2 * std::size(kLaunchFields) == kFinalTimeSetting);

} // namespace

SimulationInput InputOf(const SettingValues& values) {
    SimulationInput input;
    for (std::size_t n = 0; n < kFinalTimeSetting; ++n) {
        ProjectileLaunch& p = n % 2 == 0 ? input.Projectile1 : input.Projectile2;
        // Setting 7 is the AngleDeg of projectile 2: 7 % 2 = 1 and 7 / 2 = 3.
        p.*kLaunchFields[n / 2] = static_cast<std::int16_t>(values[n]);
    }
    input.FinalTime = static_cast<std::int16_t>(values[kFinalTimeSetting]);
    return input;
}

SettingValues SettingValuesOf(const SimulationInput& input) {
    SettingValues values{};
    for (std::size_t n = 0; n < kFinalTimeSetting; ++n) {
        const ProjectileLaunch& p = n % 2 == 0 ? input.Projectile1 : input.Projectile2;
        values[n] = p.*kLaunchFields[n / 2];
    }
    values[kFinalTimeSetting] = input.FinalTime;
    return values;
}

} // namespace quiravel
