// The scroll bar at the zooms above 100 %, at the screen's device pixel ratio (this file also runs
// at QT_SCALE_FACTOR=2), and at 100 %. What the bar must be at a zoom comes from the bar at 100 %,
// laid out and drawn by the application's style with no zoom: its parts times the zoom, its look
// magnified.

#include "toolkit/scroll_bar.h"

#include "toolkit/form.h"
#include "toolkit/twips.h"
#include "toolkit/zoom.h"

#include "scroll_bar_parts.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quiravel::toolkit {
namespace {

// The bars of the main form: 1455 x 255 twips, 97 x 17 pixels at 100 %, -100..100, arrow step 5,
// page step 10.
constexpr QRect kBarTwips{0, 0, 1455, 255};

constexpr QStyle::SubControl kParts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                         QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage,
                                         QStyle::SC_ScrollBarSlider,  QStyle::SC_ScrollBarGroove};

constexpr QStyle::SubControl kButtons[] = {QStyle::SC_ScrollBarSubLine,
                                           QStyle::SC_ScrollBarAddLine};

// A plain QScrollBar, drawn by the application's style, set up as HScrollBar sets itself up.
void SetUpAsTheFormsBars(QScrollBar& bar) {
    bar.setRange(-100, 100);
    bar.setSingleStep(5);
    bar.setPageStep(10);
}

using test::ScrollBarPart;

QRectF Times(const QRectF& r, double factor) {
    return {r.topLeft() * factor, r.size() * factor};
}

// The largest difference of one colour channel between two pixels.
int Difference(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))});
}

// The mean colour of the device pixels of `zoomed` whose centres lie in the square of side 1 at
// `corner`, in pixels of the 100 % grab, `scale` device pixels of `zoomed` to each.
QRgb MeanOver(const QImage& zoomed, QPointF scale, QPointF corner) {
    // Device pixel i has its centre in [c, c + 1) when c s - 0.5 <= i < (c + 1) s - 0.5.
    const auto first = [](double edge, double s) {
        return static_cast<int>(std::ceil(edge * s - 0.5));
    };
    const int left = std::max(0, first(corner.x(), scale.x()));
    const int right = std::min(zoomed.width(), first(corner.x() + 1, scale.x()));
    const int top = std::max(0, first(corner.y(), scale.y()));
    const int bottom = std::min(zoomed.height(), first(corner.y() + 1, scale.y()));
    double sum[3] = {0, 0, 0};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const QRgb p = zoomed.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
        }
    }
    const double count = std::max(1, (right - left) * (bottom - top));
    return qRgb(static_cast<int>(std::lround(sum[0] / count)),
                static_cast<int>(std::lround(sum[1] / count)),
                static_cast<int>(std::lround(sum[2] / count)));
}

// How far the grab of the zoomed bar is from the grab at 100 % magnified: the mean, over the
// device pixels of the 100 % grab, of the difference to the zoomed grab's mean colour over the
// pixel's magnified footprint. At a pixel ratio of 1 Qt puts a one-pixel line on the pixel right of
// and below its coordinate, and a magnified line (as on a screen of a higher ratio) centred on it:
// half a 100 % pixel up or left of its magnified place. So the footprint is also tried moved by
// that half pixel, and the closest counts.
double Distance(const QImage& zoomed, const QImage& hundred) {
    const QPointF scale(static_cast<double>(zoomed.width()) / hundred.width(),
                        static_cast<double>(zoomed.height()) / hundred.height());
    double sum = 0;
    for (int y = 0; y < hundred.height(); ++y) {
        for (int x = 0; x < hundred.width(); ++x) {
            int closest = 255;
            for (const QPointF shift :
                 {QPointF(0, 0), QPointF(-0.5, 0), QPointF(0, -0.5), QPointF(-0.5, -0.5)}) {
                const QRgb seen = MeanOver(zoomed, scale, QPointF(x, y) + shift);
                closest = std::min(closest, Difference(seen, hundred.pixel(x, y)));
            }
            sum += closest;
        }
    }
    return sum / (hundred.width() * hundred.height());
}

