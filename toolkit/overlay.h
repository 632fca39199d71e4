#pragma once

#include "model/surface.h"
#include "toolkit/drawing_geometry.h"

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <vector>

class QPainter;

namespace quiravel::toolkit {

class PictureBox;

// Something a picture box paints over its drawing, never into it: its drawing (PictureBox::
// Drawing) stays what the calls drew. A box paints its overlays in the order they were added to
// it, each only while it is shown; an overlay starts hidden. Made and owned by whoever shows it;
// it leaves its box when destroyed, and a box leaves its overlays when it is.
//
// An overlay tells which pixels it covers, so that the box repaints only those when it is shown,
// hidden or changed (the pixels it covered before and those it covers now).
class Overlay {
public:
    Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay();

    bool IsShown() const { return shown; }
    void SetShown(bool show);
    // The box it is painted on; null before it is added to one.
    PictureBox* Box() const { return box; }
    // What its maker calls it, by which its box finds it (PictureBox::OverlayNamed).
    const QString& Name() const { return name; }
    void SetName(const QString& overlayName) { name = overlayName; }

    // Paints it. The painter is on the drawing area at the geometry, in its device-independent
    // pixels (origin at the area's top-left corner), clipped to the area; its state is restored
    // afterwards. The device is a widget or an image at the geometry's pixel ratio.
    virtual void Paint(QPainter& painter, const DrawingGeometry& geometry) const = 0;
    // Every pixel that Paint touches at the geometry, in the same coordinates.
    virtual QRegion Covers(const DrawingGeometry& geometry) const = 0;

protected:
    // Tells the box, after a change of what the overlay paints, to repaint the pixels it covered
    // and those it covers now. Nothing while it is hidden.
    void Changed();
    // The pixels that antialiased painting inside `area` touches: out to whole pixels, with a
    // pixel to spare all round for the antialiased edge.
    static QRect AntialiasedBounds(const QRectF& area);

private:
    friend class PictureBox;

    PictureBox* box = nullptr;
    QString name;
    bool shown = false;
    QRegion covered; // as the box last painted or asked to paint it
};

// Filled discs over the drawing, all of one radius in pixels of the drawing, each centred on the
// centre of the pixel of the drawing that its twips fall in (DrawingGeometry::PixelCentre) and
// antialiased.
class DiscsOverlay : public Overlay {
public:
    struct Disc {
        float x = 0;
        float y = 0;
        Rgb colour;
        friend bool operator==(const Disc&, const Disc&) = default;
    };

    explicit DiscsOverlay(double radius)
        : radius(radius) {}

    // The discs painted now, replacing the earlier ones.
    void SetDiscs(std::vector<Disc> discs);
    const std::vector<Disc>& Discs() const { return discs; }
    double Radius() const { return radius; }

    void Paint(QPainter& painter, const DrawingGeometry& geometry) const override;
    QRegion Covers(const DrawingGeometry& geometry) const override;

private:
    const double radius;
    std::vector<Disc> discs;
};

} // namespace quiravel::toolkit
