// Notes placed over a plot so that they hide no drawn point, no label and no other note, checked
// against the points themselves; and placed notes painted by the figures' overlay in the pixels
// they were given, with a leader, translucent when asked. The painting is also run at
// QT_SCALE_FACTOR=2.

#include "toolkit/note_placement.h"

#include "toolkit/figures_overlay.h"
#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "support/cases.h"
#include "support/pixel_differences.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QRegion>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace quiravel::toolkit {
namespace {

// The plot area, 600..5400 by 500..4500 twips, in pixels of the drawing (twips / 15, down).
const QRect kArea(QPoint(40, 33), QPoint(360, 300));

// What is drawn: points in twips and labels' boxes in pixels of the drawing.
struct Plot {
    std::vector<QPointF> points;
    std::vector<QRect> labels;
};

// A flight as the sweep draws it: 4801 points across the area, rising `height` twips from the
// bottom at the middle.
void AddFlight(Plot& plot, double height) {
    for (int i = 0; i <= 4800; ++i) {
        const double u = i / 4800.0;
        plot.points.push_back({600.0 + i, 4500 - height * 4 * u * (1 - u)});
    }
}

// Six labels down the left of the area and six along its bottom row.
void AddLabels(Plot& plot) {
    for (int k = 0; k < 6; ++k) {
        plot.labels.push_back({42, 36 + 44 * k, 24, 9});
        plot.labels.push_back({60 + 50 * k, 292, 24, 9});
    }
}

// Two flights, 3800 and 2000 twips high, and twelve labels.
Plot TwoFlights() {
    Plot plot;
    AddFlight(plot, 3800);
    AddFlight(plot, 2000);
    AddLabels(plot);
    return plot;
}

Plot HighFlight() {
    Plot plot;
    AddFlight(plot, 3800);
    AddLabels(plot);
    return plot;
}

// A point at the centre of every pixel of the area but those of `hole`, and of `taken` in it.
Plot FilledBut(const QRect& hole, std::optional<QPoint> taken = std::nullopt) {
    Plot plot;
    for (int y = kArea.top(); y <= kArea.bottom(); ++y) {
        for (int x = kArea.left(); x <= kArea.right(); ++x) {
            if (!hole.contains(x, y) || QPoint(x, y) == taken) {
                plot.points.push_back({x * 15 + 7.5, y * 15 + 7.5});
            }
        }
    }
    return plot;
}

// Free only in the area's top-left corner.
Plot FreeCorner() {
    return FilledBut({40, 33, 70, 25});
}
// Free only in a hole of 64 x 20 pixels in the middle of the area.
Plot FreeHole() {
    return FilledBut({150, 100, 64, 20});
}
// The same hole, 60 x 16 pixels, with one pixel taken in it.
Plot NoFreePlace() {
    return FilledBut({150, 100, 60, 16}, QPoint(180, 108));
}

// A note to place: its size in pixels of the drawing and its subject from (x1, y1) to (x2, y2)
// twips.
struct Ask {
    QSize size;
    double x1, y1, x2, y2;
    QRect Subject() const {
        return QRect(QPoint(static_cast<int>(std::floor(x1 / 15)),
                            static_cast<int>(std::floor(y1 / 15))),
                     QPoint(static_cast<int>(std::floor(x2 / 15)),
                            static_cast<int>(std::floor(y2 / 15))))
            .normalized();
    }
};

// Where a note must end up: beside its subject (no leader), apart from it (with a leader),
// anywhere free, or where it covers least, translucent; at `box` exactly where the plot is made
// to leave a single such place.
enum class Kind { Beside, Apart, Free, LeastCovered };
struct Expect {
    Kind kind;
    std::optional<QRect> box = std::nullopt;
    int covered = 0;
};

struct PlacementCase : test::NamedRow {
    Plot (*plot)();
    std::vector<Ask> asks;
    std::vector<Expect> expected;
};

class NotePlacementTest : public testing::TestWithParam<PlacementCase> {};

// The distinct pixels of the plot's points that `box` covers.
int PointPixelsIn(const Plot& plot, const QRect& box) {
    std::set<std::pair<int, int>> pixels;
    for (const QPointF& point : plot.points) {
        const int x = static_cast<int>(std::floor(point.x() / 15));
        const int y = static_cast<int>(std::floor(point.y() / 15));
        if (box.contains(x, y)) {
            pixels.insert({x, y});
        }
    }
    return static_cast<int>(pixels.size());
}

// A placer over the area with the plot's points and labels marked.
NotePlacer PlacerOf(const Plot& plot) {
    NotePlacer placer(kArea);
    for (const QPointF& point : plot.points) {
        placer.AddPoint(point.x(), point.y());
    }
    for (const QRect& label : plot.labels) {
        placer.AddRect(label);
    }
    return placer;
}

TEST_P(NotePlacementTest, NotesCoverNoPointNoLabelAndNoOtherNote) {
    const PlacementCase& c = GetParam();
    const Plot plot = c.plot();
    NotePlacer placer = PlacerOf(plot);
    ASSERT_EQ(c.asks.size(), c.expected.size());
    std::vector<QRect> earlier;
    for (std::size_t i = 0; i < c.asks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "note " << i);
        const Ask& ask = c.asks[i];
        const Expect& expect = c.expected[i];
        const QRect subject = ask.Subject();
        EXPECT_EQ(NotePlacer::SubjectPixels(ask.x1, ask.y1, ask.x2, ask.y2), subject);
        const NotePlace place = placer.Place(ask.size, subject);
        const QRect& box = place.box;
        EXPECT_EQ(box.size(), ask.size);
        EXPECT_TRUE(kArea.contains(box)) << box.x() << ", " << box.y();
        if (expect.box) {
            EXPECT_EQ(box, *expect.box);
        }

        int covered = PointPixelsIn(plot, box);
        for (const QRect& label : plot.labels) {
            covered += (box & label).isEmpty() ? 0 : (box & label).width() * (box & label).height();
        }
        for (const QRect& note : earlier) {
            EXPECT_FALSE(box.intersects(note)) << "over an earlier note";
        }
        EXPECT_FALSE(box.intersects(subject)) << "over its subject";
        if (expect.kind == Kind::LeastCovered) {
            EXPECT_TRUE(place.translucent);
            EXPECT_EQ(covered, expect.covered);
            EXPECT_EQ(place.coveredCells, expect.covered);
        } else {
            EXPECT_FALSE(place.translucent);
            EXPECT_EQ(covered, 0) << "covers drawn points or labels";
            EXPECT_EQ(place.coveredCells, 0);
        }
        if (expect.kind == Kind::Beside) {
            EXPECT_FALSE(place.needsLeader);
        }
        if (expect.kind == Kind::Apart) {
            ASSERT_TRUE(place.needsLeader);
            // From the border of the box to the subject, through pixel centres.
            const QPointF from = place.leader.p1();
            const QPointF to = place.leader.p2();
            const QRectF centres = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
            EXPECT_TRUE(from.x() == centres.left() || from.x() == centres.right() ||
                        from.y() == centres.top() || from.y() == centres.bottom());
            EXPECT_TRUE(centres.contains(from));
            EXPECT_TRUE(to.x() >= subject.left() + 0.5 && to.x() <= subject.right() + 0.5 &&
                        to.y() >= subject.top() + 0.5 && to.y() <= subject.bottom() + 0.5)
                << to.x() << ", " << to.y();
        }
        earlier.push_back(box);
    }
}

