#pragma once

// Layout and drawing positions are in twips: 1440 to the inch, 15 to a device-independent pixel.

#include <QRect>

#include <cmath>

namespace quiravel::toolkit {

inline constexpr int kTwipsPerPixel = 15;

// A length in twips as device-independent pixels, to the nearest pixel.
inline int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

// The same at a zoom: the length times the zoom, rounded as at 100 %. The zooms are binary
// fractions (1.25, 1.5, ...), so the product is exact and zoom 1 gives TwipsToPixels.
inline int TwipsToPixels(int twips, double zoom) {
    return static_cast<int>(std::lround(twips * zoom / kTwipsPerPixel));
}

// The device-independent pixel that a drawing coordinate in twips falls in: floor(twips / 15),
// worked in integers (floor(t / 15) = floor(floor(t) / 15) for every real t). Coordinates lie well
// within the range of int.
inline int TwipsToPixelIndex(double twips) {
    int whole = static_cast<int>(twips); // towards zero
    whole -= (twips < whole) ? 1 : 0;    // down
    const int quotient = whole / kTwipsPerPixel;
    return (whole % kTwipsPerPixel < 0) ? quotient - 1 : quotient;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// A rectangle in twips at a zoom: each of left, top, width and height rounded by itself.
inline QRect TwipsRect(const QRect& twips, double zoom) {
    return {TwipsToPixels(twips.left(), zoom), TwipsToPixels(twips.top(), zoom),
            TwipsToPixels(twips.width(), zoom), TwipsToPixels(twips.height(), zoom)};
}

} // namespace quiravel::toolkit
