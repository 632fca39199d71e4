#pragma once

#include "toolkit/overlay.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace quiravel::toolkit {

// A text in a box over the drawing, in the tooltip's style: the tooltip's palette (ToolTipBase
// behind, ToolTipText for the text and the frame) and font at the zoom (ZoomedToolTipFont), with
// a frame a pixel of the drawing wide, the box on whole device-independent pixels.
//
// The box stands beside a point of the drawing: its corner clear of a circle of `clearance`
// pixels of the drawing about the centre of the point's pixel, to the right and below; on the
// left where it would pass the drawing area's right edge, above where it would pass its bottom;
// and always inside the area as far as it fits. Its lines are broken where the text allows them
// to be (not at a no-break space), so that it is at most `widthShare` of the area wide.
class NoteOverlay : public Overlay {
public:
    explicit NoteOverlay(double widthShare = 1)
        : widthShare(widthShare) {}

    // The text, and the point (x, y) twips it stands beside; an empty text paints nothing.
    void SetNote(const QString& text, float x, float y, double clearance);
    const QString& Text() const { return text; }

    // The box at the geometry, in device-independent pixels of the drawing area; empty when there
    // is no text.
    QRect Box(const DrawingGeometry& geometry) const;

    void Paint(QPainter& painter, const DrawingGeometry& geometry) const override;
    QRegion Covers(const DrawingGeometry& geometry) const override;

private:
    struct Layout {
        QRect box;
        QRectF text;
        int frame = 1;
    };
    const Layout& LaidOut(const DrawingGeometry& geometry) const;

    const double widthShare;
    QString text;
    float x = 0;
    float y = 0;
    double clearance = 0;

    // The last layout, and what it was made for.
    mutable Layout layout;
    mutable DrawingGeometry layoutGeometry{0, 0, {}};
    mutable bool laidOut = false;
    mutable QFont font;
    mutable double fontZoom = 0; // the zoom `font` is at
};

} // namespace quiravel::toolkit