// A placer whose notes are forgotten places the same notes again where it placed them first:
// the notes a layout placed before do not push its next ones aside.
TEST_P(NotePlacementTest, ForgettingItsNotesPlacesThemAgainWhereTheyWere) {
    const PlacementCase& c = GetParam();
    const Plot plot = c.plot();
    NotePlacer placer = PlacerOf(plot);
    std::vector<QRect> first;
    for (const Ask& ask : c.asks) {
        first.push_back(placer.Place(ask.size, ask.Subject()).box);
    }
    placer.ForgetNotes();
    for (std::size_t i = 0; i < c.asks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "note " << i);
        EXPECT_EQ(placer.Place(c.asks[i].size, c.asks[i].Subject()).box, first[i]);
    }
}

// Subjects: a point of the lower flight a quarter of the way across, (1800, 3000) twips in pixel
// (120, 200), with nothing below it to its right; the end of the high flight, in the area's
// bottom-right pixel (360, 300).
INSTANTIATE_TEST_SUITE_P(
    Plots, NotePlacementTest,
    testing::Values(
        // Below and to the right, 8 pixels off each edge of the subject's pixel.
        PlacementCase{"open_space_beside",
                      TwoFlights,
                      {{{60, 16}, 1800, 3000, 1800, 3000}},
                      {{Kind::Beside, QRect(129, 209, 60, 16)}}},
        // Only above and to the left of the corner fits; the high flight stays above row 276
        // there (it reaches row 275 at 5280 twips), the labels below row 292.
        PlacementCase{"subject_in_a_corner",
                      HighFlight,
                      {{{60, 16}, 5400, 4500, 5400, 4500}},
                      {{Kind::Beside, QRect(292, 276, 60, 16)}}},
        PlacementCase{"two_notes_one_subject",
                      TwoFlights,
                      {{{60, 16}, 1800, 3000, 1800, 3000}, {{60, 16}, 1800, 3000, 1800, 3000}},
                      {{Kind::Beside, QRect(129, 209, 60, 16)}, {Kind::Free}}},
        // Five on the high flight, a fifth of its width apart, and a large one between.
        PlacementCase{
            "six_notes",
            TwoFlights,
            {{{70, 16}, 1080, 3132, 1080, 3132},
             {{50, 28}, 2040, 1308, 2040, 1308},
             {{70, 16}, 3000, 700, 3000, 700},
             {{50, 28}, 3960, 1308, 3960, 1308},
             {{70, 16}, 4920, 3132, 4920, 3132},
             {{90, 40}, 2900, 2400, 3100, 2600}},
            {{Kind::Free}, {Kind::Free}, {Kind::Free}, {Kind::Free}, {Kind::Free}, {Kind::Free}}},
        // A rectangle subject: the note stands clear of all of it.
        PlacementCase{
            "rectangle_subject", TwoFlights, {{{60, 16}, 1500, 2000, 2700, 3100}}, {{Kind::Free}}},
        // Everything beside the subject (200, 166) is taken; of the corners and edge midpoints
        // only the top-left corner, 2 pixels in from the area's edges, is free.
        PlacementCase{"only_a_corner_free",
                      FreeCorner,
                      {{{60, 16}, 3000, 2500, 3000, 2500}},
                      {{Kind::Apart, QRect(42, 35, 60, 16)}}},
        // Free only in the hole (150..213 by 100..119): the place in it nearest the subject
        // (300, 250) is its bottom-right one.
        PlacementCase{"only_a_hole_free",
                      FreeHole,
                      {{{60, 16}, 4500, 3750, 4500, 3750}},
                      {{Kind::Apart, QRect(154, 104, 60, 16)}}},
        // The hole of the note's size covers one taken pixel; anywhere else covers more.
        PlacementCase{"no_free_place",
                      NoFreePlace,
                      {{{60, 16}, 4500, 3750, 4500, 3750}},
                      {{Kind::LeastCovered, QRect(150, 100, 60, 16), 1}}}),
    test::RowName());

