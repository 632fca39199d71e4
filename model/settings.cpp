#include "model/settings.h"

#include <cstdint>

namespace quiravel {

SimulationInput InputOf(const SettingValues& v) {
    const auto at = [&v](std::size_t n) {
        return static_cast<std::int16_t>(v[n]);
    };
    return {{at(0), at(2), at(4), at(6), at(8)}, {at(1), at(3), at(5), at(7), at(9)}, at(10)};
}

} // namespace quiravel
