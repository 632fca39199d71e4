/*
 * Chooses where each note's box goes on a plot, using a grid with one byte for each pixel of the
 * area. AddPoint, AddPoints and AddRect mark pixels in the grid, and Place turns it into a table
 * of running sums whenever marks have been added since the last one. With that table a box is
 * tested against the marks in four lookups, cheap enough to try every position. The subject and
 * the earlier notes are not in the grid and are compared box by box. Place returns through Placed,
 * which records the box so that later notes avoid it.
 */
#include "toolkit/note_placement.h"

#include "toolkit/drawing_record.h"
#include "toolkit/twips.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace quiravel::toolkit {

namespace {

// Squared distance from `point` to the pixels of `box`, each pixel i spanning [i, i + 1).
double DistanceSquared(QPointF point, const QRect& box) {
    // At most one of the two differences is positive, and inside the box both give way to 0.
    // QRect::right() is the last pixel included, so the box ends at right() + 1: for pixels
    // 10..19, x = 25 is 5 away.
    const double dx = std::max({0.0, box.left() - point.x(), point.x() - (box.right() + 1)});
    const double dy = std::max({0.0, box.top() - point.y(), point.y() - (box.bottom() + 1)});
    return dx * dx + dy * dy;
}

QPointF Centre(const QRect& pixels) {
    return {(pixels.left() + pixels.right() + 1) / 2.0, (pixels.top() + pixels.bottom() + 1) / 2.0};
}

// The pixels between two boxes, along the straightest way across the gap.
double Gap(const QRect& a, const QRect& b) {
    // The last -1 counts only the pixels strictly between: boxes ending at 9 and starting at 18
    // are 8 apart, and touching or overlapping ones 0.
    const int dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
    const int dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
    return std::hypot(dx, dy);
}

// The pixel centre of `box` nearest `point`.
QPointF NearestCentre(QPointF point, const QRect& box) {
    return {std::clamp(point.x(), box.left() + 0.5, box.right() + 0.5),
            std::clamp(point.y(), box.top() + 0.5, box.bottom() + 0.5)};
}

int SharedPixels(const QRect& a, const QRect& b) {
    const QRect shared = a & b;
    return shared.isEmpty() ? 0 : shared.width() * shared.height();
}

} // namespace

// The members are initialised in the order they are declared, so `width` and `taken` can be sized
// from the normalised member; `this->` is needed because the parameter hides it.
NotePlacer::NotePlacer(const QRect& area)
    : area(area.normalized())
    , width(this->area.width())
    , taken(static_cast<std::size_t>(width) * static_cast<std::size_t>(this->area.height())) {}

void NotePlacer::AddPoint(double x, double y) {
    // Compared in twips first, so that a coordinate far off, or not a number, is never converted.
    const double left = area.left() * double(kTwipsPerPixel);
    const double top = area.top() * double(kTwipsPerPixel);
    // The first twip past the last pixel, so the test below excludes it: a last column of 360 ends
    // at 361 * 15 = 5415.
    const double right = (area.right() + 1) * double(kTwipsPerPixel);
    const double bottom = (area.bottom() + 1) * double(kTwipsPerPixel);
    // Keep the negated form: comparisons with a NaN are false, so it returns here, whereas testing
    // for x < left or x >= right would let it through to the conversion.
    if (!(x >= left && x < right && y >= top && y < bottom)) {
        return;
    }
    const int column = TwipsToPixelIndex(x) - area.left();
    const int row = TwipsToPixelIndex(y) - area.top();
    taken[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(column)] = 1;
    // Makes the next Place rebuild the sums, which would otherwise miss this pixel.
    summed = false;
}

void NotePlacer::AddPoints(const DrawingRecord& record) {
    // Only Point calls mark pixels; what other calls draw keeps notes away only if it is passed to
    // AddRect.
    for (const DrawingRecord::Call& call : record.Calls()) {
        if (call.kind == DrawingRecord::Kind::Point) {
            AddPoint(call.x1, call.y1);
        }
    }
}

void NotePlacer::AddRect(const QRect& pixels) {
    const QRect inside = pixels.normalized() & area;
    for (int y = inside.top(); y <= inside.bottom() && !inside.isEmpty(); ++y) {
        const auto row = static_cast<std::size_t>(y - area.top()) * static_cast<std::size_t>(width);
        std::fill_n(taken.begin() + static_cast<std::ptrdiff_t>(row) +
                        (inside.left() - area.left()),
                    inside.width(), std::uint8_t{1});
    }
    summed = false;
}