// The bounding box of the dark pixels (an arrow's glyph) of a grab inside `area`, in device
// pixels.
QRect Ink(const QImage& grab, const QRect& area) {
    QRect ink;
    for (int y = std::max(0, area.top()); y <= std::min(grab.height() - 1, area.bottom()); ++y) {
        for (int x = std::max(0, area.left()); x <= std::min(grab.width() - 1, area.right()); ++x) {
            if (qGray(grab.pixel(x, y)) < 160) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Each test starts with the zoom at GetParam() percent and the bar at its size there, with the
// bar's layout and grabs at 100 % taken before: unfocused, focused by the keyboard, and focused
// with the mouse held on its right arrow. It leaves the zoom at 100 %.
class ScrollBarZoomTest : public testing::TestWithParam<int> {
protected:
    ScrollBarZoomTest() {
        window.resize(400, 120);
        start.setGeometry(0, 0, 80, 19);
        bar.setGeometry(QRect(QPoint(0, 30), TwipsRect(kBarTwips, 1.0).size()));
        SetUpAsTheFormsBars(plain);
        plain.setGeometry(QRect(QPoint(300, 0), bar.size()));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        start.setFocus();
        TakeHundredLayout();
        hundred = Shown();
        Tab();
        EXPECT_TRUE(bar.hasFocus());
        hundredFocused = Shown();
        HoldRightArrow(true);
        hundredHeld = Shown();
        HoldRightArrow(false);
        Tab();
        EXPECT_FALSE(bar.hasFocus());

        EXPECT_EQ(test::ZoomUpTo(GetParam()), GetParam());
        const Zoom& zoom = Zoom::Instance();
        bar.resize(TwipsRect(kBarTwips, zoom.Factor()).size());
    }
    ~ScrollBarZoomTest() override { Zoom::Instance().Reset(); }

    // The layout of the bar at 100 %, as the plain bar has it.
    void TakeHundredLayout() {
        for (const QStyle::SubControl part : kParts) {
            hundredLayout[part] = ScrollBarPart(plain, part);
        }
    }

    // The mouse pressed on the bar's right arrow, or released there and the value back at 0.
    void HoldRightArrow(bool down) {
        const QPoint arrow = ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center();
        if (down) {
            QTest::mousePress(&bar, Qt::LeftButton, {}, arrow);
        } else {
            QTest::mouseRelease(&bar, Qt::LeftButton, {}, arrow);
            bar.setValue(0);
        }
    }

    static double ZoomFactor() { return Zoom::Instance().Factor(); }
    QImage Shown() { return bar.grab().toImage(); }
    static void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // The middle of a part at 100 %, where it stands at the zoom.
    QPoint Zoomed(QStyle::SubControl part) const {
        return Times(QRectF(hundredLayout.at(part)), ZoomFactor()).center().toPoint();
    }

    QWidget window;
    QLineEdit start{&window};
    HScrollBar bar{-100, 100, 5, 10, &window};
    QScrollBar plain{Qt::Horizontal, &window};
    std::map<QStyle::SubControl, QRect> hundredLayout;
    QImage hundred, hundredFocused, hundredHeld;
};

TEST_P(ScrollBarZoomTest, PartsStandWhereTheyAreAt100TimesTheZoom) {
    const double zoom = ZoomFactor();
    for (const QStyle::SubControl part : kParts) {
        SCOPED_TRACE(part);
        const QRect zoomed = ScrollBarPart(bar, part);
        const QRectF expected = Times(QRectF(hundredLayout.at(part)), zoom);
        // The bar is each side of the 100 % bar times the zoom, rounded: within a pixel of it.
        EXPECT_LE(std::abs(zoomed.x() - expected.left()), 1);
        EXPECT_LE(std::abs(zoomed.y() - expected.top()), 1);
        EXPECT_LE(std::abs(zoomed.x() + zoomed.width() - expected.right()), 1);
        EXPECT_LE(std::abs(zoomed.y() + zoomed.height() - expected.bottom()), 1);
    }
    // Side by side, without a gap, from one end of the bar to the other.
    EXPECT_EQ(ScrollBarPart(bar, QStyle::SC_ScrollBarSubLine).left(), 0);
    EXPECT_EQ(ScrollBarPart(bar, QStyle::SC_ScrollBarSubLine).right() + 1,
              ScrollBarPart(bar, QStyle::SC_ScrollBarSubPage).left());
    EXPECT_EQ(ScrollBarPart(bar, QStyle::SC_ScrollBarSubPage).right() + 1,
              ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).left());
    EXPECT_EQ(ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).right() + 1,
              ScrollBarPart(bar, QStyle::SC_ScrollBarAddPage).left());
    EXPECT_EQ(ScrollBarPart(bar, QStyle::SC_ScrollBarAddPage).right() + 1,
              ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).left());
    EXPECT_EQ(ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).right(), bar.width() - 1);
    EXPECT_EQ(ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).height(), bar.height());
    // The metrics that size the arrows and the thumb.
    const int extent = plain.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int sliderMin = plain.style()->pixelMetric(QStyle::PM_ScrollBarSliderMin);
    EXPECT_EQ(bar.style()->pixelMetric(QStyle::PM_ScrollBarExtent), std::lround(extent * zoom));
    EXPECT_EQ(bar.style()->pixelMetric(QStyle::PM_ScrollBarSliderMin),
              std::lround(sliderMin * zoom));
    EXPECT_LE(std::abs(ScrollBarPart(bar, QStyle::SC_ScrollBarAddLine).width() - extent * zoom), 1);
    EXPECT_LE(std::abs(ScrollBarPart(bar, QStyle::SC_ScrollBarSubLine).width() - extent * zoom), 1);
}

