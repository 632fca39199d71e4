/*
 * Links overlays to the picture box that paints them, and draws filled discs as one such overlay.
 * Changes of visibility or content go to PictureBox::OverlayChanged, which works out the region to
 * repaint. Without a box, the new state is just kept.
 */
#include "toolkit/overlay.h"

#include "toolkit/colour.h"
#include "toolkit/picture_box.h"

#include <QPainter>

#include <utility>

namespace quiravel::toolkit {

Overlay::~Overlay() {
    // RemoveOverlay uses the stored region, so it calls no virtual method on an overlay whose
    // derived part is already destroyed.
    if (box) {
        box->RemoveOverlay(*this);
    }
}

void Overlay::SetShown(bool show) {
    if (show == shown) {
        return;
    }
    shown = show;
    // Sent on hiding too, unlike in Changed, so that the pixels given up are repainted.
    if (box) {
        box->OverlayChanged(*this);
    }
}

void Overlay::Changed() {
    if (shown && box) {
        box->OverlayChanged(*this);
    }
}

QRect Overlay::AntialiasedBounds(const QRectF& area) {
    // A span from 2.3 to 7.6 becomes pixels 2 to 7, then 1 to 8.
    return area.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void DiscsOverlay::SetDiscs(std::vector<Disc> shownDiscs) {
    if (shownDiscs == discs) {
        return;
    }
    discs = std::move(shownDiscs);
    Changed();
}

void DiscsOverlay::Paint(QPainter& painter, const DrawingGeometry& geometry) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double r = geometry.Length(radius);
    for (const Disc& disc : discs) {
        painter.setBrush(ColourOf(disc.colour));
        painter.drawEllipse(geometry.PixelCentre(disc.x, disc.y), r, r);
    }
}

// Each disc's bounding square.
QRegion DiscsOverlay::Covers(const DrawingGeometry& geometry) const {
    const double r = geometry.Length(radius);
    QRegion covered;
    for (const Disc& disc : discs) {
        const QPointF centre = geometry.PixelCentre(disc.x, disc.y);
        covered += AntialiasedBounds(QRectF(centre - QPointF(r, r), centre + QPointF(r, r)));
    }
    return covered;
}

} // namespace quiravel::toolkit
