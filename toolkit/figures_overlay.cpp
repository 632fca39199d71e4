#include "toolkit/figures_overlay.h"

#include "toolkit/colour.h"
#include "toolkit/tool_tip.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quiravel::toolkit {

namespace {

// In pixels of the drawing: how far a note stands from its point, the room between its border and
// its text, and the least room it leaves to the drawing area's edges.
constexpr double kNoteOffset = 8;
constexpr double kNotePadding = 3;
constexpr double kNoteMargin = 2;
// How opaque a translucent note is.
constexpr double kTranslucentOpacity = 0.4;

// The text's place inside a note's box.
QRectF TextArea(const QRect& box, double zoom) {
    // The border stays 1 wide at every zoom while the padding scales: at zoom 2 the inset is 1 + 3
    // * 2 = 7. NoteBox adds this same inset, so the two must change together.
    const double inset = 1 + kNotePadding * zoom;
    return QRectF(box).adjusted(inset, inset, -inset, -inset);
}

// The size of a note's box at the geometry, border included, in whole device-independent pixels.
QSizeF NeededSize(const FiguresOverlay::Note& note, const DrawingGeometry& geometry) {
    const double zoom = geometry.Zoom();
    const QSizeF area = geometry.Size();
    const double inset = 1 + kNotePadding * zoom; // border and padding on each side
    const double margin = kNoteMargin * zoom;
    const double widest = std::max(1.0, area.width() - 2 * (margin + inset));
    const QFontMetricsF metrics(ZoomedToolTipFont(zoom));
    const QRectF text =
        metrics.boundingRect(QRectF(0, 0, widest, 1e6), Qt::TextWordWrap, note.text);
    return {std::ceil(text.width() + 2 * inset), std::ceil(text.height() + 2 * inset)};
}

// A placed note's box: the whole device-independent pixels inside the device pixels of its
// pixels of the drawing, grown to what its text needs, inside the drawing area.
QRect PlacedBox(const QRect& placed, QSizeF needed, const DrawingGeometry& geometry) {
    const DeviceSpan across = geometry.Span(placed.left(), placed.right());
    const DeviceSpan down = geometry.Span(placed.top(), placed.bottom());
    const double ratio = geometry.Ratio();
    const int left = static_cast<int>(std::ceil(across.begin / ratio));
    const int top = static_cast<int>(std::ceil(down.begin / ratio));
    const int width = std::max(static_cast<int>(std::floor(across.end / ratio)) - left,
                               static_cast<int>(needed.width()));
    const int height = std::max(static_cast<int>(std::floor(down.end / ratio)) - top,
                                static_cast<int>(needed.height()));
    const QSize area = geometry.Size();
    return {std::clamp(left, 0, std::max(0, area.width() - width)),
            std::clamp(top, 0, std::max(0, area.height() - height)), width, height};
}

// A placed note's leader, in device-independent pixels: from the point of its box nearest the
// middle of its subject to the point of the subject nearest that.
QLineF Leader(const FiguresOverlay::Note& note, const QRect& box, const DrawingGeometry& geometry) {
    const QRectF subject =
        QRectF(geometry.PixelCentre(note.x1, note.y1), geometry.PixelCentre(note.x2, note.y2))
            .normalized();
    const QRectF inside = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF middle = subject.center();
    const QPointF from(std::clamp(middle.x(), inside.left(), inside.right()),
                       std::clamp(middle.y(), inside.top(), inside.bottom()));
    return {from, QPointF(std::clamp(from.x(), subject.left(), subject.right()),
                          std::clamp(from.y(), subject.top(), subject.bottom()))};
}

} // namespace

void FiguresOverlay::SetFigures(Figures shownFigures) {
    // Equal figures end here, so Changed runs only for a real difference.
    if (shownFigures == figures) {
        return;
    }
    figures = std::move(shownFigures);
    Changed();
}

QSize FiguresOverlay::NoteSize(const Note& note, const DrawingGeometry& geometry) {
    // Two device-independent pixels more than the text needs: a placed box loses less than one
    // to rounding at each edge (PlacedBox).
    const QSizeF needed = NeededSize(note, geometry) + QSizeF(2, 2);
    return {static_cast<int>(std::ceil(needed.width() / geometry.Zoom())),
            static_cast<int>(std::ceil(needed.height() / geometry.Zoom()))};
}

