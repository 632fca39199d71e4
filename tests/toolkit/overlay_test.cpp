// What a picture box paints over its drawing: overlays, shown and hidden each on its own, painted
// in order, repainted where they cover, and never in the drawing. Also run at QT_SCALE_FACTOR=2.

#include "toolkit/overlay.h"

#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "support/paint_log.h"
#include "support/pixel_differences.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace quiravel::toolkit {
namespace {

using test::PaintLog;

constexpr Rgb kBlue{0, 0, 225};
constexpr Rgb kGreen{0, 225, 0};

// A filled rectangle of whole pixels of the drawing, given by its top-left pixel and its size.
class BlockOverlay : public Overlay {
public:
    BlockOverlay(QRect pixels, QColor colour)
        : pixels(pixels)
        , colour(colour) {}

    void MoveTo(QPoint topLeft) {
        pixels.moveTopLeft(topLeft);
        Changed();
    }

    void Paint(QPainter& painter, const DrawingGeometry& geometry) const override {
        painter.fillRect(Area(geometry), colour);
    }
    QRegion Covers(const DrawingGeometry& geometry) const override {
        return Area(geometry).toAlignedRect();
    }

private:
    QRectF Area(const DrawingGeometry& geometry) const {
        const double zoom = geometry.Zoom();
        return {pixels.x() * zoom, pixels.y() * zoom, pixels.width() * zoom,
                pixels.height() * zoom};
    }

