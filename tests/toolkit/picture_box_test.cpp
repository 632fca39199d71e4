#include "toolkit/picture_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quiravel::toolkit {
namespace {

constexpr Rgb kBlue{0, 0, 225};
constexpr Rgb kGreen{0, 225, 0};

// A picture box the size of the main form's (6000 x 5000 twips), shown. Pixels are checked in the
// drawing at the screen's device pixel ratio, one device-independent pixel at a time: every device
// pixel of it must have the colour, so a blurred or shifted drawing fails.
class PictureBoxTest : public testing::Test {
protected:
    PictureBoxTest() {
        box.resize(400, 333);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    QColor Background() const { return box.palette().color(QPalette::Base); }

    // True when every device pixel of logical pixel (x, y) of the drawing area has the colour.
    bool PixelIs(int x, int y, const QColor& colour) {
        const QImage& image = box.Drawing();
        const qreal ratio = image.devicePixelRatio();
        const int left = static_cast<int>(std::floor(x * ratio));
        const int right = static_cast<int>(std::floor((x + 1) * ratio));
        const int top = static_cast<int>(std::floor(y * ratio));
        const int bottom = static_cast<int>(std::floor((y + 1) * ratio));
        for (int dy = top; dy < bottom; ++dy) {
            for (int dx = left; dx < right; ++dx) {
                if (image.pixelColor(dx, dy) != colour) {
                    return false;
                }
            }
        }
        return true;
    }

    PictureBox box;
};

TEST_F(PictureBoxTest, StartsBlankAtTheScreensPixelRatio) {
    const QImage& image = box.Drawing();
    EXPECT_EQ(image.devicePixelRatio(), box.devicePixelRatioF());
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(398, 331)); // inside the border
    EXPECT_TRUE(PixelIs(0, 0, Background()));
    EXPECT_TRUE(PixelIs(200, 150, Background()));
}

TEST_F(PictureBoxTest, PointFillsThePixelItsTwipsFallIn) {
    box.Point(600.0f, 500.0f, kBlue);    // 40, 33.3
    box.Point(5414.9f, 4514.9f, kGreen); // 360.99.., 300.99..
    EXPECT_TRUE(PixelIs(40, 33, QColor(0, 0, 225)));
    EXPECT_TRUE(PixelIs(39, 33, Background()));
    EXPECT_TRUE(PixelIs(41, 33, Background()));
    EXPECT_TRUE(PixelIs(40, 32, Background()));
    EXPECT_TRUE(PixelIs(40, 34, Background()));
    EXPECT_TRUE(PixelIs(360, 300, QColor(0, 225, 0)));
    EXPECT_TRUE(PixelIs(361, 301, Background()));
}

TEST_F(PictureBoxTest, LinesAreOnePixelWideWithBothEnds) {
    box.Line(600, 500, 600, 4500, kBlack);   // column 40, rows 33..300
    box.Line(600, 4500, 5400, 4500, kBlack); // row 300, columns 40..360
    const QColor black(0, 0, 0);
    for (int y : {33, 34, 150, 299, 300}) {
        EXPECT_TRUE(PixelIs(40, y, black)) << "row " << y;
        EXPECT_TRUE(PixelIs(39, y, Background())) << "row " << y;
        EXPECT_TRUE(PixelIs(41, y, Background()) || y == 300) << "row " << y;
    }
    EXPECT_TRUE(PixelIs(40, 32, Background()));
    for (int x : {40, 41, 200, 359, 360}) {
        EXPECT_TRUE(PixelIs(x, 300, black)) << "column " << x;
        EXPECT_TRUE(PixelIs(x, 301, Background())) << "column " << x;
    }
    EXPECT_TRUE(PixelIs(361, 300, Background()));
}

TEST_F(PictureBoxTest, TextStartsAtTheCurrentPositionInTheForeground) {
    box.MoveTo(3000, 1500); // 200, 100
    box.PrintText("-88.8");
    const QImage& image = box.Drawing();
    const qreal ratio = image.devicePixelRatio();
    const QColor foreground = box.palette().color(QPalette::Text);
    int inked = 0;
    // How far the inked pixel nearest to the foreground is from it, in its farthest channel. The
    // glyphs are anti-aliased, and with the slight hinting of some desktops no pixel of a small
    // text is covered whole.
    int nearest = 255;
    bool inkBeforeCorner = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour == Background()) {
                continue;
            }
            ++inked;
            nearest = std::min(nearest, std::max({std::abs(colour.red() - foreground.red()),
                                                  std::abs(colour.green() - foreground.green()),
                                                  std::abs(colour.blue() - foreground.blue())}));
            inkBeforeCorner = inkBeforeCorner || x < 200 * ratio || y < 100 * ratio;
        }
    }
    EXPECT_GT(inked, 20);
    EXPECT_LE(nearest, 64) << "no pixel of the text is near the foreground colour";
    EXPECT_FALSE(inkBeforeCorner);
}