// At each zoom and pixel ratio, a note placed in the pixels of the drawing that NoteSize asks for
// stands inside their device pixels, and its text has the room it has unplaced.
struct GeometryCase : test::NamedRow {
    double zoom;
    double ratio;
};

class PlacedNoteBoxTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(PlacedNoteBoxTest, StaysInsideItsPixelsWithRoomForItsText) {
    const GeometryCase& c = GetParam();
    const DrawingGeometry geometry(c.zoom, c.ratio,
                                   QSize(static_cast<int>(std::ceil(400 * c.zoom)),
                                         static_cast<int>(std::ceil(333 * c.zoom))));
    FiguresOverlay::Note note{3000, 2000, 3000, 2000, QStringLiteral("12,3 en t = 2,36")};
    const QRect unplaced = FiguresOverlay::NoteBox(note, geometry);
    for (const QPoint corner : {QPoint(41, 34), QPoint(123, 77), QPoint(250, 251)}) {
        const QRect pixels(corner, FiguresOverlay::NoteSize(note, geometry));
        note.placed = pixels;
        const QRect box = FiguresOverlay::NoteBox(note, geometry);
        EXPECT_GE(box.width(), unplaced.width());
        EXPECT_GE(box.height(), unplaced.height());
        // Device pixels from floor(i x zoom x ratio) for pixel i of the drawing.
        const double scale = c.zoom * c.ratio;
        EXPECT_GE(box.left() * c.ratio, std::floor(pixels.left() * scale));
        EXPECT_GE(box.top() * c.ratio, std::floor(pixels.top() * scale));
        EXPECT_LE((box.right() + 1) * c.ratio, std::floor((pixels.right() + 1) * scale));
        EXPECT_LE((box.bottom() + 1) * c.ratio, std::floor((pixels.bottom() + 1) * scale));
    }
}

INSTANTIATE_TEST_SUITE_P(Geometries, PlacedNoteBoxTest,
                         testing::Values(GeometryCase{"at100", 1, 1},
                                         GeometryCase{"at125", 1.25, 1},
                                         GeometryCase{"at125_ratio2", 1.25, 2},
                                         GeometryCase{"at150_ratio1_5", 1.5, 1.5},
                                         GeometryCase{"at175_ratio1_25", 1.75, 1.25},
                                         GeometryCase{"at300_ratio2", 3, 2}),
                         test::RowName());