// The table has an extra row and column of zeros at the top and left, so that TakenIn needs no
// special case at the area's edges. Each entry is the entry above plus the row's count so far:
// rows 1 0 and 1 1 give the sums 1 1 and 2 3.
void NotePlacer::Sum() {
    const auto stride = static_cast<std::size_t>(width) + 1;
    sums.assign(stride * (static_cast<std::size_t>(area.height()) + 1), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(area.height()); ++y) {
        std::int32_t row = 0;
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            row += taken[y * static_cast<std::size_t>(width) + x];
            sums[(y + 1) * stride + x + 1] = sums[y * stride + x + 1] + row;
        }
    }
    summed = true;
}

// Relies on Sum having run since the last mark. The corner sums are combined so that the part
// above and the part to the left, which overlap, are not subtracted twice: in the 2 by 2 example
// of Sum, the bottom-right pixel is 3 - 1 - 2 + 1 = 1. Pixels outside the area count as not taken.
int NotePlacer::TakenIn(const QRect& box) const {
    const QRect inside = box & area;
    if (inside.isEmpty()) {
        return 0;
    }
    const auto stride = static_cast<std::size_t>(width) + 1;
    const auto x0 = static_cast<std::size_t>(inside.left() - area.left());
    const auto x1 = static_cast<std::size_t>(inside.right() - area.left() + 1);
    const auto y0 = static_cast<std::size_t>(inside.top() - area.top());
    const auto y1 = static_cast<std::size_t>(inside.bottom() - area.top() + 1);
    return sums[y1 * stride + x1] - sums[y0 * stride + x1] - sums[y1 * stride + x0] +
           sums[y0 * stride + x0];
}

// A pixel is counted once for each thing that holds it, so one under both a mark and an earlier
// note adds 2.
int NotePlacer::CoveredBy(const QRect& box, const QRect& subject) const {
    int covered = TakenIn(box) + SharedPixels(box, subject);
    for (const QRect& note : notes) {
        covered += SharedPixels(box, note);
    }
    return covered;
}

bool NotePlacer::Free(const QRect& box, const QRect& subject) const {
    return TakenIn(box) == 0 && !box.intersects(subject) &&
           std::none_of(notes.begin(), notes.end(),
                        [&box](const QRect& note) { return box.intersects(note); });
}

// Adds the box to `notes`, so call it only for the place finally chosen.
NotePlace NotePlacer::Placed(const QRect& box, const QRect& subject, int covered) {
    NotePlace place;
    place.box = box;
    place.coveredCells = covered;
    place.translucent = covered > 0;
    // Farther than the diagonal places beside it stand.
    place.needsLeader = Gap(box, subject) > 2 * kOffset;
    // A diagonal place beside the subject is hypot(8, 8), about 11.3 pixels away, under the limit
    // of 16, so it gets no leader.
    if (place.needsLeader) {
        const QPointF from = NearestCentre(Centre(subject), box);
        place.leader = QLineF(from, NearestCentre(from, subject));
    }
    notes.push_back(box);
    return place;
}

