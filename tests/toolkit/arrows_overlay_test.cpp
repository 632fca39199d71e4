// Arrows laid over a picture box's drawing: placed by the drawing's geometry, painted only where
// they say they cover, and never into the drawing; at 100, 150 and 300 %. Also run at
// QT_SCALE_FACTOR=2.

#include "toolkit/arrows_overlay.h"

#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "support/pixel_differences.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>
#include <memory>

namespace quiravel::toolkit {
namespace {

using test::PixelDifferences;

constexpr Rgb kBlue{0, 0, 225};
const QColor kBlueColour(0, 0, 225);

struct ZoomCase : test::NamedRow {
    int percent;
};

// A shown box of the main form's plot at the zoom, with a frame line drawn, and the arrows added to
// it, shown.
class ArrowsOverlayTest : public testing::TestWithParam<ZoomCase> {
protected:
    ArrowsOverlayTest() {
        EXPECT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
        zoom = Zoom::Instance().Factor();
        box = std::make_unique<PictureBox>();
        box->resize(static_cast<int>(400 * zoom), static_cast<int>(333 * zoom));
        box->Line(600, 500, 600, 4500, kBlack);
        box->AddOverlay(arrows);
        arrows.SetShown(true);
        box->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        kept = box->Drawing().convertToFormat(QImage::Format_RGB32);
    }
    ~ArrowsOverlayTest() override {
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
        const QRegion differ = PixelDifferences(shown, kept);
        EXPECT_FALSE(differ.isEmpty());
        EXPECT_TRUE((differ - overlay.Covers(box->Geometry())).isEmpty())
            << "painted outside what it covers";
        EXPECT_TRUE(box->Drawing().convertToFormat(QImage::Format_RGB32) == kept)
            << "went into the drawing";
    }

    double zoom = 1;
    std::unique_ptr<PictureBox> box;
    ArrowsOverlay arrows;
    QImage kept;
};

// An arrow 40 pixels of the drawing long along x from the centre of pixel (100, 100), its shaft 2
// wide: the device pixels along its middle are its colour up to its tip, none beyond; its head is
// 9 wide near its base. A diagonal one paints only where it covers too; one shorter than half a
// pixel, nothing.
TEST_P(ArrowsOverlayTest, EndInAHeadAtTheirTip) {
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

INSTANTIATE_TEST_SUITE_P(Zooms, ArrowsOverlayTest,
                         testing::Values(ZoomCase{"at100", 100}, ZoomCase{"at150", 150},
                                         ZoomCase{"at300", 300}),
                         test::RowName());

} // namespace
} // namespace quiravel::toolkit