// A click on each part at its 100 % place times the zoom, from 0, and the value it leaves.
TEST_P(ScrollBarZoomTest, ArrowClicksMoveBySmallChangeAndTrackClicksByLargeChange) {
    const std::pair<QStyle::SubControl, int> clicks[] = {{QStyle::SC_ScrollBarAddLine, 5},
                                                         {QStyle::SC_ScrollBarSubLine, -5},
                                                         {QStyle::SC_ScrollBarAddPage, 10},
                                                         {QStyle::SC_ScrollBarSubPage, -10}};
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        bar.setLayoutDirection(direction);
        plain.setLayoutDirection(direction);
        TakeHundredLayout();
        for (const auto& [part, value] : clicks) {
            SCOPED_TRACE(testing::Message()
                         << part << (direction == Qt::RightToLeft ? ", mirrored" : ""));
            bar.setValue(0);
            QSignalSpy changes(&bar, &QScrollBar::valueChanged);
            QTest::mouseClick(&bar, Qt::LeftButton, {}, Zoomed(part));
            EXPECT_EQ(bar.value(), value);
            EXPECT_EQ(changes.count(), 1);
        }
    }
}

// The thumb, grabbed in its middle at 0, dragged by a distance along the track as drawn: to its
// ends, beyond them, and a quarter of the way from the middle to the right end.
TEST_P(ScrollBarZoomTest, DraggedThumbFollowsTheTrackAsDrawnAndChangesTheValueOnRelease) {
    const QPoint thumb = Zoomed(QStyle::SC_ScrollBarSlider);
    const QRect track = ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const QRect slider = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const int toRightEnd = track.x() + track.width() - (slider.x() + slider.width());
    const int toLeftEnd = track.x() - slider.x();
    // The values a pixel of the track stands for: 200 over the thumb's way.
    const int valuesPerPixel = 200 / (toRightEnd - toLeftEnd) + 1;
    struct Drag {
        int by;
        int value;
        int within;
    };
    for (const Drag& drag :
         {Drag{toRightEnd, 100, 0}, Drag{toRightEnd + 40, 100, 0}, Drag{toLeftEnd, -100, 0},
          Drag{toLeftEnd - 40, -100, 0}, Drag{toRightEnd / 4, 25, valuesPerPixel}}) {
        SCOPED_TRACE(drag.by);
        bar.setValue(0);
        QSignalSpy changes(&bar, &QScrollBar::valueChanged);
        QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
        ASSERT_TRUE(bar.isSliderDown());
        const QPoint to = thumb + QPoint(drag.by, 0);
        QTest::mouseMove(&bar, to);
        EXPECT_LE(std::abs(bar.sliderPosition() - drag.value), drag.within);
        EXPECT_EQ(changes.count(), 0);
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, to);
        EXPECT_LE(std::abs(bar.value() - drag.value), drag.within);
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST_P(ScrollBarZoomTest, LooksLikeTheBarAt100Magnified) {
    const QImage zoomed = Shown();
    EXPECT_EQ(zoomed.size(), bar.size() * zoomed.devicePixelRatio());
    EXPECT_LE(Distance(zoomed, hundred), 3.0);
    // The mouse held on the right arrow: the button drawn pressed, its middle too.
    Tab();
    HoldRightArrow(true);
    EXPECT_LE(Distance(Shown(), hundredHeld), 3.0);
    HoldRightArrow(false);
    // The bar of the application's style at the zoomed size (arrows, thumb and lines at their
    // 100 % sizes) is farther: the comparison tells them apart.
    plain.resize(bar.size());
    EXPECT_GT(Distance(plain.grab().toImage(), hundred), 4.0);
}

TEST_P(ScrollBarZoomTest, FillsItsRectangleExactly) {
    QImage drawn(bar.size() * bar.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(bar.devicePixelRatioF());
    drawn.fill(Qt::magenta);
    bar.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags()); // no background
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            ASSERT_NE(drawn.pixel(x, y), QColor(Qt::magenta).rgb()) << x << ", " << y;
        }
    }
}

