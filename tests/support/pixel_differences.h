#pragma once

// Where two images of a drawing area differ, to tell what an overlay painted.

#include <QImage>
#include <QRect>
#include <QRegion>

namespace quiravel::test {

// The device pixels where two images of the drawing area, of one size and pixel ratio, differ, as
// the device-independent pixels of the area they fall in.
inline QRegion PixelDifferences(const QImage& a, const QImage& b) {
    QRegion differ;
    const double ratio = a.devicePixelRatio();
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                differ += QRect(static_cast<int>(x / ratio), static_cast<int>(y / ratio), 1, 1);
            }
        }
    }
    return differ;
}

} // namespace quiravel::test
