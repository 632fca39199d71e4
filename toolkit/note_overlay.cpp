/*
 * Lays out a note's box once and reuses it: Box, Covers and Paint all go through LaidOut, so the
 * area reported as covered is the area painted. SetNote stores the text and its point, drops the
 * layout and calls Changed. LaidOut measures the wrapped text, adds frame and padding, and places
 * the box on each axis separately.
 */
#include "toolkit/note_overlay.h"

#include "toolkit/tool_tip.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace quiravel::toolkit {

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Between the frame and the text, in pixels of the drawing, as a tooltip has it.
constexpr double kPadding = 2;

// The start of a box of `size` beside an anchor along one axis: after it, clear of it; else
// before it; within [0, room - size] as far as it fits.
int Beside(double anchor, double clear, int size, int room) {
    // With clear 5, size 30 and room 100, an anchor at 50 starts the box at 55. An anchor at 80
    // would end it at 115, so it starts at 80 - 5 - 30 = 45.
    double start = anchor + clear;
    if (start + size > room) {
        start = anchor - clear - size;
    }
    // A box larger than the room starts at 0; std::clamp needs an upper bound no lower than the
    // lower one.
    return std::clamp(static_cast<int>(std::floor(start)), 0, std::max(0, room - size));
}

} // namespace

void NoteOverlay::SetNote(const QString& note, float atX, float atY, double clear) {
    if (note == text && atX == x && atY == y && clear == clearance) {
        return;
    }
    text = note;
    x = atX;
    y = atY;
    clearance = clear;
    // Must come before Changed, which can call Covers at once and would get the old box.
    laidOut = false;
    Changed();
}

const NoteOverlay::Layout& NoteOverlay::LaidOut(const DrawingGeometry& geometry) const {
    if (laidOut && geometry == layoutGeometry) {
        return layout;
    }
    // Reset first, so that an empty text leaves an empty box, on which Paint returns early.
    layout = {};
    laidOut = true;
    layoutGeometry = geometry;
    if (text.isEmpty()) {
        return layout;
    }
    // The font is kept apart from the layout: a new text or area size at the same zoom reuses it.
    if (fontZoom != geometry.Zoom()) {
        font = ZoomedToolTipFont(geometry.Zoom());
        fontZoom = geometry.Zoom();
    }
    const QSize area = geometry.Size();
    layout.frame = std::max(1, static_cast<int>(std::lround(geometry.Zoom())));
    const int inset = layout.frame + static_cast<int>(std::ceil(geometry.Length(kPadding)));
    // The insets come off before measuring, so the share limits the whole box: width 400, share
    // 0.5 and inset 3 leave 194 for text.
    const double widest = std::max(1.0, area.width() * widthShare - 2 * inset);
    const QRectF bounds =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, widest, 1e6), kTextFlags, text);
    const QSize size(static_cast<int>(std::ceil(bounds.width())) + 2 * inset,
                     static_cast<int>(std::ceil(bounds.height())) + 2 * inset);
    const QPointF anchor = geometry.PixelCentre(x, y);
    const double clear = geometry.Length(clearance);
    layout.box = QRect(QPoint(Beside(anchor.x(), clear, size.width(), area.width()),
                              Beside(anchor.y(), clear, size.height(), area.height())),
                       size);
    layout.text = QRectF(layout.box.adjusted(inset, inset, -inset, -inset));
    return layout;
}

QRect NoteOverlay::Box(const DrawingGeometry& geometry) const {
    return LaidOut(geometry).box;
}

void NoteOverlay::Paint(QPainter& painter, const DrawingGeometry& geometry) const {
    const Layout& laid = LaidOut(geometry);
    if (laid.box.isEmpty()) {
        return;
    }
    const QPalette palette = QToolTip::palette();
    const QColor ink = palette.color(QPalette::ToolTipText);
    const QRect& box = laid.box;
    const int f = laid.frame;
    painter.fillRect(box, palette.color(QPalette::ToolTipBase));
    painter.fillRect(QRect(box.left(), box.top(), box.width(), f), ink);
    // QRect::bottom() is the last row inside the box, hence the 1: for rows 10 to 29 and a frame
    // of 2, this bar starts at row 28.
    painter.fillRect(QRect(box.left(), box.bottom() + 1 - f, box.width(), f), ink);
    painter.fillRect(QRect(box.left(), box.top(), f, box.height()), ink);
    painter.fillRect(QRect(box.right() + 1 - f, box.top(), f, box.height()), ink);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(laid.text, kTextFlags, text);
}

QRegion NoteOverlay::Covers(const DrawingGeometry& geometry) const {
    return LaidOut(geometry).box;
}

} // namespace quiravel::toolkit
