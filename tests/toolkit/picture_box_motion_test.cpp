// The picture box's drawing in motion: only a first part of the kept calls shown, and discs laid
// over the drawing. Also run at QT_SCALE_FACTOR=2.

#include "toolkit/picture_box.h"

#include "toolkit/overlay.h"

#include "support/paint_log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegion>
#include <QTest>

#include <functional>
#include <vector>

namespace quiravel::toolkit {
namespace {

using test::PaintLog;

constexpr Rgb kBlue{0, 0, 225};
constexpr Rgb kGreen{0, 225, 0};

// The calls of a small plot: a frame of a line and a label, then three points.
const std::vector<std::function<void(PictureBox&)>> kCalls = {
    [](PictureBox& b) { b.Line(600, 500, 600, 4500, kBlack); },
    [](PictureBox& b) {
        b.MoveTo(1500, 1500);
        b.PrintText("12.5");
    },
    [](PictureBox& b) { b.Point(3000, 3000, kBlue); },
    [](PictureBox& b) { b.Point(3015, 3000, kBlue); },
    [](PictureBox& b) { b.Point(4500, 1500, kGreen); },
};

// A box of the main form's size with the first `count` calls made on it, as the drawing it keeps.
QImage DrawnWith(std::size_t count) {
    PictureBox box;
    box.resize(400, 333);
    for (std::size_t i = 0; i < count; ++i) {
        kCalls[i](box);
    }
    return box.Drawing().copy();
}

class PictureBoxMotionTest : public testing::Test {
protected:
    PictureBoxMotionTest() {
        box.resize(400, 333);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        for (const auto& call : kCalls) {
            call(box);
        }
    }

    PictureBox box;
};

TEST_F(PictureBoxMotionTest, ShowsAFirstPartOfItsCallsAsIfTheRestWereNotMade) {
    ASSERT_EQ(box.Record().CallCount(), 5u);
    const QImage whole = box.Drawing().copy();
    box.ShowFirstCalls(3);
    EXPECT_TRUE(box.Drawing() == DrawnWith(3));
    box.ShowFirstCalls(1); // fewer: drawn anew
    EXPECT_TRUE(box.Drawing() == DrawnWith(1));
    box.ShowFirstCalls(4);
    EXPECT_TRUE(box.Drawing() == DrawnWith(4));
    box.ShowAllCalls();
    EXPECT_TRUE(box.Drawing() == whole);
}

TEST_F(PictureBoxMotionTest, CallsMadeWhileLimitedWaitAndClearLiftsTheLimit) {
    box.ShowFirstCalls(5);
    const QImage five = box.Drawing().copy();
    box.Point(200, 200, kGreen);
    EXPECT_EQ(box.Record().CallCount(), 6u);
    EXPECT_TRUE(box.Drawing() == five);
    box.ShowAllCalls();
    EXPECT_FALSE(box.Drawing() == five);

    box.ShowFirstCalls(0);
    box.Clear();
    box.Point(3000, 3000, kBlue);
    const QImage& image = box.Drawing();
    const double ratio = image.devicePixelRatio();
    EXPECT_EQ(image.pixelColor(static_cast<int>(200 * ratio), static_cast<int>(200 * ratio)),
              QColor(0, 0, 225));
}

// A point newly shown and a disc of radius 3 moved repaint their own pixels: the new point, the
// disc's old place and its new one, and little else.
TEST_F(PictureBoxMotionTest, RepaintsOnlyWhatChanges) {
    DiscsOverlay markers(3);
    box.AddOverlay(markers);
    markers.SetShown(true);
    box.ShowFirstCalls(2);
    QCoreApplication::sendPostedEvents();
    PaintLog log(&box);
    const QPoint inside = box.contentsRect().topLeft(); // the drawing's pixel (0, 0)
    box.ShowFirstCalls(3);                              // (3000, 3000): pixel (200, 200)
    markers.SetDiscs({{3000, 3000, kBlue}});
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.painted.contains(inside + QPoint(200, 200)));
    EXPECT_TRUE(log.painted.contains(QRect(inside + QPoint(197, 197), QSize(7, 7))));
    EXPECT_FALSE(log.painted.contains(inside + QPoint(300, 100)));
    const QRect bounds = log.painted.boundingRect();
    EXPECT_LE(bounds.width() * bounds.height(), 12 * 12);

    log.painted = QRegion();
    box.ShowFirstCalls(5); // (3015, 3000) and (4500, 1500): pixels (201, 200) and (300, 100)
    markers.SetDiscs({{4500, 1500, kGreen}});
    QCoreApplication::sendPostedEvents();
    for (const QPoint pixel : {QPoint(201, 200), QPoint(300, 100)}) {
        EXPECT_TRUE(log.painted.contains(inside + pixel)) << pixel.x() << ", " << pixel.y();
    }
    EXPECT_TRUE(log.painted.contains(QRect(inside + QPoint(197, 197), QSize(7, 7)))) << "old";
    EXPECT_TRUE(log.painted.contains(QRect(inside + QPoint(297, 97), QSize(7, 7)))) << "new";
    EXPECT_FALSE(log.painted.contains(inside + QPoint(100, 300)));
    EXPECT_LE(log.painted.boundingRect().width(), 12 + 100);
}

} // namespace
} // namespace quiravel::toolkit
