#pragma once

// What the plot draws on: a surface addressed in twips (origin top-left, x right, y down) that
// keeps a current position. Free of any toolkit type, so a test can record every call in order.

#include <cstdint>
#include <string>

namespace quiravel {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};

// The side of a pixel of a surface, in twips, at every zoom: the point (x, y) falls in the pixel
// (floor(x / 15), floor(y / 15)).
inline constexpr int kTwipsPerSurfacePixel = 15;

// Places in a surface's sequence of calls that a reader of the calls can find again.
enum class SurfaceMark : std::uint8_t {
    // What stands under the trajectories (the frame) is drawn; the time sweep's points follow.
    SweepStart,
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Fills the surface with its background colour; the current position becomes (0, 0).
    virtual void Clear() = 0;
    // A solid line one pixel wide; the current position becomes (x2, y2).
    virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // Sets the current position and draws nothing.
    virtual void MoveTo(float x, float y) = 0;
    // Fills the pixel that (x, y) falls in, all of it; the current position becomes (x, y).
    virtual void Point(float x, float y, Rgb colour) = 0;
    // UTF-8 text with its top-left corner at the current position, in the surface's own font and
    // foreground colour.
    virtual void PrintText(const std::string& text) = 0;
    // Marks the place between the calls made so far and the next ones. Draws nothing: a surface
    // that keeps no calls ignores it.
    virtual void Mark(SurfaceMark /*mark*/) {}
};

} // namespace quiravel
