#include "toolkit/arrows_overlay.h"

#include "toolkit/colour.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace quiravel::toolkit {

namespace {

// An arrow in device-independent pixels of the drawing area: the shaft from `start` to `neck`,
// `width` wide, and the head, a triangle from the tip back to the two corners of its base.
struct ArrowShape {
    QPointF start;
    QPointF neck;
    QPolygonF head;
    double width;
};

// The head is 3 + 3 w long and 3 + 3 w wide for a shaft w pixels of the drawing wide: for a shaft
// of 1 a head of 6 by 6, for 2 one of 9 by 9.
std::optional<ArrowShape> ShapeOf(const ArrowsOverlay::Arrow& arrow,
                                  const DrawingGeometry& geometry) {
    const QPointF start = geometry.PixelCentre(arrow.x, arrow.y);
    const QPointF along(geometry.Length(arrow.dx / kTwipsPerPixel),
                        geometry.Length(arrow.dy / kTwipsPerPixel));
    const double length = std::hypot(along.x(), along.y());
    if (!(length >= geometry.Length(0.5))) {
        return std::nullopt;
    }
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    const double headLength = std::min(geometry.Length(3 + 3 * arrow.width), length);
    const double halfBase = headLength / 2;
    const QPointF tip = start + along;
    const QPointF base = tip - unit * headLength;
    // The shaft runs into the head, so that no seam shows between them.
    const QPointF neck = tip - unit * (headLength / 2);
    return ArrowShape{start, neck,
                      QPolygonF({tip, base + normal * halfBase, base - normal * halfBase}),
                      geometry.Length(arrow.width)};
}

} // namespace

void ArrowsOverlay::SetArrows(std::vector<Arrow> shown) {
    if (shown == arrows) {
        return;
    }
    arrows = std::move(shown);
    Changed();
}

void ArrowsOverlay::Paint(QPainter& painter, const DrawingGeometry& geometry) const {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Arrow& arrow : arrows) {
        const std::optional<ArrowShape> shape = ShapeOf(arrow, geometry);
        if (!shape) {
            continue;
        }
        const QColor colour = ColourOf(arrow.colour);
        painter.setPen(QPen(colour, shape->width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(shape->start, shape->neck));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(shape->head);
    }
}

// The rectangle around each arrow's shaft, its line's width included, and head.
QRegion ArrowsOverlay::Covers(const DrawingGeometry& geometry) const {
    QRegion covered;
    for (const Arrow& arrow : arrows) {
        if (const std::optional<ArrowShape> shape = ShapeOf(arrow, geometry)) {
            const double half = shape->width / 2;
            const QRectF shaft =
                QRectF(shape->start, shape->neck).normalized().adjusted(-half, -half, half, half);
            covered += AntialiasedBounds(shaft | shape->head.boundingRect());
        }
    }
    return covered;
}

} // namespace quiravel::toolkit
