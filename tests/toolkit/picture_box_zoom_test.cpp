// The picture box at the zooms above 100 %, at the screen's device pixel ratio (this file also runs
// at QT_SCALE_FACTOR=2). A pixel of the drawing is zoom x ratio device pixels: twips fall in pixel
// floor(twips / 15), and pixel i covers device pixels floor(i x scale) up to floor((i + 1) x
// scale).

#include "toolkit/picture_box.h"

#include "toolkit/form.h"
#include "toolkit/zoom.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QTest>

#include <optional>

namespace quiravel::toolkit {
namespace {

// Device pixels [begin, end).
struct Span {
    int begin;
    int end;
};

// Where the pixels that the tests draw in stand, at one device scale (zoom x ratio), worked by
// hand: column 40 (600 twips), row 33 (500 twips), row 300 (4500 twips) and the corner of pixel
// (200, 100) (3000, 1500 twips).
struct Scaled {
    double scale;
    Span column40, row33, row300;
    QPoint corner200x100;
};

constexpr Scaled kScaled[] = {
    {1.25, {50, 51}, {41, 42}, {375, 376}, {250, 125}},      // 41.25, 42.5; 376.25
    {1.5, {60, 61}, {49, 51}, {450, 451}, {300, 150}},       // 61.5; 49.5; 451.5
    {2.5, {100, 102}, {82, 85}, {750, 752}, {500, 250}},     // 102.5; 82.5; 752.5
    {3, {120, 123}, {99, 102}, {900, 903}, {600, 300}},      //
    {5, {200, 205}, {165, 170}, {1500, 1505}, {1000, 500}},  //
    {6, {240, 246}, {198, 204}, {1800, 1806}, {1200, 600}}}; //

// A picture box of 6000 x 5000 twips at a zoom: its widget size (twips x zoom / 15, rounded), its
// border (the zoom, rounded) and the drawing area inside it.
struct ZoomedBox : test::NamedRow {
    int percent;
    QSize widget;
    int border;
    QSize drawing;
};

class PictureBoxZoomTest : public testing::TestWithParam<ZoomedBox> {
protected:
    PictureBoxZoomTest() {
        EXPECT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
        const Zoom& zoom = Zoom::Instance();
        box.emplace();
        box->resize(GetParam().widget);
        box->setFont(ZoomedFont(FormFont(), zoom.Factor()));
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*box));
        const double scale = zoom.Factor() * box->devicePixelRatioF();
        for (const Scaled& s : kScaled) {
            if (s.scale == scale) {
                at = s;
            }
        }
        EXPECT_TRUE(at.has_value()) << "no pixels worked out for scale " << scale;
    }
    ~PictureBoxZoomTest() override {
        box.reset();
        Zoom::Instance().Reset();
    }

    QColor Background() const { return box->palette().color(QPalette::Base); }

    // Every device pixel of the rectangle has the colour.
    testing::AssertionResult All(Span xs, Span ys, const QColor& colour) {
        const QImage& image = box->Drawing();
        for (int y = ys.begin; y < ys.end; ++y) {
            for (int x = xs.begin; x < xs.end; ++x) {
                if (image.pixelColor(x, y) != colour) {
                    return testing::AssertionFailure()
                           << "device pixel " << x << ", " << y << " is "
                           << image.pixelColor(x, y).name().toStdString();
                }
            }
        }
        return testing::AssertionSuccess();
    }
    static Span Before(Span s) { return {s.begin - 1, s.begin}; }
    static Span After(Span s) { return {s.end, s.end + 1}; }
    static Span At(int device) { return {device, device + 1}; }

    std::optional<PictureBox> box;
    std::optional<Scaled> at;
};

TEST_P(PictureBoxZoomTest, HasAZoomedBorderAroundAZoomedDrawingArea) {
    EXPECT_EQ(box->frameWidth(), GetParam().border);
    const QImage& image = box->Drawing();
    EXPECT_EQ(image.deviceIndependentSize().toSize(), GetParam().drawing);
    EXPECT_EQ(image.devicePixelRatio(), box->devicePixelRatioF());
}