TEST_F(PictureBoxTest, TextIsRenderedAtDeviceResolution) {
    box.MoveTo(300, 300);
    box.PrintText("8");
    const QImage& image = box.Drawing();
    const int ratio = static_cast<int>(image.devicePixelRatio());
    if (ratio < 2) {
        GTEST_SKIP() << "needs a screen of pixel ratio 2";
    }
    // An image enlarged from a low resolution has equal device pixels in every logical pixel.
    bool detail = false;
    for (int y = 0; y + 1 < image.height() && !detail; y += ratio) {
        for (int x = 0; x + 1 < image.width() && !detail; x += ratio) {
            detail = image.pixel(x, y) != image.pixel(x + 1, y) ||
                     image.pixel(x, y) != image.pixel(x, y + 1);
        }
    }
    EXPECT_TRUE(detail);
}

TEST_F(PictureBoxTest, ClearErasesAndResetsTheCurrentPosition) {
    box.Point(3000, 3000, kBlue);
    box.MoveTo(3000, 3000);
    box.Clear();
    EXPECT_TRUE(PixelIs(200, 200, Background()));
    box.PrintText("8");
    const QImage& image = box.Drawing();
    bool inkAtOrigin = false;
    for (int y = 0; y < 15 * image.devicePixelRatio(); ++y) {
        for (int x = 0; x < 15 * image.devicePixelRatio(); ++x) {
            inkAtOrigin = inkAtOrigin || image.pixelColor(x, y) != Background();
        }
    }
    EXPECT_TRUE(inkAtOrigin);
}

TEST_F(PictureBoxTest, DrawingOutsideIsClipped) {
    box.Point(-20, -20, kBlue);
    box.Point(90000, 90000, kBlue);
    box.Line(-3000, 2000, 90000, 2000, kBlack);
    EXPECT_TRUE(PixelIs(0, 133, QColor(0, 0, 0)));
    EXPECT_TRUE(PixelIs(397, 133, QColor(0, 0, 0)));
    EXPECT_TRUE(PixelIs(0, 0, Background()));
}

TEST_F(PictureBoxTest, KeepsItsDrawingWhenHiddenAndShownOrRepainted) {
    box.Point(3000, 2400, kGreen); // 200, 160
    const auto shownAt = [this](int x, int y) {
        // The widget as the screen shows it: the drawing starts inside the one-pixel border.
        const QImage shown = box.grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        return shown.pixelColor(static_cast<int>((x + 1) * ratio),
                                static_cast<int>((y + 1) * ratio));
    };
    EXPECT_EQ(shownAt(200, 160), QColor(0, 225, 0));
    box.hide();
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.repaint();
    EXPECT_EQ(shownAt(200, 160), QColor(0, 225, 0));
    EXPECT_EQ(shownAt(199, 160), Background());
}

TEST_F(PictureBoxTest, DrawsWhatWasDrawnBeforeItWasFirstShown) {
    PictureBox hidden;
    hidden.resize(400, 333);
    hidden.Point(1500, 1500, kBlue);
    hidden.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    const QImage& image = hidden.Drawing();
    const qreal ratio = image.devicePixelRatio();
    EXPECT_EQ(image.pixelColor(static_cast<int>(100 * ratio), static_cast<int>(100 * ratio)),
              QColor(0, 0, 225));
}

// The border has the pixels of the style's plain box of its line width, which the zoom sets.
TEST(PictureBoxBorderTest, IsTheStylesPlainBoxOfItsLineWidth) {
    for (int line : {1, 2, 3}) {
        PictureBox box;
        box.setLineWidth(line);
        // A border colour that no pixel left unpainted has.
        QPalette palette = box.palette();
        palette.setColor(box.foregroundRole(), QColor(200, 30, 40));
        box.setPalette(palette);
        QFrame frame;
        frame.setFrameStyle(QFrame::Box | QFrame::Plain);
        frame.setLineWidth(line);
        frame.setPalette(box.palette());
        frame.setForegroundRole(box.foregroundRole());
        box.resize(60, 40);
        frame.resize(60, 40);
        const QImage shown = box.grab().toImage();
        const QImage expected = frame.grab().toImage();
        ASSERT_EQ(shown.size(), expected.size());
        const qreal ratio = shown.devicePixelRatio();
        const QRect inside(
            QPointF(QPointF(box.contentsRect().topLeft()) * ratio).toPoint(),
            QPointF(QPointF(box.contentsRect().bottomRight() + QPoint(1, 1)) * ratio).toPoint() -
                QPoint(1, 1));
        int compared = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (inside.contains(x, y)) {
                    continue;
                }
                ++compared;
                ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y))
                    << "line width " << line << ", device pixel (" << x << ", " << y << ")";
            }
        }
        EXPECT_GT(compared, 0);
    }
}

} // namespace
} // namespace quiravel::toolkit
