// The kept calls of a drawing, rendered without a widget, and the picture box that shows them.
// Also run at QT_SCALE_FACTOR=2.

#include "toolkit/drawing_record.h"

#include "toolkit/fonts.h"
#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <vector>

namespace quiravel::toolkit {
namespace {

constexpr Rgb kBlue{0, 0, 225};
constexpr Rgb kGreen{0, 225, 0};

using Kind = DrawingRecord::Kind;

// Every kind of call: lines along a column and a row, slanted lines both ways, texts, points
// (two in one pixel, one outside).
void DrawEveryKind(DrawingSurface& s) {
    s.Line(600, 500, 600, 4500, kBlack);
    s.Line(600, 4500, 5400, 4500, kBlack);
    s.Line(3000, 300, 5000, 1000, kBlack);
    s.Line(5000, 1000, 1000, 3000, kBlue);
    s.MoveTo(1500, 1500);
    s.PrintText("12.5");
    s.MoveTo(4000, 3000);
    s.PrintText("-0.3");
    s.Point(3000, 3000, kBlue);
    s.Point(3007, 3000, kGreen);
    s.Point(-20, 100, kBlue);
    s.Point(4500, 1500, kGreen);
}

// The main form's drawing area at 100 %, inside the border.
const QSize kArea(398, 331);

TEST(DrawingRecordTest, KeepsTheCallsTheirTextsThePositionAndTheMarks) {
    DrawingRecord record;
    record.SetColours(Qt::white, QColor(10, 20, 30));
    record.Line(600, 500, 600, 4500, kBlack);
    record.MoveTo(1500, 1600);
    EXPECT_EQ(record.CurrentPosition(), QPointF(1500, 1600));
    record.PrintText("12,5");
    record.Mark(SurfaceMark::SweepStart);
    record.Point(3000, 3100, kBlue);
    EXPECT_EQ(record.CurrentPosition(), QPointF(3000, 3100));
    record.Mark(SurfaceMark::SweepStart);

    ASSERT_EQ(record.CallCount(), 3u);
    const auto calls = record.Calls();
    EXPECT_EQ(calls[0].kind, Kind::Line);
    EXPECT_EQ(calls[0].y2, 4500);
    EXPECT_EQ(calls[1].kind, Kind::Text);
    EXPECT_EQ(calls[1].x1, 1500);
    EXPECT_EQ(calls[1].y1, 1600);
    EXPECT_EQ(calls[1].colour, (Rgb{10, 20, 30})) << "a text is in the foreground colour";
    EXPECT_EQ(record.TextOf(calls[1]), QStringLiteral("12,5"));
    EXPECT_EQ(calls[2].kind, Kind::Point);
    EXPECT_EQ(calls[2].x2, 3000);
    EXPECT_EQ(record.Marks(), (std::vector<DrawingRecord::MarkPlace>{
                                  {SurfaceMark::SweepStart, 2}, {SurfaceMark::SweepStart, 3}}));
    EXPECT_EQ(record.LatestMark(SurfaceMark::SweepStart), 3u);

    const auto version = record.Version();
    record.Clear();
    EXPECT_EQ(record.CallCount(), 0u);
    EXPECT_TRUE(record.Marks().empty());
    EXPECT_EQ(record.LatestMark(SurfaceMark::SweepStart), std::nullopt);
    EXPECT_EQ(record.CurrentPosition(), QPointF(0, 0));
    EXPECT_NE(record.Version(), version);
}

// New colours: Clear's background and the texts' colour, the kept texts included, and an image
// rendered before must be rendered anew; the same colours again change nothing.
TEST(DrawingRecordTest, TextsTakeTheForegroundColour) {
    DrawingRecord record;
    record.MoveTo(300, 300);
    record.PrintText("8");
    record.Point(1500, 1500, kBlue);
    const auto version = record.Version();
    record.SetColours(QColor(250, 250, 200), QColor(120, 0, 0));
    EXPECT_NE(record.Version(), version);
    EXPECT_EQ(record.Calls()[0].colour, (Rgb{120, 0, 0}));
    EXPECT_EQ(record.Calls()[1].colour, kBlue);
    // At 400 %, where the glyphs' strokes cover whole pixels.
    const QImage image = record.Rendered({4, 1, kArea * 4}, ZoomedFont(FormFont(), 4));
    EXPECT_EQ(image.pixelColor(800, 800), QColor(250, 250, 200));
    EXPECT_EQ(image.pixelColor(400, 400), QColor(0, 0, 225));
    int inked = 0;
    for (int y = 80; y < 160; ++y) {
        for (int x = 80; x < 160; ++x) {
            inked += image.pixelColor(x, y) == QColor(120, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20) << "no ink in the foreground colour";
    const auto recoloured = record.Version();
    record.SetColours(QColor(250, 250, 200), QColor(120, 0, 0));
    EXPECT_EQ(record.Version(), recoloured);
}

// Points tell their pixels, one rectangle for each colour with a pixel to spare all round, at the
// zoom, within the area; anything else, or a fifth colour, the whole area. At 100 %: the blue
// points fall in pixels (200, 200) and (201, 200), [199, 202) and [200, 203) with the spare
// pixel; the green one in (300, 100). At 150 % pixel 200 spans [300, 301.5), so [299, 303), and
// pixel 201 [301.5, 303), so [300, 304).
TEST(DrawingRecordTest, TellsThePixelsOfItsCalls) {
    DrawingRecord record;
    record.Point(3000, 3000, kBlue);
    record.Point(3015, 3000, kBlue);
    record.Point(4500, 1500, kGreen);
    record.Point(-30, -30, kGreen);   // pixel (-2, -2): outside
    record.Point(5955, 4950, kGreen); // pixel (397, 330): at the area's corner
    record.Line(600, 500, 600, 4500, kBlack);
    for (Rgb colour : {Rgb{1, 0, 0}, Rgb{2, 0, 0}, Rgb{3, 0, 0}, Rgb{4, 0, 0}, Rgb{5, 0, 0}}) {
        record.Point(3000, 3000, colour);
    }
    const DrawingGeometry atFull(1, 1, kArea);
    EXPECT_EQ(record.PixelsOf(0, 2, atFull), QRegion(199, 199, 4, 3));
    EXPECT_EQ(record.PixelsOf(0, 3, atFull), QRegion(199, 199, 4, 3) + QRect(299, 99, 3, 3));
    EXPECT_EQ(record.PixelsOf(3, 4, atFull), QRegion());
    EXPECT_EQ(record.PixelsOf(4, 5, atFull), QRegion(396, 329, 2, 2));
    EXPECT_EQ(record.PixelsOf(0, 2, {1.5, 2, {597, 497}}), QRegion(299, 299, 5, 4));
    EXPECT_EQ(record.PixelsOf(4, 6, atFull), QRegion(0, 0, 398, 331)) << "a line";
    EXPECT_EQ(record.PixelsOf(6, 10, atFull), QRegion(199, 199, 3, 3));
    EXPECT_EQ(record.PixelsOf(6, 11, atFull), QRegion(0, 0, 398, 331)) << "five colours";
    EXPECT_EQ(record.PixelsOf(0, 0, atFull), QRegion());
}

// Rendering at a zoom and a pixel ratio, without a widget.
struct Rendering : test::NamedRow {
    double zoom;
    double ratio;
};

class DrawingRecordRenderTest : public testing::TestWithParam<Rendering> {
protected:
    DrawingRecordRenderTest() { DrawEveryKind(record); }

    DrawingGeometry Geometry() const {
        return {GetParam().zoom, GetParam().ratio,
                QSize(static_cast<int>(398 * GetParam().zoom),
                      static_cast<int>(331 * GetParam().zoom))};
    }
    QFont Font() const { return ZoomedFont(FormFont(), GetParam().zoom); }

    DrawingRecord record;
};

// Brought up call by call, or from a first part, the image is what rendering its calls at once
// gives; asked for fewer calls, it is rendered anew.
TEST_P(DrawingRecordRenderTest, AFewCallsAtATimeGiveWhatAllAtOnceGive) {
    const DrawingGeometry geometry = Geometry();
    const QImage atOnce = record.Rendered(geometry, Font());
    EXPECT_EQ(atOnce.size(), geometry.DeviceSize());
    EXPECT_EQ(atOnce.devicePixelRatio(), GetParam().ratio);
    DrawingImage image;
    for (std::size_t count = 0; count <= record.CallCount(); ++count) {
        image.Update(record, count, geometry, Font());
        ASSERT_EQ(image.Rendered(), count);
    }
    EXPECT_TRUE(image.Image() == atOnce);
    image.Update(record, 5, geometry, Font());
    EXPECT_TRUE(image.Image() == record.Rendered(geometry, Font(), 5));
    image.Update(record, SIZE_MAX, geometry, Font());
    EXPECT_EQ(image.Rendered(), record.CallCount());
    EXPECT_TRUE(image.Image() == atOnce);

    // Cleared and drawn again alike, it is rendered anew to the same pixels.
    record.Clear();
    image.Update(record, SIZE_MAX, geometry, Font());
    EXPECT_TRUE(image.Image() == record.BlankImage(geometry));
    DrawEveryKind(record);
    image.Update(record, SIZE_MAX, geometry, Font());
    EXPECT_TRUE(image.Image() == atOnce);
}

// With a style for its points, brought up call by call it is what rendering every call at once in
// that style gives, not the plain rendering; and it tells when its next update starts anew.
TEST_P(DrawingRecordRenderTest, AStyledImageIsBroughtUpAsItsCallsRenderedInTheStyle) {
    const DrawingGeometry geometry = Geometry();
    const DrawingRecord::PointStyle style{.size = 3, .colours = {{kBlue, kGreen}}};
    QImage atOnce = record.BlankImage(geometry);
    record.Render(atOnce, geometry, Font(), 0, record.CallCount(), style);
    ASSERT_FALSE(atOnce == record.Rendered(geometry, Font()));
    DrawingImage image;
    EXPECT_TRUE(image.StartsAnew(record, 0, geometry, Font()));
    for (std::size_t count = 0; count <= record.CallCount(); ++count) {
        image.Update(record, count, geometry, Font(), &style);
        EXPECT_FALSE(image.StartsAnew(record, count, geometry, Font())) << count;
    }
    EXPECT_TRUE(image.Image() == atOnce);
    EXPECT_FALSE(image.StartsAnew(record, SIZE_MAX, geometry, Font()));
    EXPECT_TRUE(image.StartsAnew(record, 5, geometry, Font()));
    EXPECT_TRUE(image.StartsAnew(record, SIZE_MAX, geometry, ZoomedFont(Font(), 2)));
    EXPECT_TRUE(image.StartsAnew(record, SIZE_MAX,
                                 DrawingGeometry(GetParam().zoom, GetParam().ratio, QSize(10, 10)),
                                 Font()));
    record.Clear();
    EXPECT_TRUE(image.StartsAnew(record, SIZE_MAX, geometry, Font()));
}

// Points and lines depend on the zoom times the ratio alone: at ratio 2 they are what a zoom twice
// as large gives at ratio 1, where their pixels are worked out by hand (picture_box_zoom_test).
TEST_P(DrawingRecordRenderTest, PointsAndLinesStandOnTheScaledPixels) {
    DrawingRecord lines;
    lines.Line(600, 500, 600, 4500, kBlack);
    lines.Line(600, 4500, 5400, 4500, kBlack);
    lines.Line(3000, 300, 5000, 1000, kBlack);
    lines.Line(5000, 1000, 1000, 3000, kBlue);
    lines.Point(3000, 3000, kBlue);
    lines.Point(4500, 1500, kGreen);
    const DrawingGeometry geometry = Geometry();
    const DrawingGeometry scaled(geometry.Scale(), 1, geometry.DeviceSize());
    QImage image = lines.Rendered(geometry, Font());
    image.setDevicePixelRatio(1);
    EXPECT_TRUE(image == lines.Rendered(scaled, Font()));
}

INSTANTIATE_TEST_SUITE_P(Geometries, DrawingRecordRenderTest,
                         testing::Values(Rendering{"at100", 1, 1}, Rendering{"at150", 1.5, 1},
                                         Rendering{"at125_ratio_2", 1.25, 2},
                                         Rendering{"at300_ratio_2", 3, 2},
                                         Rendering{"at100_ratio_1_5", 1, 1.5},
                                         Rendering{"at250_ratio_1_5", 2.5, 1.5}),
                         test::RowName());

// What a shown picture box paints is its record rendered without it, at the box's geometry and in
// its font: all the calls, or a first part of them.
struct BoxZoom : test::NamedRow {
    int percent;
};

class RecordInTheBoxTest : public testing::TestWithParam<BoxZoom> {
protected:
    RecordInTheBoxTest() {
        EXPECT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
        const double zoom = Zoom::Instance().Factor();
        box = std::make_unique<PictureBox>();
        box->resize(static_cast<int>(400 * zoom), static_cast<int>(333 * zoom));
        box->setFont(ZoomedFont(FormFont(), zoom));
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    }
    ~RecordInTheBoxTest() override {
        box.reset();
        Zoom::Instance().Reset();
    }

    QImage Shown() const {
        return box->grab(box->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<PictureBox> box;
};

TEST_P(RecordInTheBoxTest, BoxShowsItsRecordAsRenderedWithoutIt) {
    DrawEveryKind(*box);
    const DrawingGeometry geometry = box->Geometry();
    EXPECT_EQ(geometry.Ratio(), box->devicePixelRatioF());
    EXPECT_EQ(geometry.Zoom(), Zoom::Instance().Factor());
    const QImage rendered = box->Record().Rendered(geometry, box->font());
    EXPECT_TRUE(box->Drawing() == rendered);
    EXPECT_TRUE(Shown() == rendered);
    for (const std::size_t count : {std::size_t{3}, std::size_t{7}, std::size_t{0}}) {
        box->ShowFirstCalls(count);
        const QImage first = box->Record().Rendered(geometry, box->font(), count);
        EXPECT_TRUE(box->Drawing() == first) << count << " calls";
        EXPECT_TRUE(Shown() == first) << count << " calls";
        EXPECT_TRUE(box->WholeDrawing() == rendered) << count << " calls";
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, RecordInTheBoxTest,
                         testing::Values(BoxZoom{"at100", 100}, BoxZoom{"at150", 150},
                                         BoxZoom{"at300", 300}),
                         test::RowName());

} // namespace
} // namespace quiravel::toolkit
