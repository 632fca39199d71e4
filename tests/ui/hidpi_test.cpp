// Run on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2): the forms keep their layout in
// device-independent pixels and the plot is drawn at the device's resolution.

#include "ui/forms/form1.h"
#include "ui/forms/form2.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <initializer_list>
#include <memory>
#include <ostream>

namespace quiravel::ui {
namespace {

using test::Child;

void ShowOnTheScaledScreen(toolkit::Form& form) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.windowHandle()->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
}

struct Placement {
    bool main; // Form1, else Form2
    const char* name;
    QRect pixels; // twips / 15, as on a screen of ratio 1
};

std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << (p.main ? "Form1." : "Form2.") << p.name;
}

class ScaledLayoutTest : public testing::TestWithParam<Placement> {};

TEST_P(ScaledLayoutTest, ControlKeepsItsDeviceIndependentGeometry) {
    const std::unique_ptr<toolkit::Form> form =
        GetParam().main ? std::unique_ptr<toolkit::Form>(std::make_unique<Form1>())
                        : std::make_unique<Form2>();
    ShowOnTheScaledScreen(*form);
    if (HasFatalFailure()) {
        return;
    }
    const QWidget* control = Child<QWidget>(form.get(), QString::fromLatin1(GetParam().name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Controls, ScaledLayoutTest,
                         testing::Values(Placement{true, "HScroll1", {152, 24, 97, 17}},
                                         Placement{true, "Text2", {472, 24, 97, 19}},
                                         Placement{true, "Label9", {8, 208, 121, 17}},
                                         Placement{true, "Text19", {240, 304, 73, 19}},
                                         Placement{true, "Picture1", {320, 192, 400, 333}},
                                         Placement{true, "Command4", {600, 96, 105, 25}},
                                         Placement{false, "Image1", {208, 16, 162, 142}},
                                         Placement{false, "Label2", {112, 184, 361, 97}},
                                         Placement{false, "Command2", {344, 440, 193, 41}}),
                         [](const testing::TestParamInfo<Placement>& info) {
                             return std::string(info.param.main ? "Form1_" : "Form2_") +
                                    info.param.name;
                         });

// The 800 x 800 screen is 400 x 400 device-independent pixels at ratio 2: neither window fits,
// and each starts at the screen's top-left corner, title bar and close box in reach.
TEST(ScaledFormsTest, KeepTheirClientSizeFillTwiceThePixelsAndStayInReach) {
    Form1 main;
    Form2 title;
    for (toolkit::Form* form : std::initializer_list<toolkit::Form*>{&main, &title}) {
        ShowOnTheScaledScreen(*form);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(0, 0))
            << form->objectName().toStdString();
    }
    EXPECT_EQ(main.size(), QSize(725, 531));
    EXPECT_EQ(title.size(), QSize(602, 519));
    const QImage shown = main.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(1450, 1062));
}

// "Aceptar" on a main form with projectile 1 dropped at x = 100 from time 0 and projectile 2 thrown
// level at speed 100 from (0, -100) at time 49, final time 50.
//
// Extents: x from 0 to 100 (projectile 2 ends at 0 + 100 * 1); y from -4.9 * 50 * 50 = -12250
// (projectile 1 at the end) to 0 (its start). So sx = 600 + 48 x and sy = 500 - 4000 y / 12250
// twips, and a logical pixel is twips / 15. The vertical axis stands on the left edge (x min is
// 0): column 40; the horizontal one on y = 0, which is the top: row 33, with its ticks up from
// 440 to 500 twips, rows 29 to 33, at columns 40, 104, 168, 232, 296, 360.
//
// Projectile 1 falls along sx = 5400: column 360, a dense line of blue points. Projectile 2 flies
// for one second, 97 of the 4801 steps: at step k (from 0) it is at x = 100 k / 96, sx = 600 +
// 50 k, and y between -100 and -104.9, sy between 532.7 and 534.3: row 35. Its points are 50
// twips apart, so each stands alone: columns 40, 43, 46, 50, ...
class ScaledPlotTest : public testing::Test {
protected:
    ScaledPlotTest() {
        ShowOnTheScaledScreen(form);
        const auto set = [this](int bar, int value) {
            Child<QScrollBar>(&form, QStringLiteral("HScroll%1").arg(bar))->setValue(value);
        };
        set(3, 100);  // projectile 1: x0
        set(2, 49);   // projectile 2: launch time
        set(6, -100); // projectile 2: y0
        set(10, 100); // projectile 2: speed
        set(11, 50);  // final time
        QTest::mouseClick(Child<QPushButton>(&form, QStringLiteral("Command1")), Qt::LeftButton);
        shown = Child<QWidget>(&form, QStringLiteral("Picture1"))->grab().toImage();
    }