// A shown box of the main form's plot size at a zoom, with blue points filling the pixels where
// two notes are placed: one translucent with a leader to its subject, one opaque.
struct NoteZoom : test::NamedRow {
    int percent;
};

class PlacedNotePaintTest : public testing::TestWithParam<NoteZoom> {
protected:
    PlacedNotePaintTest() {
        EXPECT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
        const double zoom = Zoom::Instance().Factor();
        box = std::make_unique<PictureBox>();
        box->resize(static_cast<int>(402 * zoom), static_cast<int>(335 * zoom));
        box->AddOverlay(figures);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const DrawingGeometry geometry = box->Geometry();
        translucent = {4500, 3750, 4500, 3750, QStringLiteral("12,3 en t = 2,36")};
        translucent.placed = QRect(QPoint(60, 40), FiguresOverlay::NoteSize(translucent, geometry));
        translucent.leader = true;
        translucent.translucent = true;
        opaque = {1500, 4000, 1500, 4000, QStringLiteral("t = 4,10")};
        opaque.placed = QRect(QPoint(60, 150), FiguresOverlay::NoteSize(opaque, geometry));
        for (const QRect& pixels : {*translucent.placed, *opaque.placed}) {
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    box->Point(x * 15 + 7.5f, y * 15 + 7.5f, kBlue);
                }
            }
        }
    }
    ~PlacedNotePaintTest() override {
        box.reset();
        Zoom::Instance().Reset();
    }

    QImage Shown() const {
        return box->grab(box->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Kept() const { return box->Drawing().convertToFormat(QImage::Format_RGB32); }

    static constexpr Rgb kBlue{0, 0, 225};
    FiguresOverlay::Note translucent;
    FiguresOverlay::Note opaque;
    FiguresOverlay figures;
    std::unique_ptr<PictureBox> box;
};

TEST_P(PlacedNotePaintTest, PaintsInItsPixelsWithItsLeaderAndOpacity) {
    const QImage kept = Kept();
    figures.SetFigures({{}, {}, {}, {translucent, opaque}});
    figures.SetShown(true);
    const QImage shown = Shown();
    const DrawingGeometry geometry = box->Geometry();
    const QRegion differ = test::PixelDifferences(shown, kept);
    EXPECT_TRUE((differ - figures.Covers(geometry)).isEmpty()) << "painted outside what it covers";

    const QRect translucentBox = FiguresOverlay::NoteBox(translucent, geometry);
    const QRect opaqueBox = FiguresOverlay::NoteBox(opaque, geometry);
    // The leader runs from the translucent box's corner down and right to its subject's pixel
    // (300, 250), a pixel of the drawing wide.
    const QPointF subject = geometry.PixelCentre(4500, 3750);
    const QPointF reach = QPointF(2, 2) * geometry.Zoom();
    const QRect leaderBounds =
        QRectF(translucentBox.bottomRight() - reach, subject + reach).toAlignedRect();
    EXPECT_TRUE((differ - translucentBox - opaqueBox - leaderBounds).isEmpty());
    const QRect nearSubject =
        QRectF(subject - QPointF(3, 3) * geometry.Zoom(), subject).toAlignedRect();
    EXPECT_TRUE(differ.intersects(nearSubject)) << "no leader reaching the subject";

    // In the padding inside each border: the tooltip's base colour, 40 % over the blue points
    // where translucent.
    const QColor base = QToolTip::palette().color(QPalette::ToolTipBase);
    const auto at = [&shown](const QRect& note) {
        return shown.pixelColor(
            ((note.topLeft() + QPointF(2.5, 2.5)) * shown.devicePixelRatio()).toPoint());
    };
    EXPECT_EQ(at(opaqueBox), base);
    const QColor blended = at(translucentBox);
    EXPECT_NEAR(blended.red(), 0.4 * base.red(), 2);
    EXPECT_NEAR(blended.green(), 0.4 * base.green(), 2);
    EXPECT_NEAR(blended.blue(), 0.4 * base.blue() + 0.6 * 225, 2);

    figures.SetShown(false);
    EXPECT_TRUE(Shown() == kept);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PlacedNotePaintTest,
                         testing::Values(NoteZoom{"at100", 100}, NoteZoom{"at300", 300}),
                         test::RowName());

} // namespace
} // namespace quiravel::toolkit
