#pragma once

// What the benchmarks of the model draw on and format with: a surface that keeps nothing and one
// decimal without a locale.

#include "model/surface.h"

#include <charconv>
#include <string>

namespace quiravel::bench {

// Takes every call and keeps nothing.
class NullSurface : public DrawingSurface {
public:
    void Clear() override {}
    void Line(float, float, float, float, Rgb) override {}
    void MoveTo(float, float) override {}
    void Point(float, float, Rgb) override {}
    void PrintText(const std::string&) override {}
};

// One decimal with a point, without any locale.
class PlainNumberFormat : public NumberFormat {
public:
    std::string OneDecimal(double value) const override {
        char text[32];
        const auto end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
        return std::string(text, end.ptr);
    }
};

} // namespace quiravel::bench