    // Device pixel (x, y) of the drawing area, which starts inside the one-pixel border.
    QColor At(int x, int y) const { return shown.pixelColor(x + 2, y + 2); }

    // Every device pixel of the rectangle has the colour.
    ::testing::AssertionResult All(int left, int top, int width, int height,
                                   const QColor& colour) const {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (At(x, y) != colour) {
                    return ::testing::AssertionFailure() << "device pixel " << x << ", " << y
                                                         << " is " << At(x, y).name().toStdString()
                                                         << ", not " << colour.name().toStdString();
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    Form1 form;
    QImage shown;
    const QColor background = form.palette().color(QPalette::Base);
    const QColor black{0, 0, 0};
    const QColor blue{0, 0, 225};
    const QColor green{0, 225, 0};
};

TEST_F(ScaledPlotTest, GrabIsAtTheDevicePixelRatio) {
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(shown.size(), QSize(800, 666));
}

TEST_F(ScaledPlotTest, LinesAreOneLogicalPixelWide) {
    // Horizontal axis, row 33, between two ticks: device rows 66 and 67.
    EXPECT_TRUE(All(160, 66, 40, 2, black));
    EXPECT_TRUE(All(160, 65, 40, 1, background));
    EXPECT_TRUE(All(160, 68, 40, 1, background));
    // Vertical axis, column 40, between two ticks: device columns 80 and 81.
    EXPECT_TRUE(All(80, 240, 2, 20, black));
    EXPECT_TRUE(All(79, 240, 1, 20, background));
    EXPECT_TRUE(All(82, 240, 1, 20, background));
    // The tick at column 168 (2520 twips), rows 29 to 32 above the axis: device columns 336, 337.
    EXPECT_TRUE(All(336, 58, 2, 8, black));
    EXPECT_TRUE(All(335, 58, 1, 8, background));
    EXPECT_TRUE(All(338, 58, 1, 8, background));
    EXPECT_TRUE(All(336, 57, 2, 1, background));
    // Projectile 1's chain of points, column 360: device columns 720 and 721.
    EXPECT_TRUE(All(720, 200, 2, 400, blue));
    EXPECT_TRUE(All(719, 200, 1, 400, background));
    EXPECT_TRUE(All(722, 200, 1, 400, background));
}

TEST_F(ScaledPlotTest, PointIsOneLogicalPixel) {
    // Projectile 2's second point, (650, 532.7) twips: pixel (43, 35), device pixels 86-87 by
    // 70-71, with background all round it.
    EXPECT_TRUE(All(86, 70, 2, 2, green));
    EXPECT_TRUE(All(84, 68, 6, 2, background));
    EXPECT_TRUE(All(84, 72, 6, 2, background));
    EXPECT_TRUE(All(84, 70, 2, 2, background));
    EXPECT_TRUE(All(88, 70, 2, 2, background));
    // Its third, at 700 twips: pixel 46.
    EXPECT_TRUE(All(92, 70, 2, 2, green));
}

TEST_F(ScaledPlotTest, LabelsAreRenderedAtDeviceResolution) {
    // The vertical axis's labels stand left of its ticks (columns 0 to 36). A text drawn at one
    // pixel per logical pixel and enlarged would fill every 2 x 2 block with one colour.
    int inked = 0;
    int blocksWithDetail = 0;
    for (int y = 0; y < 2 * 331; y += 2) {
        for (int x = 0; x < 2 * 37; x += 2) {
            const QRgb corner = shown.pixel(x + 2, y + 2);
            inked += At(x, y) != background;
            blocksWithDetail += shown.pixel(x + 3, y + 2) != corner ||
                                shown.pixel(x + 2, y + 3) != corner ||
                                shown.pixel(x + 3, y + 3) != corner;
        }
    }
    EXPECT_GT(inked, 50);
    EXPECT_GT(blocksWithDetail, 50);
}

} // namespace
} // namespace quiravel::ui
