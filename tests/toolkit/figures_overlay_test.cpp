// Rings, lines, crosses and notes over a picture box's drawing: painted only where they say they
// cover, never into the drawing, a note kept inside the drawing area. Also run at
// QT_SCALE_FACTOR=2.

#include "toolkit/figures_overlay.h"

#include "toolkit/picture_box.h"
#include "toolkit/tool_tip.h"
#include "toolkit/zoom.h"

#include "support/pixel_differences.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QRegion>
#include <QTest>

#include <memory>

namespace quiravel::toolkit {
namespace {

constexpr Rgb kBlue{0, 0, 225};
constexpr Rgb kGreen{0, 225, 0};
constexpr Rgb kRed{180, 0, 0};

using Figures = FiguresOverlay::Figures;

// Figures of every kind, the note at the drawing area's bottom-right corner (the last pixel of 400
// x 333), where it cannot stand below and to the right of its point.
Figures EveryKind() {
    Figures figures;
    figures.Lines = {{1500, 1500, 3000, 2250, kBlack}};
    figures.Rings = {{1500, 1500, 5, kBlue}, {3000, 2250, 5, kGreen}};
    figures.Crosses = {{4500, 600, 3, kRed}};
    figures.Notes = {{5990, 4990, 5990, 4990, QStringLiteral("Distancia mínima 12,3 en t = 2,36")}};
    return figures;
}

// A shown box of the main form's plot size, at a zoom, with a frame line and points drawn and the
// figures' overlay added to it, hidden.
struct FiguresZoom : test::NamedRow {
    int percent;
};

class FiguresOverlayTest : public testing::TestWithParam<FiguresZoom> {
protected:
    FiguresOverlayTest() {
        EXPECT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
        const double zoom = Zoom::Instance().Factor();
        box = std::make_unique<PictureBox>();
        box->resize(static_cast<int>(402 * zoom), static_cast<int>(335 * zoom));
        box->Line(600, 500, 600, 4500, kBlack);
        box->Point(1500, 1500, kBlue);
        box->Point(3000, 2250, kGreen);
        box->AddOverlay(figures);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    }
    ~FiguresOverlayTest() override {
        box.reset();
        Zoom::Instance().Reset();
    }

