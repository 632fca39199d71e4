// Circles, arrows and notes laid over a picture box's drawing: each placed by the drawing's
// geometry, painted only where it says it covers, and never into the drawing; at 100, 150 and
// 300 %. Also run at QT_SCALE_FACTOR=2.

#include "toolkit/note_overlay.h"
#include "toolkit/shape_overlays.h"

#include "toolkit/picture_box.h"
#include "toolkit/tool_tip.h"
#include "toolkit/zoom.h"

#include "support/pixels.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPalette>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>

namespace quiravel::toolkit {
namespace {

using test::Differences;

constexpr Rgb kBlue{0, 0, 225};
const QColor kBlueColour(0, 0, 225);

struct ZoomCase : test::NamedRow {
    int percent;
};

// A shown box of the main form's plot at the zoom, with a frame line drawn, and the overlays added
// to it, shown.
class ShapeOverlaysTest : public testing::TestWithParam<ZoomCase> {
protected:
    ShapeOverlaysTest() {
        EXPECT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
        zoom = Zoom::Instance().Factor();
        box = std::make_unique<PictureBox>();
        box->resize(static_cast<int>(400 * zoom), static_cast<int>(333 * zoom));
        box->Line(600, 500, 600, 4500, kBlack);
        for (Overlay* overlay : {static_cast<Overlay*>(&circles), static_cast<Overlay*>(&arrows),
                                 static_cast<Overlay*>(&note)}) {
            box->AddOverlay(*overlay);
            overlay->SetShown(true);
        }
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        kept = box->Drawing().convertToFormat(QImage::Format_RGB32);
    }
    ~ShapeOverlaysTest() override {
        box.reset();
        Zoom::Instance().Reset();
    }

