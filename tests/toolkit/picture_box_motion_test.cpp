// The picture box's drawing in motion: only a first part of the kept calls shown, and markers laid
// over the drawing. Also run at QT_SCALE_FACTOR=2.

#include "toolkit/picture_box.h"

#include "toolkit/zoom.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace quiravel::toolkit {
namespace {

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
    ASSERT_EQ(box.CallCount(), 5u);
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
    EXPECT_EQ(box.CallCount(), 6u);
    EXPECT_TRUE(box.Drawing() == five);
    box.ShowAllCalls();
    EXPECT_FALSE(box.Drawing() == five);

    box.ShowFirstCalls(0);
    box.SetMarkers({{3000, 3000, kGreen}});
    box.Clear();
    EXPECT_TRUE(box.Markers().empty());
    box.Point(3000, 3000, kBlue);
    const QImage& image = box.Drawing();
    const double ratio = image.devicePixelRatio();
    EXPECT_EQ(image.pixelColor(static_cast<int>(200 * ratio), static_cast<int>(200 * ratio)),
              QColor(0, 0, 225));
}

// Collects the regions the box repaints.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// A point newly shown and a marker moved repaint their own pixels: the new point, the marker's
// old place and its new one, and little else.
TEST_F(PictureBoxMotionTest, RepaintsOnlyWhatChanges) {
    box.ShowFirstCalls(2);
    QCoreApplication::sendPostedEvents();
    PaintLog log(&box);
    const QPoint inside = box.contentsRect().topLeft(); // the drawing's pixel (0, 0)
    box.ShowFirstCalls(3);                              // (3000, 3000): pixel (200, 200)
    box.SetMarkers({{3000, 3000, kBlue}});
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(log.painted.contains(inside + QPoint(200, 200)));
    EXPECT_TRUE(log.painted.contains(QRect(inside + QPoint(197, 197), QSize(7, 7))));
    EXPECT_FALSE(log.painted.contains(inside + QPoint(300, 100)));
    const QRect bounds = log.painted.boundingRect();
    EXPECT_LE(bounds.width() * bounds.height(), 12 * 12);

    log.painted = QRegion();
    box.ShowFirstCalls(5); // (3015, 3000) and (4500, 1500): pixels (201, 200) and (300, 100)
    box.SetMarkers({{4500, 1500, kGreen}});
    QCoreApplication::sendPostedEvents();
    for (const QPoint pixel : {QPoint(201, 200), QPoint(300, 100)}) {
        EXPECT_TRUE(log.painted.contains(inside + pixel)) << pixel.x() << ", " << pixel.y();
    }
    EXPECT_TRUE(log.painted.contains(QRect(inside + QPoint(197, 197), QSize(7, 7)))) << "old";
    EXPECT_TRUE(log.painted.contains(QRect(inside + QPoint(297, 97), QSize(7, 7)))) << "new";
    EXPECT_FALSE(log.painted.contains(inside + QPoint(100, 300)));
    EXPECT_LE(log.painted.boundingRect().width(), 12 + 100);
}

// A marker at (600, 500) twips, over a blue point there, at a zoom: a disc of 3 zoomed pixels in
// radius about the centre of the pixel (40, 33), that is of the device pixels that pixel covers,
// floor(40 s) to floor(41 s) across and floor(33 s) to floor(34 s) down at s = zoom x ratio.
struct MarkerZoom : test::NamedRow {
    int percent;
};

class MarkerTest : public testing::TestWithParam<MarkerZoom> {
protected:
    MarkerTest() {
        EXPECT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
        const Zoom& zoom = Zoom::Instance();
        box = std::make_unique<PictureBox>();
        box->resize(static_cast<int>(400 * zoom.Factor()), static_cast<int>(333 * zoom.Factor()));
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    }
    ~MarkerTest() override {
        box.reset();
        Zoom::Instance().Reset();
    }

    std::unique_ptr<PictureBox> box;
};

TEST_P(MarkerTest, IsADiscOverTheDrawingAndNeverInIt) {
    box->Point(600, 500, kBlue);
    const QImage kept = box->Drawing().copy();
    box->SetMarkers({{600, 500, kGreen}});
    EXPECT_TRUE(box->Drawing() == kept) << "the marker went into the drawing";
    const QImage shown = box->grab(box->contentsRect()).toImage();
    const double zoom = Zoom::Instance().Factor();
    const double ratio = shown.devicePixelRatio();
    const double scale = zoom * ratio;
    const double cx = (std::floor(40 * scale) + std::floor(41 * scale)) / 2; // device pixels
    const double cy = (std::floor(33 * scale) + std::floor(34 * scale)) / 2;
    const double radius = 3 * scale;
    const QColor green(0, 225, 0);
    int inside = 0;
    int outside = 0;
    const int reach = static_cast<int>(radius) + 3;
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
        for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
            // The device pixel is the square [x, x + 1) x [y, y + 1).
            const double farX = std::max(std::abs(x - cx), std::abs(x + 1 - cx));
            const double farY = std::max(std::abs(y - cy), std::abs(y + 1 - cy));
            const double nearX = std::max({x - cx, cx - (x + 1), 0.0});
            const double nearY = std::max({y - cy, cy - (y + 1), 0.0});
            if (std::hypot(farX, farY) <= radius - 0.25 * ratio) {
                ++inside;
                EXPECT_EQ(shown.pixelColor(x, y), green) << "inside at " << x << ", " << y;
            } else if (std::hypot(nearX, nearY) >= radius + 0.25 * ratio) {
                ++outside;
                EXPECT_EQ(shown.pixelColor(x, y), kept.pixelColor(x, y))
                    << "outside at " << x << ", " << y;
            }
        }
    }
    EXPECT_GE(inside, 12 * scale * scale);
    EXPECT_GT(outside, 0);

    box->SetMarkers({});
    EXPECT_TRUE(box->grab(box->contentsRect()).toImage().convertToFormat(kept.format()) == kept);
}

INSTANTIATE_TEST_SUITE_P(Zooms, MarkerTest,
                         testing::Values(MarkerZoom{"at100", 100}, MarkerZoom{"at150", 150},
                                         MarkerZoom{"at300", 300}),
                         test::RowName());

} // namespace
} // namespace quiravel::toolkit