    QImage Shown() const {
        return box->grab(box->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Kept() const { return box->Drawing().convertToFormat(QImage::Format_RGB32); }

    FiguresOverlay figures;
    std::unique_ptr<PictureBox> box;
};

TEST_P(FiguresOverlayTest, PaintsOnlyWhereItCoversAndNeverIntoTheDrawing) {
    const QImage kept = Kept();
    figures.SetFigures(EveryKind());
    EXPECT_TRUE(Shown() == kept) << "a hidden overlay is painted";
    figures.SetShown(true);
    EXPECT_TRUE(Kept() == kept) << "the figures went into the drawing";
    const QImage shown = Shown();
    const QRegion differ = test::PixelDifferences(shown, kept);
    const QRegion covers = figures.Covers(box->Geometry());
    EXPECT_TRUE((differ - covers).isEmpty()) << "painted outside what it covers";
    // Every figure shows: each one's bounding box has changed pixels.
    const DrawingGeometry geometry = box->Geometry();
    for (const QPointF& at : {geometry.PixelCentre(1500, 1500), geometry.PixelCentre(2250, 1875),
                              geometry.PixelCentre(4500, 600)}) {
        EXPECT_TRUE(differ.intersects(
            QRectF(at - QPointF(6, 6) * geometry.Zoom(), at + QPointF(6, 6) * geometry.Zoom())
                .toAlignedRect()))
            << at.x() << ", " << at.y();
    }
    // A ring is hollow: inside it, off the line, the drawing shows.
    const QPoint inside = ((geometry.PixelCentre(1500, 1500) - QPointF(0, 2.5 * geometry.Zoom())) *
                           shown.devicePixelRatio())
                              .toPoint();
    EXPECT_EQ(shown.pixelColor(inside), kept.pixelColor(inside));
    // The copied drawing with the overlay is what the widget paints.
    EXPECT_TRUE(box->WholeDrawingWith({&figures}).convertToFormat(QImage::Format_RGB32) == shown);

    figures.SetShown(false);
    EXPECT_TRUE(Shown() == kept) << "switched off, the drawing is not what it was";
}

// The note at the corner stands above and to the left of its point, inside the area, in the
// tooltip's font at the zoom; a note too long for one line is wrapped to the area's width.
TEST_P(FiguresOverlayTest, NotesStayInsideTheDrawingArea) {
    const DrawingGeometry geometry = box->Geometry();
    const QRect area(QPoint(0, 0), geometry.Size());
    const Figures every = EveryKind();
    const QRect corner = FiguresOverlay::NoteBox(every.Notes[0], geometry);
    EXPECT_TRUE(area.contains(corner)) << corner.x() << ", " << corner.y();
    const QPointF point = geometry.PixelCentre(5990, 4990);
    EXPECT_LT(corner.right(), point.x());
    EXPECT_LT(corner.bottom(), point.y());
    const QFontMetricsF metrics(ZoomedToolTipFont(geometry.Zoom()));
    EXPECT_GT(corner.width(), metrics.horizontalAdvance(every.Notes[0].text));
    EXPECT_LT(corner.height(), 2 * metrics.lineSpacing() + 10 * geometry.Zoom()) << "one line";

    const FiguresOverlay::Note longNote{
        3000, 500, 3000, 500,
        QStringLiteral("Las trayectorias se cruzan en (40,0; 12,3): el proyectil 1 pasa en t = "
                       "2,83 y el 2 en t = 4,10\nDistancia mínima 12,3 en t = 2,36")};
    const QRect wrapped = FiguresOverlay::NoteBox(longNote, geometry);
    EXPECT_TRUE(area.contains(wrapped)) << wrapped.x() << ", " << wrapped.width();
    EXPECT_GE(wrapped.height(), 3 * metrics.lineSpacing()) << "not wrapped";
    // Below its point, as there is room there.
    EXPECT_GT(wrapped.top(), geometry.PixelCentre(3000, 500).y());
    figures.SetFigures({{}, {}, {}, {longNote}});
    figures.SetShown(true);
    const QRegion differ = test::PixelDifferences(Shown(), Kept());
    EXPECT_FALSE(differ.isEmpty());
    EXPECT_TRUE((differ - QRegion(wrapped)).isEmpty());
}

// A note beside a rectangle stands clear of it: below it where there is room, else above it;
// where neither has room, on the side with more.
TEST_P(FiguresOverlayTest, NotesStandClearOfWhatTheyTellOf) {
    const DrawingGeometry geometry = box->Geometry();
    const QString text = QStringLiteral("Distancia mínima 12,3 en t = 2,36");
    const auto pixels = [&geometry](float x1, float y1, float x2, float y2) {
        return QRectF(geometry.PixelCentre(x1, y1), geometry.PixelCentre(x2, y2)).toAlignedRect();
    };
    // Pixels 100 to 200 down: room below.
    const QRect middle = FiguresOverlay::NoteBox({1500, 1500, 3000, 3000, text}, geometry);
    EXPECT_FALSE(middle.intersects(pixels(1500, 1500, 3000, 3000)));
    EXPECT_GT(middle.top(), geometry.PixelCentre(0, 3000).y());
    // Down to pixel 313 of 333: room above only.
    const QRect low = FiguresOverlay::NoteBox({1500, 1500, 3000, 4700, text}, geometry);
    EXPECT_FALSE(low.intersects(pixels(1500, 1500, 3000, 4700)));
    EXPECT_LT(low.bottom(), geometry.PixelCentre(0, 1500).y());
    // From pixel 6 to 326: the room above is less than below, where it stands, inside the area.
    const QRect tall = FiguresOverlay::NoteBox({1500, 90, 3000, 4890, text}, geometry);
    EXPECT_GT(tall.top(), geometry.Size().height() / 2);
    EXPECT_TRUE(QRect(QPoint(0, 0), geometry.Size()).contains(tall));
}

INSTANTIATE_TEST_SUITE_P(Zooms, FiguresOverlayTest,
                         testing::Values(FiguresZoom{"at100", 100}, FiguresZoom{"at300", 300}),
                         test::RowName());

} // namespace
} // namespace quiravel::toolkit
