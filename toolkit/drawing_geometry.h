#pragma once

#include "toolkit/twips.h"

#include <QPointF>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace quiravel::toolkit {

// The device pixels [begin, end) along one axis.
struct DeviceSpan {
    int begin;
    int end;
};

// Where the pixels of a drawing in twips stand in a drawing area at a zoom and a device pixel
// ratio. Twips fall in the pixel of the drawing floor(twips / 15); a pixel of the drawing is the
// zoom in device-independent pixels and the zoom times the ratio (the scale) in device pixels:
// pixel i covers device pixels floor(i x scale) up to floor((i + 1) x scale). What is laid over a
// drawing places itself by the same geometry, so that it stays on the drawing's pixels at every
// zoom and ratio.
class DrawingGeometry {
public:
    // `size` is the drawing area in device-independent pixels.
    DrawingGeometry(double zoom, double ratio, QSize size)
        : zoom(zoom)
        , ratio(ratio)
        , size(size) {}

    double Zoom() const { return zoom; }
    double Ratio() const { return ratio; }
    QSize Size() const { return size; }
    // Device pixels to a pixel of the drawing.
    double Scale() const { return zoom * ratio; }
    // The drawing area in device pixels, rounded up.
    QSize DeviceSize() const {
        return {static_cast<int>(std::ceil(size.width() * ratio)),
                static_cast<int>(std::ceil(size.height() * ratio))};
    }

    // The device pixels that cover pixel `index` of the drawing. Far-off pixels are held just
    // outside any drawing area, where they are clipped.
    DeviceSpan Span(int index) const {
        const double scale = Scale();
        const auto edge = [scale](int i) {
            return static_cast<int>(std::clamp(std::floor(i * scale), -1.0, kFarPixel));
        };
        return {edge(index), edge(index + 1)};
    }
    // The pixels from `first` to `last`, in either order, both included.
    DeviceSpan Span(int first, int last) const {
        return {Span(std::min(first, last)).begin, Span(std::max(first, last)).end};
    }

    // The centre of the pixel of the drawing that (x, y) twips fall in, in device-independent
    // pixels of the drawing area: the middle of the device pixels that the pixel covers.
    QPointF PixelCentre(double x, double y) const {
        return {Middle(Span(TwipsToPixelIndex(x))), Middle(Span(TwipsToPixelIndex(y)))};
    }
    // A length of `pixels` pixels of the drawing in device-independent pixels.
    double Length(double pixels) const { return pixels * zoom; }

    // The position in twips that a position of the drawing area stands for: the centre of the
    // device-independent pixel it falls in, (p + 0.5) x 15 / zoom for pixel p.
    QPointF TwipsAt(QPointF position) const {
        return {(std::floor(position.x()) + 0.5) * kTwipsPerPixel / zoom,
                (std::floor(position.y()) + 0.5) * kTwipsPerPixel / zoom};
    }

    friend bool operator==(const DrawingGeometry&, const DrawingGeometry&) = default;

private:
    static constexpr double kFarPixel = 1 << 24;

    double Middle(DeviceSpan span) const { return (span.begin + span.end) / 2.0 / ratio; }

    double zoom;
    double ratio;
    QSize size;
};

} // namespace quiravel::toolkit
