// libFuzzer's entry: the bytes choose the eleven settings, each within its range, and
// the press with them must keep every property of CheckPress. A broken one stops the run with the
// input and the property named, and libFuzzer keeps the bytes that led there.

#include "robustness/press_invariants.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quiravel;
    FuzzedDataProvider bytes(data, size);
    SettingValues values{};
    for (std::size_t f = 0; f < values.size(); ++f) {
        values[f] = bytes.ConsumeIntegralInRange(kSettingRanges[f].Min, kSettingRanges[f].Max);
    }
    const SimulationInput input = InputOf(values);
    if (const std::optional<std::string> failure = test::CheckPress(input)) {
        std::fprintf(stderr, "press with %s: %s\n", test::Describe(input).c_str(),
                     failure->c_str());
        std::abort();
    }
    return 0;
}
