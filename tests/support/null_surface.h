#pragma once

// A drawing surface that takes every call and keeps nothing: for presses whose drawing a test or a
// benchmark does not look at.

#include "model/surface.h"

#include <string>

namespace quiravel::test {

class NullSurface : public DrawingSurface {
public:
    void Clear() override {}
    void Line(float, float, float, float, Rgb) override {}
    void MoveTo(float, float) override {}
    void Point(float, float, Rgb) override {}
    void PrintText(const std::string&) override {}
};

} // namespace quiravel::test
