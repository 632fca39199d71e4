#pragma once

#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace quiravel::toolkit {

class DrawingRecord;

// Where a note stands, in pixels of the drawing (a pixel of the drawing is 15 twips, the cell
// TwipsToPixelIndex names).
struct NotePlace {
    QRect box;
    // It stands apart from its subject: a thin line joins them, from the box's edge to the
    // subject (`leader`, from pixel centre to pixel centre).
    bool needsLeader = false;
    QLineF leader;
    // No free place was found: it stands where it covers least and is painted translucent.
    bool translucent = false;
    int coveredCells = 0; // taken pixels under it: none unless translucent
};

// The plot as notes see it: an area they must stay inside and the pixels of the drawing that
// they must not cover (the drawn points, the axes' labels and the notes already placed). Notes are
// placed in order, each avoiding the earlier ones and its own subject.
//
// A note goes beside its subject where that is free: below and to the right (where a note stands
// when it is not placed), below to the left, above to the right, above to the left, then straight
// below, above, to the right and to the left. Else the free one nearest the subject among the
// area's four corners and four edge midpoints; else the nearest free place found by trying every
// position; else the position that covers fewest taken pixels, translucent. Nearness is the
// distance from the subject's centre to the box.
class NotePlacer {
public:
    // How far a note stands beside its subject, and from the area's edges at a corner or an edge
    // midpoint, in pixels of the drawing (the figures overlay's offset and margin).
    static constexpr int kOffset = 8;
    static constexpr int kMargin = 2;

    // `area` in pixels of the drawing, both edges included (the plot area of 600..5400 by
    // 500..4500 twips is the pixels 40..360 by 33..300).
    explicit NotePlacer(const QRect& area);

    const QRect& Area() const { return area; }

    // The pixel that a point at (x, y) twips is drawn in is taken; points outside the area are
    // left out. Mark every point before the first note is placed, or the later notes see them.
    void AddPoint(double x, double y);
    // Every point of the drawing record.
    void AddPoints(const DrawingRecord& record);
    // Every pixel of `pixels` is taken: an axis label's box, in pixels of the drawing.
    void AddRect(const QRect& pixels);

    // Places a note of `size` pixels of the drawing beside `subject` (pixels, a single pixel for
    // a point), and takes its pixels for the notes placed after it.
    NotePlace Place(const QSize& size, const QRect& subject);
    // Forgets the notes placed, keeping the pixels marked: the next note is placed as the first.
    void ForgetNotes() { notes.clear(); }

    // The pixels of the drawing that the rectangle from (x1, y1) to (x2, y2) twips falls in, in
    // either order: a note's subject.
    static QRect SubjectPixels(double x1, double y1, double x2, double y2);

private:
    // How many taken pixels (points and labels) `box` covers; it lies inside the area.
    int TakenIn(const QRect& box) const;
    // TakenIn and the pixels it shares with the notes placed and with the subject.
    int CoveredBy(const QRect& box, const QRect& subject) const;
    bool Free(const QRect& box, const QRect& subject) const;
    // Builds the table of sums once the pixels are marked, again after more are marked.
    void Sum();
    NotePlace Placed(const QRect& box, const QRect& subject, int covered);

    QRect area;
    int width;                       // pixels across the area
    std::vector<std::uint8_t> taken; // row by row over the area
    // sums[(y + 1) * (width + 1) + x + 1]: taken pixels above and left of (x, y), inclusive.
    std::vector<std::int32_t> sums;
    bool summed = false;
    std::vector<QRect> notes;
};

} // namespace quiravel::toolkit
