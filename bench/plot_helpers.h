#pragma once

// What the benchmarks of the model draw on: a surface that keeps nothing. They format with the
// tests' plain format (tests/support/plain_format.h).

#include "model/surface.h"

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

} // namespace quiravel::bench
