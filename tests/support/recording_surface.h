#pragma once

// A drawing surface that stores every call in order, so a test can compare the whole sequence and
// a failure prints both sequences call by call.

#include "model/surface.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace quiravel::test {

struct ClearCall {
    friend bool operator==(const ClearCall&, const ClearCall&) = default;
};
struct LineCall {
    float x1, y1, x2, y2;
    Rgb colour;
    friend bool operator==(const LineCall&, const LineCall&) = default;
};
struct MoveCall {
    float x, y;
    friend bool operator==(const MoveCall&, const MoveCall&) = default;
};
struct PointCall {
    float x, y;
    Rgb colour;
    friend bool operator==(const PointCall&, const PointCall&) = default;
};
struct TextCall {
    std::string text;
    friend bool operator==(const TextCall&, const TextCall&) = default;
};

using SurfaceCall = std::variant<ClearCall, LineCall, MoveCall, PointCall, TextCall>;

std::ostream& operator<<(std::ostream& out, const Rgb& c);
std::ostream& operator<<(std::ostream& out, const SurfaceCall& call);

class RecordingSurface : public DrawingSurface {
public:
    void Clear() override { calls.emplace_back(ClearCall{}); }
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
        calls.emplace_back(LineCall{x1, y1, x2, y2, colour});
    }
    void MoveTo(float x, float y) override { calls.emplace_back(MoveCall{x, y}); }
    void Point(float x, float y, Rgb colour) override {
        calls.emplace_back(PointCall{x, y, colour});
    }
    void PrintText(const std::string& text) override { calls.emplace_back(TextCall{text}); }

    // The recorded points only, in order.
    std::vector<PointCall> Points() const;

    std::vector<SurfaceCall> calls;
};

// Whether `drawn`, points that each stand for one of `all`, in order, in its pixel of the surface
// (the square of kTwipsPerSurfacePixel twips that holds a point) and its colour, leaves every pixel
// as `all` leaves it, after each point of `all`: so whatever else is drawn before or after, the
// two draw the same. Fails at the first point of `all` after which a pixel differs, or when
// `drawn` is not such a part of `all`.
testing::AssertionResult SamePixelsAtEveryPoint(const std::vector<PointCall>& drawn,
                                                const std::vector<PointCall>& all);

} // namespace quiravel::test