// Each arrow's glyph stands where the glyph at 100 % does, magnified, to a pixel at 100 %, and is
// drawn at the zoomed size. The glyph at 100 % enlarged would show it: the edges of an antialiased
// glyph are a pixel wide in each row (two in a row, one on each side), those of an enlarged one as
// wide as the enlargement.
TEST_P(ScrollBarZoomTest, ArrowsAreDrawnAtTheZoomedSize) {
    const QImage zoomed = Shown();
    const double ratio = zoomed.devicePixelRatio();
    const double scale = ZoomFactor();
    for (const QStyle::SubControl button : kButtons) {
        SCOPED_TRACE(button);
        const QRectF area = Times(QRectF(hundredLayout.at(button)), ratio);
        const QRect atHundred = Ink(hundred, area.toAlignedRect());
        const QRect ink = Ink(zoomed, Times(area, scale).toAlignedRect());
        ASSERT_FALSE(atHundred.isEmpty());
        ASSERT_FALSE(ink.isEmpty());
        const QRectF expected = Times(QRectF(atHundred), scale);
        const double pixel = scale * ratio; // device pixels of a pixel at 100 %
        EXPECT_LE(std::abs(ink.left() - expected.left()), pixel);
        EXPECT_LE(std::abs(ink.top() - expected.top()), pixel);
        EXPECT_LE(std::abs(ink.x() + ink.width() - expected.right()), pixel);
        EXPECT_LE(std::abs(ink.y() + ink.height() - expected.bottom()), pixel);
        // The pixels between the fill and the ink, in the glyph's rows and a little beside it.
        int edge = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = std::max(0, ink.left() - 3);
                 x <= std::min(zoomed.width() - 1, ink.right() + 3); ++x) {
                const int gray = qGray(zoomed.pixel(x, y));
                edge += gray > 110 && gray < 215 ? 1 : 0;
            }
        }
        EXPECT_LE(edge, 2.5 * ink.height());
    }
}

TEST_P(ScrollBarZoomTest, FocusedByTheKeyboardShowsItMagnifiedAndLooksAsBeforeWhenLeft) {
    const QImage unfocused = Shown();
    Tab();
    ASSERT_TRUE(bar.hasFocus());
    const QImage focused = Shown();
    EXPECT_NE(focused, unfocused);
    EXPECT_LE(Distance(focused, hundredFocused), 3.0);
    Tab();
    ASSERT_FALSE(bar.hasFocus());
    EXPECT_EQ(Shown(), unfocused);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ScrollBarZoomTest, testing::Values(125, 150, 200, 250, 300),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param);
                         });

// --- The thumb against its track ---------------------------------------------------------------

// The relative luminance of an sRGB colour, as WCAG defines it.
double Luminance(QRgb p) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

