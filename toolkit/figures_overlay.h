#pragma once

#include "model/surface.h"
#include "toolkit/drawing_geometry.h"
#include "toolkit/note_placement.h"
#include "toolkit/overlay.h"

#include <QRect>
#include <QRegion>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace quiravel::toolkit {

// Figures laid over the drawing to point at places of it: rings, lines, crosses and notes. Each is
// placed by the twips of its points, on the centre of the pixel of the drawing that they fall in
// (DrawingGeometry::PixelCentre), and sized in pixels of the drawing, so that it stays on the
// drawing's pixels at every zoom and pixel ratio; lines are one pixel of the drawing wide and
// antialiased. A note is a text in the tooltip's style (its font at the zoom, its colours, a
// border), in a box beside its point, wrapped to the drawing area's width and kept inside the
// area.
class FiguresOverlay : public Overlay {
public:
    struct Ring {
        float x = 0;
        float y = 0;
        double radius = 0; // pixels of the drawing
        Rgb colour;
        friend bool operator==(const Ring&, const Ring&) = default;
    };
    struct Line {
        float x1 = 0;
        float y1 = 0;
        float x2 = 0;
        float y2 = 0;
        Rgb colour;
        friend bool operator==(const Line&, const Line&) = default;
    };
    // An upright cross: a horizontal and a vertical stroke through its point.
    struct Cross {
        float x = 0;
        float y = 0;
        double half = 0; // each arm, in pixels of the drawing
        Rgb colour;
        friend bool operator==(const Cross&, const Cross&) = default;
    };
    // A text beside what it tells of, the rectangle from (x1, y1) to (x2, y2) twips (a point when
    // they are equal): below it where the note fits there, else above it where it fits, else on
    // the side with more room; to the right of it, or to its left where it does not fit on the
    // right; then pushed inside the drawing area.
    //
    // A placed note (toolkit::NotePlacer) stands in the pixels of the drawing it was given
    // instead, grown only where its text needs more at another zoom than at the one it was placed
    // at; a leader joins it to its subject, and a translucent one is painted at 40 % opacity.
    struct Note {
        float x1 = 0;
        float y1 = 0;
        float x2 = 0;
        float y2 = 0;
        QString text;                               // lines parted by '\n'
        std::optional<QRect> placed = std::nullopt; // pixels of the drawing
        bool leader = false;
        bool translucent = false;

        // Takes the place, its leader and its translucency.
        void PlaceAt(const NotePlace& place) {
            placed = place.box;
            leader = place.needsLeader;
            translucent = place.translucent;
        }
        friend bool operator==(const Note&, const Note&) = default;
    };
    // Painted in this order: lines, rings, crosses, then notes over them.
    struct Figures {
        std::vector<Line> Lines;
        std::vector<Ring> Rings;
        std::vector<Cross> Crosses;
        std::vector<Note> Notes;
        friend bool operator==(const Figures&, const Figures&) = default;
    };

    // The figures painted now, replacing the earlier ones.
    void SetFigures(Figures figures);
    const Figures& Shown() const { return figures; }

    // The box a note stands in at the geometry, border included, in device-independent pixels of
    // the drawing area.
    static QRect NoteBox(const Note& note, const DrawingGeometry& geometry);
    // The pixels of the drawing a note's text needs at the geometry, to place it with: at that
    // geometry its box then stays inside the pixels it is given.
    static QSize NoteSize(const Note& note, const DrawingGeometry& geometry);

    void Paint(QPainter& painter, const DrawingGeometry& geometry) const override;
    QRegion Covers(const DrawingGeometry& geometry) const override;

private:
    Figures figures;
};

} // namespace quiravel::toolkit
