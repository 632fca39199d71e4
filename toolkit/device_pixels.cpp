/*
 * Compares a painter's full logical-to-device transform with its device's pixel ratio, exactly and
 * without tolerance.
 */
#include "toolkit/device_pixels.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace quiravel::toolkit {

bool OnWholeDevicePixels(const QPainter& painter, QPoint at) {
    const qreal ratio = painter.device()->devicePixelRatio();
    const QTransform& device = painter.deviceTransform();
    const QPointF origin = device.map(QPointF(at));
    // The type test excludes rotation and shear; at ratio 2, point 0 moved by 0.5 maps to 1 and
    // passes, by 0.25 to 0.5 and fails.
    return ratio == std::floor(ratio) && device.type() <= QTransform::TxScale &&
           device.m11() == ratio && device.m22() == ratio && origin.x() == std::floor(origin.x()) &&
           origin.y() == std::floor(origin.y());
}

} // namespace quiravel::toolkit