QRect FiguresOverlay::NoteBox(const Note& note, const DrawingGeometry& geometry) {
    const QSizeF needed = NeededSize(note, geometry);
    if (note.placed) {
        return PlacedBox(*note.placed, needed, geometry);
    }
    const double zoom = geometry.Zoom();
    const QSizeF area = geometry.Size();
    const double margin = kNoteMargin * zoom;
    const double width = needed.width();
    const double height = needed.height();

    // The pixels of the drawing the rectangle falls in, edges included.
    const QPointF corner1 = geometry.PixelCentre(note.x1, note.y1);
    const QPointF corner2 = geometry.PixelCentre(note.x2, note.y2);
    const double half = geometry.Length(0.5);
    const QRectF beside = QRectF(corner1, corner2).normalized().adjusted(-half, -half, half, half);
    const double offset = kNoteOffset * zoom;
    double left = beside.right() + offset;
    if (left + width > area.width() - margin) {
        left = beside.left() - offset - width;
    }
    const double below = beside.bottom() + offset;
    const double above = beside.top() - offset - height;
    double top = below;
    if (below + height > area.height() - margin) {
        const bool aboveFits = above >= margin;
        top = aboveFits || beside.top() > area.height() - beside.bottom() ? above : below;
    }
    left = std::clamp(left, margin, std::max(margin, area.width() - margin - width));
    top = std::clamp(top, margin, std::max(margin, area.height() - margin - height));
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
            static_cast<int>(width), static_cast<int>(height)};
}

void FiguresOverlay::Paint(QPainter& painter, const DrawingGeometry& geometry) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const double width = geometry.Length(1);
    const auto pen = [&painter, width](Rgb colour) {
        painter.setPen(QPen(ColourOf(colour), width, Qt::SolidLine, Qt::FlatCap));
    };
    for (const Line& line : figures.Lines) {
        pen(line.colour);
        painter.drawLine(geometry.PixelCentre(line.x1, line.y1),
                         geometry.PixelCentre(line.x2, line.y2));
    }
    for (const Ring& ring : figures.Rings) {
        pen(ring.colour);
        const double r = geometry.Length(ring.radius);
        painter.drawEllipse(geometry.PixelCentre(ring.x, ring.y), r, r);
    }
    for (const Cross& cross : figures.Crosses) {
        pen(cross.colour);
        const QPointF at = geometry.PixelCentre(cross.x, cross.y);
        const double half = geometry.Length(cross.half);
        painter.drawLine(at - QPointF(half, 0), at + QPointF(half, 0));
        painter.drawLine(at - QPointF(0, half), at + QPointF(0, half));
    }
    if (figures.Notes.empty()) {
        return;
    }
    const QPalette palette = QToolTip::palette();
    // Leaders under every note's box.
    for (const Note& note : figures.Notes) {
        if (note.placed && note.leader) {
            painter.save();
            painter.setOpacity(note.translucent ? kTranslucentOpacity : 1);
            painter.setPen(
                QPen(palette.color(QPalette::ToolTipText), width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(Leader(note, NoteBox(note, geometry), geometry));
            painter.restore();
        }
    }
    painter.setFont(ZoomedToolTipFont(geometry.Zoom()));
    for (const Note& note : figures.Notes) {
        const QRect box = NoteBox(note, geometry);
        painter.save();
        if (note.translucent) {
            painter.setOpacity(kTranslucentOpacity);
        }
        painter.setClipRect(box, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(box, palette.color(QPalette::ToolTipBase));
        painter.setPen(palette.color(QPalette::ToolTipText));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(TextArea(box, geometry.Zoom()), Qt::TextWordWrap, note.text);
        painter.restore();
    }
}

// Each figure's bounding box out to whole pixels, with a pixel to spare all round for antialiased
// edges; each note's box.
QRegion FiguresOverlay::Covers(const DrawingGeometry& geometry) const {
    QRegion covered;
    const double width = geometry.Length(1);
    const auto around = [&covered, width](QPointF a, QPointF b, double reach) {
        const double spare = reach + width / 2;
        covered +=
            AntialiasedBounds(QRectF(a, b).normalized().adjusted(-spare, -spare, spare, spare));
    };
    for (const Line& line : figures.Lines) {
        around(geometry.PixelCentre(line.x1, line.y1), geometry.PixelCentre(line.x2, line.y2), 0);
    }
    for (const Ring& ring : figures.Rings) {
        const QPointF at = geometry.PixelCentre(ring.x, ring.y);
        around(at, at, geometry.Length(ring.radius));
    }
    for (const Cross& cross : figures.Crosses) {
        const QPointF at = geometry.PixelCentre(cross.x, cross.y);
        around(at, at, geometry.Length(cross.half));
    }
    for (const Note& note : figures.Notes) {
        const QRect box = NoteBox(note, geometry);
        covered += box;
        if (note.placed && note.leader) {
            const QLineF leader = Leader(note, box, geometry);
            around(leader.p1(), leader.p2(), 0);
        }
    }
    return covered;
}

} // namespace quiravel::toolkit