NotePlace NotePlacer::Place(const QSize& size, const QRect& given) {
    if (!summed) {
        Sum();
    }
    const QRect subject = given.normalized();
    const int w = std::max(1, size.width());
    const int h = std::max(1, size.height());
    const auto box = [w, h](int x, int y) {
        return QRect(x, y, w, h);
    };
    const auto inside = [this](const QRect& b) {
        return area.contains(b);
    };

    // The + 1 steps past the subject's last pixel: for a subject at column 100 the box starts at
    // 109, leaving 101..108 clear.
    const int right = subject.right() + 1 + kOffset;
    const int left = subject.left() - kOffset - w;
    const int below = subject.bottom() + 1 + kOffset;
    const int above = subject.top() - kOffset - h;
    const int middleX = subject.left() + (subject.width() - w) / 2;
    const int middleY = subject.top() + (subject.height() - h) / 2;
    const std::array<QRect, 8> beside = {
        box(right, below),   box(left, below),    box(right, above),   box(left, above),
        box(middleX, below), box(middleX, above), box(right, middleY), box(left, middleY)};
    // The order of the array is the order of preference, and the first free place wins.
    for (const QRect& candidate : beside) {
        if (inside(candidate) && Free(candidate, subject)) {
            return Placed(candidate, subject, 0);
        }
    }

    const QPointF centre = Centre(subject);
    const int areaLeft = area.left() + kMargin;
    const int areaRight = area.right() + 1 - kMargin - w;
    const int areaTop = area.top() + kMargin;
    const int areaBottom = area.bottom() + 1 - kMargin - h;
    const int areaMiddleX = area.left() + (area.width() - w) / 2;
    const int areaMiddleY = area.top() + (area.height() - h) / 2;
    const std::array<QRect, 8> edges = {
        box(areaLeft, areaTop),     box(areaRight, areaTop),     box(areaLeft, areaBottom),
        box(areaRight, areaBottom), box(areaMiddleX, areaTop),   box(areaMiddleX, areaBottom),
        box(areaLeft, areaMiddleY), box(areaRight, areaMiddleY),
    };
    const QRect* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const QRect& candidate : edges) {
        const double distance = DistanceSquared(centre, candidate);
        // The strict comparison leaves a tie with the earlier entry, and the cheap distance test
        // comes before the search through the notes.
        if (distance < nearestDistance && inside(candidate) && Free(candidate, subject)) {
            nearest = &candidate;
            nearestDistance = distance;
        }
    }
    if (nearest != nullptr) {
        return Placed(*nearest, subject, 0);
    }

    // Every position inside the area, or only its top-left corner for a note larger than it.
    const int lastX = std::max(area.left(), area.right() + 1 - w);
    const int lastY = std::max(area.top(), area.bottom() + 1 - h);
    // Rows by their distance from the subject's centre, so that the search ends at the first row
    // farther off than the nearest free place found.
    std::vector<std::pair<double, int>> rows;
    rows.reserve(static_cast<std::size_t>(lastY - area.top() + 1));
    for (int y = area.top(); y <= lastY; ++y) {
        // The same vertical distance as in DistanceSquared, so a row's value is a lower bound for
        // every box in it.
        const double dy = std::max({0.0, y - centre.y(), centre.y() - (y + h)});
        rows.emplace_back(dy * dy, y);
    }
    // Rows that span the centre all have distance 0; the stable sort keeps them from top to
    // bottom, so ties are settled the same way each time.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QRect found;
    nearestDistance = std::numeric_limits<double>::infinity();
    for (const auto& [rowDistance, y] : rows) {
        if (rowDistance >= nearestDistance) {
            break;
        }
        for (int x = area.left(); x <= lastX; ++x) {
            const QRect candidate = box(x, y);
            if (TakenIn(candidate) == 0) {
                const double distance = DistanceSquared(centre, candidate);
                if (distance < nearestDistance && Free(candidate, subject)) {
                    found = candidate;
                    nearestDistance = distance;
                }
            }
        }
    }
    // A box found is at least 1 by 1, so a null one means that no position was free.
    if (!found.isNull()) {
        return Placed(found, subject, 0);
    }

    int least = std::numeric_limits<int>::max();
    nearestDistance = std::numeric_limits<double>::infinity();
    for (int y = area.top(); y <= lastY; ++y) {
        for (int x = area.left(); x <= lastX; ++x) {
            const QRect candidate = box(x, y);
            const int covered = CoveredBy(candidate, subject);
            const double distance = DistanceSquared(centre, candidate);
            // Coverage decides first and distance only between equals. The first position always
            // passes, as `least` starts at the largest int, so `found` is set.
            if (covered < least || (covered == least && distance < nearestDistance)) {
                found = candidate;
                least = covered;
                nearestDistance = distance;
            }
        }
    }
    return Placed(found, subject, least);
}

// Both corner pixels are included: 600 to 644 twips across gives the columns 40..42, and the same
// point given twice gives a single pixel.
QRect NotePlacer::SubjectPixels(double x1, double y1, double x2, double y2) {
    return QRect(QPoint(TwipsToPixelIndex(x1), TwipsToPixelIndex(y1)),
                 QPoint(TwipsToPixelIndex(x2), TwipsToPixelIndex(y2)))
        .normalized();
}

} // namespace quiravel::toolkit
