/*
 * Draws the figures last given to SetFigures and reports the region they cover. Paint and Covers
 * are both const and work from the same stored figures and the same geometry, so neither depends
 * on the other having run. Both take a note's box from NoteBox, which keeps the painted box and
 * the reported region equal. Lines, rings and crosses are instead bounded in Covers from the
 * extents Paint strokes.
 */
#include "toolkit/figures_overlay.h"

#include "toolkit/colour.h"
#include "toolkit/tool_tip.h"

#include <QFontMetricsF>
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

// The text's place inside a note's box.
QRectF TextArea(const QRect& box, double zoom) {
    // The border stays 1 wide at every zoom while the padding scales: at zoom 2 the inset is 1 + 3
    // * 2 = 7. NoteBox adds this same inset, so the two must change together.
    const double inset = 1 + kNotePadding * zoom;
    return QRectF(box).adjusted(inset, inset, -inset, -inset);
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

QRect FiguresOverlay::NoteBox(const Note& note, const DrawingGeometry& geometry) {
    const double zoom = geometry.Zoom();
    const QSizeF area = geometry.Size();
    const double inset = 1 + kNotePadding * zoom; // border and padding on each side
    const double margin = kNoteMargin * zoom;
    // At least 1, so that wrapping has a positive width even in a very narrow area.
    const double widest = std::max(1.0, area.width() - 2 * (margin + inset));
    const QFontMetricsF metrics(ZoomedToolTipFont(zoom));
    // The height of 1e6 leaves the wrapped text practically unlimited room downwards, so its full
    // height is measured.
    const QRectF text =
        metrics.boundingRect(QRectF(0, 0, widest, 1e6), Qt::TextWordWrap, note.text);
    const double width = std::ceil(text.width() + 2 * inset);
    const double height = std::ceil(text.height() + 2 * inset);

    // The pixels of the drawing the rectangle falls in, edges included.
    const QPointF corner1 = geometry.PixelCentre(note.x1, note.y1);
    const QPointF corner2 = geometry.PixelCentre(note.x2, note.y2);
    const double half = geometry.Length(0.5);
    // Normalized because the second corner may lie left of or above the first; half a pixel more
    // reaches from pixel centres to pixel edges.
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
        // With height 60 in an area 100 high at zoom 1, and the rectangle from 40 to 50, below is
        // 58 and above is -28. Neither fits, and 40 over it is less than 50 under it, so below
        // wins and the clamp moves it up to 38.
        top = aboveFits || beside.top() > area.height() - beside.bottom() ? above : below;
    }
    // The inner max keeps the upper bound from falling under the lower one, which std::clamp
    // requires; a note too large for the area starts at the margin.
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
        // Flat caps end each stroke at its end points, so a cross's arms keep their exact length.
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
    // Must be the font NoteBox measures with, or the text would wrap differently from its box.
    painter.setFont(ZoomedToolTipFont(geometry.Zoom()));
    for (const Note& note : figures.Notes) {
        const QRect box = NoteBox(note, geometry);
        // Restoring after each note drops its clip; otherwise the next note would be clipped to
        // this box too.
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(box, palette.color(QPalette::ToolTipBase));
        painter.setPen(palette.color(QPalette::ToolTipText));
        // A one-pixel outline reaches one pixel past the rectangle's right and bottom, hence the
        // smaller rectangle.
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
        // A stroke is centred on its path, so half its width lies outside the figure's reach.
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
        // No spare is needed, since Paint clips a note to its box.
        covered += NoteBox(note, geometry);
    }
    return covered;
}

} // namespace quiravel::toolkit