    QImage Shown() const {
        return box->grab(box->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The colour at a position of the drawing area, in device pixels.
    QColor At(const QImage& image, double x, double y) const {
        return image.pixelColor(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }
    // What the overlay paints differs from the drawing somewhere, and only where it covers.
    void ExpectOnlyWhereItCovers(const Overlay& overlay) {
        const QImage shown = Shown();
        const QRegion differ = Differences(shown, kept);
        EXPECT_FALSE(differ.isEmpty());
        EXPECT_TRUE((differ - overlay.Covers(box->Geometry())).isEmpty())
            << "painted outside what it covers";
        EXPECT_TRUE(box->Drawing().convertToFormat(QImage::Format_RGB32) == kept)
            << "went into the drawing";
    }

    double zoom = 1;
    std::unique_ptr<PictureBox> box;
    CirclesOverlay circles{2};
    ArrowsOverlay arrows;
    NoteOverlay note{0.5};
    QImage kept;
};

// A ring of radius 6 and a line of 2 about the centre of pixel (100, 100): the device pixels on
// its line are its colour, its middle and what lies beyond it the drawing's; a disc of radius 3
// is its colour to the middle.
TEST_P(ShapeOverlaysTest, CirclesAreRingsOrDiscsAboutThePixelsCentre) {
    circles.SetCircles({{1500, 1500, 6, kBlue, false}, {3000, 1500, 3, kBlue, true}});
    ExpectOnlyWhereItCovers(circles);
    const QImage shown = Shown();
    const double scale = zoom * shown.devicePixelRatio();
    // The middle of the device pixels that pixel 100 of the drawing covers, and of pixel 200.
    const double ring = (std::floor(100 * scale) + std::floor(101 * scale)) / 2;
    const double disc = (std::floor(200 * scale) + std::floor(201 * scale)) / 2;
    EXPECT_EQ(At(shown, ring + 6 * scale, ring), kBlueColour);
    EXPECT_EQ(At(shown, ring, ring - 6 * scale), kBlueColour);
    EXPECT_EQ(At(shown, ring, ring), At(kept, ring, ring));
    EXPECT_EQ(At(shown, ring + 9 * scale, ring), At(kept, ring + 9 * scale, ring));
    EXPECT_EQ(At(shown, disc, ring), kBlueColour);
    circles.SetCircles({});
    EXPECT_TRUE(Shown() == kept);
}

// An arrow 40 pixels of the drawing long along x from the centre of pixel (100, 100), its shaft 2
// wide: the device pixels along its middle are its colour up to its tip, none beyond; its head is
// 9 wide near its base. A diagonal one paints only where it covers too; one shorter than half a
// pixel, nothing.
TEST_P(ShapeOverlaysTest, ArrowsEndInAHeadAtTheirTip) {
    arrows.SetArrows({{1500, 1500, 600, 0, kBlue, 2}});
    ExpectOnlyWhereItCovers(arrows);
    const QImage shown = Shown();
    const double scale = zoom * shown.devicePixelRatio();
    const double start = (std::floor(100 * scale) + std::floor(101 * scale)) / 2;
    const double tip = start + 40 * scale;
    for (double x = start + 0.5; x < tip - 2 * scale; x += 1) {
        ASSERT_EQ(At(shown, x, start), kBlueColour) << "along the shaft at " << x;
    }
    EXPECT_EQ(At(shown, tip + 2 * scale, start), At(kept, tip + 2 * scale, start));
    // 8 pixels of the drawing back from the tip the head is 8 / 9 of its base wide, 4 off the
    // middle at each side; the shaft is 1 off it.
    EXPECT_EQ(At(shown, tip - 8 * scale, start + 3 * scale), kBlueColour);
    EXPECT_EQ(At(shown, tip - 8 * scale, start - 3 * scale), kBlueColour);
    EXPECT_EQ(At(shown, tip - 20 * scale, start + 3 * scale),
              At(kept, tip - 20 * scale, start + 3 * scale));

    arrows.SetArrows({{3000, 3000, -450, -300, kBlue, 1}});
    ExpectOnlyWhereItCovers(arrows);
    arrows.SetArrows({{3000, 3000, 5, 5, kBlue, 1}}); // 0.47 pixels of the drawing
    EXPECT_TRUE(arrows.Covers(box->Geometry()).isEmpty());
    EXPECT_TRUE(Shown() == kept);
}

// A note in the tooltip's colours, framed, beside its point: right of it and below where there
// is room, on the left at the right edge, above at the bottom; always inside the area; its lines
// broken to at most half the area's width (the share it was made with).
TEST_P(ShapeOverlaysTest, NoteStandsBesideItsPointInsideTheArea) {
    const QRect area(QPoint(0, 0), box->Geometry().Size());
    const QString text = QStringLiteral("Proyectil 1: t = 1,4; x = 20,3; y = 20,1; vx = 21,2; "
                                        "vy = 7,5; rapidez = 22,5; ángulo = 19,5");
    note.SetNote(text, 1500, 1500, 8);
    ExpectOnlyWhereItCovers(note);
    const DrawingGeometry geometry = box->Geometry();
    QRect shown = note.Box(geometry);
    const QPointF centre = geometry.PixelCentre(1500, 1500);
    EXPECT_GE(shown.left(), centre.x() + 8 * zoom - 1);
    EXPECT_GE(shown.top(), centre.y() + 8 * zoom - 1);
    EXPECT_LE(shown.width(), area.width() / 2 + 1); // the text's width rounded up
    EXPECT_GT(shown.height(), 2 * QFontMetrics(ZoomedToolTipFont(zoom)).height())
        << "not broken into lines";
    // The frame in the tooltip's text colour, inside it its base.
    const QImage painted = Shown();
    const double ratio = painted.devicePixelRatio();
    const QPalette palette = QToolTip::palette();
    EXPECT_EQ(At(painted, shown.left() * ratio, (shown.top() + 2) * ratio),
              palette.color(QPalette::ToolTipText));
    EXPECT_EQ(At(painted, (shown.left() + zoom + 1) * ratio, (shown.bottom() - zoom - 1) * ratio),
              palette.color(QPalette::ToolTipBase));

    note.SetNote(text, 5400, 4500, 8); // the plot area's bottom right corner
    shown = note.Box(geometry);
    EXPECT_TRUE(area.contains(shown));
    const QPointF corner = geometry.PixelCentre(5400, 4500);
    EXPECT_LE(shown.right(), corner.x() - 8 * zoom + 1);
    EXPECT_LE(shown.bottom(), corner.y() - 8 * zoom + 1);
    ExpectOnlyWhereItCovers(note);

    note.SetNote(text, 5990, 100, 8); // beyond the area's right: as far in as it fits
    EXPECT_TRUE(area.contains(note.Box(geometry)));
    note.SetNote(QString(), 1500, 1500, 8);
    EXPECT_TRUE(note.Covers(geometry).isEmpty());
    EXPECT_TRUE(Shown() == kept);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ShapeOverlaysTest,
                         testing::Values(ZoomCase{"at100", 100}, ZoomCase{"at150", 150},
                                         ZoomCase{"at300", 300}),
                         test::RowName());

} // namespace
} // namespace quiravel::toolkit