// WCAG's contrast ratio of two colours, 1 to 21.
double Contrast(QRgb p, QRgb q) {
    const double lp = Luminance(p);
    const double lq = Luminance(q);
    return (std::max(lp, lq) + 0.05) / (std::min(lp, lq) + 0.05);
}

// The smallest contrast, over the rows of the thumb, between each of the device pixels of the two
// pixels at either end of the thumb's rectangle and the track's pixel just beyond that end, in a
// grab of `bar`: an edge of 2 pixels or more that stands out, or a fill. An end that meets an arrow
// button has no track beyond it.
double ThumbContrast(const QScrollBar& bar, const QImage& grab) {
    const double ratio = grab.devicePixelRatio();
    const QRect thumb = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    EXPECT_FALSE(thumb.isEmpty());
    const int left = static_cast<int>(std::lround(thumb.left() * ratio));
    const int right = static_cast<int>(std::lround((thumb.right() + 1) * ratio)) - 1;
    const int top = static_cast<int>(std::lround(thumb.top() * ratio));
    const int bottom = static_cast<int>(std::lround((thumb.bottom() + 1) * ratio)) - 1;
    const int edge = static_cast<int>(std::lround(2 * ratio));
    std::vector<std::pair<int, int>> pairs; // (thumb's column, the track's beside it)
    for (int inward = 0; inward < edge; ++inward) {
        if (thumb.left() > groove.left()) {
            pairs.emplace_back(left + inward, left - 1);
        }
        if (thumb.right() < groove.right()) {
            pairs.emplace_back(right - inward, right + 1);
        }
    }
    EXPECT_FALSE(pairs.empty());
    double least = 21;
    for (int y = top; y <= bottom; ++y) {
        for (const auto& [inside, beside] : pairs) {
            least = std::min(least, Contrast(grab.pixel(inside, y), grab.pixel(beside, y)));
        }
    }
    return least;
}

// The bar drawn as it paints itself onto a device of pixel ratio `ratio`, whatever the screen's.
QImage Rendered(QScrollBar& bar, qreal ratio) {
    QImage image(bar.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    bar.render(&image);
    return image;
}

// The least of ThumbContrast at pixel ratios 1 and 2.
double ThumbContrastAtRatios(QScrollBar& bar) {
    return std::min(ThumbContrast(bar, Rendered(bar, 1)), ThumbContrast(bar, Rendered(bar, 2)));
}

// At every zoom step, from 100 %, and at pixel ratios 1 and 2, the thumb at either end, beside an
// arrow and between, at rest, focused and with the mouse over it or holding it: it stands out from
// the track beside it by 3:1 or more, the least WCAG asks of a control's parts.
class ThumbContrastTest : public testing::TestWithParam<int> {
protected:
    ThumbContrastTest() {
        window.resize(400, 120);
        start.setGeometry(0, 0, 80, 19);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(test::ZoomUpTo(GetParam()), GetParam());
        bar.setGeometry(QRect(QPoint(0, 30), TwipsRect(kBarTwips, ZoomFactor()).size()));
    }
    ~ThumbContrastTest() override { Zoom::Instance().Reset(); }
    static double ZoomFactor() { return Zoom::Instance().Factor(); }

    QWidget window;
    QLineEdit start{&window};
    HScrollBar bar{-100, 100, 5, 10, &window};
};

TEST_P(ThumbContrastTest, ThumbStandsOutFromTheTrackByThreeToOne) {
    for (const int value : {-100, -95, 0, 37, 95, 100}) {
        SCOPED_TRACE(value);
        bar.setValue(value);
        EXPECT_GE(ThumbContrastAtRatios(bar), 3.0) << "at rest";
        const QPoint thumb = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mouseMove(&bar, thumb);
        EXPECT_GE(ThumbContrastAtRatios(bar), 3.0) << "hovered";
        QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
        EXPECT_GE(ThumbContrastAtRatios(bar), 3.0) << "held";
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(&window, QPoint(390, 110));
    }
    bar.setFocus(Qt::TabFocusReason);
    EXPECT_GE(ThumbContrastAtRatios(bar), 3.0) << "focused";
}

INSTANTIATE_TEST_SUITE_P(Zooms, ThumbContrastTest,
                         testing::ValuesIn(Zoom::kStepPercents.begin(), Zoom::kStepPercents.end()),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param);
                         });