    QRect pixels;
    QColor colour;
};

// A shown box of the main form's size with a frame line, a label and a few points drawn, and two
// overlays added to it, hidden.
class OverlayTest : public testing::Test {
protected:
    OverlayTest() {
        box.resize(400, 333);
        box.Line(600, 500, 600, 4500, kBlack);
        box.MoveTo(1500, 1500);
        box.PrintText("12.5");
        box.Point(3000, 3000, kBlue);
        box.Point(4500, 1500, kGreen);
        box.AddOverlay(block);
        box.AddOverlay(discs);
        discs.SetDiscs({{3000, 3000, kGreen}});
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    // The drawing area as a repaint of the whole widget paints it.
    QImage Shown() {
        return box.grab(box.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The drawing area as the window's backing store holds it once the pending repaints are done;
    // nothing where the store is not at the widget's pixel ratio (see tests/ui/replay_driver.h).
    std::optional<QImage> OnScreen() {
        QCoreApplication::sendPostedEvents();
        const auto& store = *static_cast<const QImage*>(box.backingStore()->paintDevice());
        const double ratio = box.devicePixelRatioF();
        if (store.size() != box.size() * ratio) {
            return std::nullopt;
        }
        const QRect area(box.contentsRect().topLeft() * ratio, box.contentsRect().size() * ratio);
        return store.copy(area).convertToFormat(QImage::Format_RGB32);
    }
    testing::AssertionResult ScreenShowsWhatARepaintPaints() {
        const std::optional<QImage> screen = OnScreen();
        if (!screen || *screen == Shown()) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the screen shows something stale";
    }
    QImage Kept() { return box.Drawing().convertToFormat(QImage::Format_RGB32); }

    PictureBox box;
    BlockOverlay block{{100, 50, 40, 20}, QColor(200, 30, 30)};
    DiscsOverlay discs{3};
};

TEST_F(OverlayTest, HiddenOverlaysLeaveTheDrawingAsItIs) {
    EXPECT_FALSE(block.IsShown());
    EXPECT_EQ(block.Box(), &box);
    EXPECT_TRUE(Shown() == Kept());
    block.SetShown(true);
    discs.SetShown(true);
    ASSERT_FALSE(Shown() == Kept());
    block.SetShown(false);
    discs.SetShown(false);
    EXPECT_TRUE(Shown() == Kept());
    EXPECT_TRUE(ScreenShowsWhatARepaintPaints());
}

TEST_F(OverlayTest, ShownOverlayChangesOnlyThePixelsItCovers) {
    const QImage kept = Kept();
    for (Overlay* overlay : {static_cast<Overlay*>(&block), static_cast<Overlay*>(&discs)}) {
        overlay->SetShown(true);
        EXPECT_TRUE(Kept() == kept) << "the overlay went into the drawing";
        const QRegion differ = test::PixelDifferences(Shown(), kept);
        EXPECT_FALSE(differ.isEmpty());
        EXPECT_TRUE((differ - overlay->Covers(box.Geometry())).isEmpty())
            << "painted outside what it covers";
        EXPECT_TRUE(ScreenShowsWhatARepaintPaints());
        overlay->SetShown(false);
    }
}

// A change repaints what the overlay covered and what it covers now, and nothing else; what the
// screen then shows is what a repaint of the whole paints.
TEST_F(OverlayTest, ChangeRepaintsWhatItCoveredAndCoversNow) {
    block.SetShown(true);
    discs.SetShown(true);
    QCoreApplication::sendPostedEvents();
    const QPoint origin = box.contentsRect().topLeft();
    const struct {
        Overlay& overlay;
        std::function<void()> change;
    } changes[] = {
        {block,
         [this] {
             block.MoveTo({150, 200});
         }},
        {discs,
         [this] {
             discs.SetDiscs({{4500, 1500, kBlue}, {600, 4500, kGreen}});
         }},
        {block,
         [this] {
             block.SetShown(false);
         }},
    };
    for (const auto& c : changes) {
        const QRegion before = c.overlay.Covers(box.Geometry());
        PaintLog log(&box);
        c.change();
        const QRegion now = c.overlay.IsShown() ? c.overlay.Covers(box.Geometry()) : QRegion();
        QCoreApplication::sendPostedEvents();
        const QRegion expected = (before | now).translated(origin);
        EXPECT_TRUE((log.painted - expected).isEmpty()) << "painted more than it covers";
        EXPECT_TRUE((expected - log.painted).isEmpty()) << "left a part unpainted";
        EXPECT_TRUE(ScreenShowsWhatARepaintPaints());
    }
}

// Later overlays are painted over earlier ones; one removed, or destroyed, is painted no more, and
// a box destroyed first leaves its overlays boxless.
TEST_F(OverlayTest, PaintedInTheOrderAddedUntilRemoved) {
    BlockOverlay over({120, 55, 40, 20}, QColor(30, 30, 200));
    box.AddOverlay(over);
    block.SetShown(true);
    over.SetShown(true);
    const QImage both = Shown();
    const double ratio = both.devicePixelRatio();
    const auto at = [ratio](const QImage& image, int x, int y) {
        return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    EXPECT_EQ(at(both, 130, 60), QColor(30, 30, 200));
    EXPECT_EQ(at(both, 110, 60), QColor(200, 30, 30));
    box.RemoveOverlay(over);
    EXPECT_EQ(over.Box(), nullptr);
    EXPECT_EQ(at(Shown(), 130, 60), QColor(200, 30, 30));
    EXPECT_TRUE(ScreenShowsWhatARepaintPaints());

    {
        BlockOverlay gone({0, 0, 10, 10}, QColor(30, 30, 200));
        box.AddOverlay(gone);
        gone.SetShown(true);
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_TRUE(ScreenShowsWhatARepaintPaints()) << "a destroyed overlay stays on the screen";
    block.SetShown(false);
    EXPECT_TRUE(Shown() == Kept());

    auto other = std::make_unique<PictureBox>();
    other->AddOverlay(over);
    EXPECT_EQ(over.Box(), other.get());
    other->AddOverlay(block); // taken from `box`
    EXPECT_EQ(block.Box(), other.get());
    other.reset();
    EXPECT_EQ(over.Box(), nullptr);
    EXPECT_EQ(block.Box(), nullptr);
    over.SetShown(false); // nothing to repaint
}

// The whole drawing with a chosen set of the shown overlays is what the widget paints with only
// those shown; the drawing itself, and the whole drawing, leave every overlay out.
TEST_F(OverlayTest, WholeDrawingWithChosenOverlaysPaintsThoseOverIt) {
    const QImage kept = Kept();
    block.SetShown(true);
    discs.SetShown(true);
    const QImage withBoth = Shown();
    const QImage onlyDiscs = box.WholeDrawingWith({&discs});
    EXPECT_TRUE(box.WholeDrawing() == kept);
    EXPECT_TRUE(box.WholeDrawingWith({}) == kept);
    EXPECT_TRUE(box.WholeDrawingWith({&block, &discs}) == withBoth);
    block.SetShown(false);
    EXPECT_TRUE(onlyDiscs == Shown());
    EXPECT_TRUE(box.WholeDrawingWith({&block}) == kept) << "a hidden overlay is left out";
    EXPECT_TRUE(Kept() == kept);

    // While a first part of the calls is shown, the image is of them all.
    box.ShowFirstCalls(1);
    EXPECT_FALSE(Kept() == kept);
    EXPECT_TRUE(box.WholeDrawingWith({&discs}) == onlyDiscs);
    EXPECT_TRUE(box.WholeDrawing() == kept);
}

// What an overlay covers follows the zoom: after a zoom, a change still repaints where it was.
TEST_F(OverlayTest, CoversFollowTheZoom) {
    discs.SetShown(true);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(test::ZoomUpTo(150), 150);
    box.resize(600, 500);
    QCoreApplication::sendPostedEvents();
    discs.SetDiscs({{4500, 1500, kBlue}});
    EXPECT_TRUE(ScreenShowsWhatARepaintPaints());
    Zoom::Instance().Reset();
}

// A disc of radius 3 at (600, 500) twips, over a blue point there, at a zoom: a disc of 3 zoomed
// pixels in radius about the centre of the pixel (40, 33), that is of the device pixels that pixel
// covers, floor(40 s) to floor(41 s) across and floor(33 s) to floor(34 s) down at s = zoom x
// ratio.
struct DiscZoom : test::NamedRow {
    int percent;
};

class DiscsOverlayTest : public testing::TestWithParam<DiscZoom> {
protected:
    DiscsOverlayTest() {
        EXPECT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
        const Zoom& zoom = Zoom::Instance();
        box = std::make_unique<PictureBox>();
        box->resize(static_cast<int>(400 * zoom.Factor()), static_cast<int>(333 * zoom.Factor()));
        box->AddOverlay(discs);
        discs.SetShown(true);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    }
    ~DiscsOverlayTest() override {
        box.reset();
        Zoom::Instance().Reset();
    }

    DiscsOverlay discs{3};
    std::unique_ptr<PictureBox> box;
};

TEST_P(DiscsOverlayTest, IsADiscOverTheDrawingAndNeverInIt) {
    box->Point(600, 500, kBlue);
    const QImage kept = box->Drawing().copy();
    discs.SetDiscs({{600, 500, kGreen}});
    EXPECT_TRUE(box->Drawing() == kept) << "the disc went into the drawing";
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

    discs.SetDiscs({});
    EXPECT_TRUE(box->grab(box->contentsRect()).toImage().convertToFormat(kept.format()) == kept);
}

INSTANTIATE_TEST_SUITE_P(Zooms, DiscsOverlayTest,
                         testing::Values(DiscZoom{"at100", 100}, DiscZoom{"at150", 150},
                                         DiscZoom{"at300", 300}),
                         test::RowName());

} // namespace
} // namespace quiravel::toolkit