TEST_P(PictureBoxZoomTest, PointFillsItsZoomedPixelExactly) {
    ASSERT_TRUE(at);
    box->Point(600, 500, {0, 0, 225});
    const QColor blue(0, 0, 225);
    EXPECT_TRUE(All(at->column40, at->row33, blue));
    EXPECT_TRUE(All(Before(at->column40), at->row33, Background()));
    EXPECT_TRUE(All(After(at->column40), at->row33, Background()));
    EXPECT_TRUE(All(at->column40, Before(at->row33), Background()));
    EXPECT_TRUE(All(at->column40, After(at->row33), Background()));
}

TEST_P(PictureBoxZoomTest, LinesAreOneZoomedPixelWideWithBothEnds) {
    ASSERT_TRUE(at);
    box->Line(600, 500, 600, 4500, kBlack);   // column 40, rows 33 to 300
    box->Line(600, 4500, 5400, 4500, kBlack); // row 300, columns 40 to 360
    const QColor black(0, 0, 0);
    const Span middleRow = At(at->row300.begin / 2);
    EXPECT_TRUE(All(at->column40, middleRow, black));
    EXPECT_TRUE(All(Before(at->column40), middleRow, Background()));
    EXPECT_TRUE(All(After(at->column40), middleRow, Background()));
    EXPECT_TRUE(All(at->column40, at->row33, black)); // the first end
    EXPECT_TRUE(All(at->column40, Before(at->row33), Background()));
    const Span middleColumn = At(at->corner200x100.x());
    EXPECT_TRUE(All(middleColumn, at->row300, black));
    EXPECT_TRUE(All(middleColumn, Before(at->row300), Background()));
    EXPECT_TRUE(All(middleColumn, After(at->row300), Background()));
    EXPECT_TRUE(All(Before(at->column40), at->row300, Background()));
}

TEST_P(PictureBoxZoomTest, TextStartsAtTheCornerOfItsZoomedPixel) {
    ASSERT_TRUE(at);
    box->MoveTo(3000, 1500);
    box->PrintText("-88.8");
    const QImage& image = box->Drawing();
    int inked = 0;
    bool inkBeforeCorner = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Background()) {
                ++inked;
                inkBeforeCorner =
                    inkBeforeCorner || x < at->corner200x100.x() || y < at->corner200x100.y();
            }
        }
    }
    EXPECT_GT(inked, 20);
    EXPECT_FALSE(inkBeforeCorner);
}

// Every call is kept: a change of zoom renders them again at the new size, and back at 100 % the
// drawing is what it was.
TEST_P(PictureBoxZoomTest, RendersItsKeptCallsAgainAtEachZoom) {
    ASSERT_TRUE(at);
    Zoom& zoom = Zoom::Instance();
    zoom.Reset();
    box->resize(400, 333);
    box->setFont(FormFont());
    box->Point(600, 500, {0, 0, 225});
    box->Line(3000, 300, 5000, 1000, kBlack); // away from the point
    box->MoveTo(1500, 1500);
    box->PrintText("12.5");
    const QImage atFull = box->Drawing().copy();
    ASSERT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
    box->resize(GetParam().widget);
    EXPECT_TRUE(All(at->column40, at->row33, QColor(0, 0, 225)));
    zoom.Reset();
    box->resize(400, 333);
    EXPECT_EQ(box->Drawing(), atFull);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PictureBoxZoomTest,
                         testing::Values(ZoomedBox{"at125", 125, {500, 417}, 1, {498, 415}},
                                         ZoomedBox{"at150", 150, {600, 500}, 2, {596, 496}},
                                         ZoomedBox{"at250", 250, {1000, 833}, 3, {994, 827}},
                                         ZoomedBox{"at300", 300, {1200, 1000}, 3, {1194, 994}}),
                         test::RowName());

} // namespace
} // namespace quiravel::toolkit