// In full screen, at the factors in sixteenths that forms of these widths take on the screen: the
// thumb stands out from its track alike.
TEST(ThumbContrastFullScreen, ThumbStandsOutFromTheTrackByThreeToOne) {
    std::vector<double> factors;
    for (const int widthTwips : {9000, 8500, 8100, 5500, 5400, 4000}) {
        SCOPED_TRACE(widthTwips);
        Form form(QStringLiteral("form"), widthTwips, 600);
        auto* bar = new HScrollBar(-100, 100, 5, 10, &form);
        form.Place(bar, kBarTwips);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.SetFullScreen(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.IsFullScreen(); }));
        factors.push_back(form.ZoomFactor());
        for (const int value : {-95, 0, 37}) {
            bar->setValue(value);
            EXPECT_GE(ThumbContrastAtRatios(*bar), 3.0)
                << "factor " << form.ZoomFactor() << ", value " << value;
        }
        form.SetFullScreen(false);
    }
    // Factors of whole sixteenths, not all of them zoom steps.
    EXPECT_TRUE(std::any_of(factors.begin(), factors.end(), [](double factor) {
        return std::find(Zoom::kStepPercents.begin(), Zoom::kStepPercents.end(),
                         std::lround(factor * 100)) == Zoom::kStepPercents.end();
    }));
}

// A bar at a value, with the mouse held on a part of it or on none.
QImage Drawn(QScrollBar& bar, int value, QStyle::SubControl held) {
    bar.setValue(value);
    if (held == QStyle::SC_None) {
        return bar.grab().toImage();
    }
    const QPoint at = ScrollBarPart(bar, held).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, at);
    const QImage drawn = bar.grab().toImage();
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, at);
    return drawn;
}

// A grab of `bar` with its thumb blotted out: the thumb's rectangle and two pixels each side, where
// the application's style draws its outline of the thumb.
QImage WithoutThumb(const QScrollBar& bar, QImage grab) {
    const QRect thumb = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).adjusted(-2, 0, 2, 0);
    QPainter painter(&grab);
    painter.fillRect(thumb, Qt::magenta);
    return grab;
}

// At 100 % the bar is drawn by the application's style as if it had no style of its own, in each
// state, but for its thumb (ThumbContrastTest); and the same before a zoom and after it.
TEST(ScrollBarAt100Test, LooksAsTheApplicationStyleDrawsItBeforeAndAfterAZoom) {
    QWidget window;
    HScrollBar bar(-100, 100, 5, 10, &window);
    QScrollBar plain(Qt::Horizontal, &window);
    SetUpAsTheFormsBars(plain);
    window.resize(200, 80);
    bar.setGeometry(10, 10, 97, 17);
    plain.setGeometry(10, 40, 97, 17);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, QPoint(150, 70)); // over neither bar
    const std::pair<int, QStyle::SubControl> states[] = {{-100, QStyle::SC_None},
                                                         {0, QStyle::SC_None},
                                                         {37, QStyle::SC_None},
                                                         {100, QStyle::SC_None},
                                                         {0, QStyle::SC_ScrollBarAddLine},
                                                         {0, QStyle::SC_ScrollBarSubLine},
                                                         {0, QStyle::SC_ScrollBarSlider}};
    std::vector<QImage> before;
    for (const auto& [value, held] : states) {
        before.push_back(Drawn(bar, value, held));
        EXPECT_TRUE(WithoutThumb(bar, before.back()) ==
                    WithoutThumb(plain, Drawn(plain, value, held)))
            << value << ", held " << held;
    }
    Zoom& zoom = Zoom::Instance();
    while (zoom.CanZoomIn()) {
        zoom.ZoomIn();
        bar.grab(); // drawn at each zoom
    }
    zoom.Reset();
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& [value, held] = states[i];
        EXPECT_TRUE(Drawn(bar, value, held) == before[i]) << value << ", held " << held;
    }
}

} // namespace
} // namespace quiravel::toolkit
