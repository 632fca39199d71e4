// Full screen on the screens of full_screen_screens.json, side by side: projector (1920 x 1080), hd
// (1280 x 720) and xga (1024 x 768), each at device pixel ratio 1 and, named *_hidpi, at 2. In a
// window a form has a frame of 2 pixels all round.
//
// In full screen a form is drawn at the largest k / 16 at which its client area fits the screen,
// each length twips x k / 16 / 15 rounded by itself, halves away from zero. The main form is
// 10875 x 7965 twips, 45.3125 k x 33.1875 k pixels; the title form 9030 x 7785 twips,
// 37.625 k x 32.4375 k:
//   main on 1920 x 1080:  k = 32, 1450 x 1062; k = 33 would be 1095 high (1095.19).
//   main on 1280 x 720:   k = 21, 952 x 697 (952.03 x 696.94); k = 22, 730 high (730.13).
//   main on 1024 x 768:   k = 22, 997 x 730 (996.88 x 730.13); k = 23, 1042 wide (1042.19).
//   title on 1920 x 1080: k = 33, 1242 x 1070 (1241.63 x 1070.44); k = 34, 1103 high (1102.88).
//   title on 1280 x 720:  k = 22, 828 x 714 (827.75 x 713.63); k = 23, 746 high (746.06).
//   title on 1024 x 768:  k = 23, 865 x 746 (865.38 x 746.06); k = 24, 779 high (778.5).
// The client area starts at ((W - w) / 2, (H - h) / 2) of the screen, rounded down.

#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/forms.h"

#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;
using test::ScreenNamed;
using test::ShowOn;
using toolkit::Form;
using toolkit::Zoom;

// Each test starts at 100 % with no form loaded, and leaves it so.
class FullScreenTest : public testing::Test {
protected:
    FullScreenTest() { EXPECT_EQ(Zoom::Instance().Percent(), 100); }
    ~FullScreenTest() override {
        UnloadForms();
        Zoom::Instance().Reset();
    }

    // F11 on the form's window, and the window system's answer.
    static void PressF11(Form& form) { KeyOn(form, Qt::Key_F11); }
    static void KeyOn(Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }
    // Whether the window covers the screen of that name.
    static bool CoversScreen(const Form& form, const char* screen) {
        return QTest::qWaitFor([&] { return form.geometry() == ScreenNamed(screen)->geometry(); });
    }
    static void ShowActive(Form& form, const char* screen) {
        ShowOn(form, screen);
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// What F11 makes of a form on a screen: its factor, and a control where the factor and the centring
// put it, worked in the table above: Picture1 (4800, 2880, 6000, 5000 twips) of the main form,
// Command1 (840, 6600, 2895, 615 twips) of the title form.
struct Projected : test::NamedRow {
    bool onMain;
    const char* screen;
    double factor;
    const char* control;
    QRect pixels;
};

class FullScreenFactorTest : public FullScreenTest,
                             public testing::WithParamInterface<Projected> {};

TEST_P(FullScreenFactorTest, FormFillsItsScreenAtTheLargestSixteenthThatFits) {
    const Projected& p = GetParam();
    Form& form = p.onMain ? static_cast<Form&>(MainForm()) : TitleForm();
    ShowActive(form, p.screen);
    const QRect windowed = form.geometry();
    PressF11(form);
    EXPECT_TRUE(form.IsFullScreen());
    ASSERT_TRUE(CoversScreen(form, p.screen));
    EXPECT_EQ(form.ZoomFactor(), p.factor);
    EXPECT_EQ(Child<QWidget>(&form, QString::fromLatin1(p.control))->geometry(), p.pixels);
    EXPECT_EQ(Child<QWidget>(&form, QString::fromLatin1(p.control))->font().pointSizeF(),
              7.5 * p.factor);
    EXPECT_EQ(Zoom::Instance().Percent(), 100); // the program's zoom stays
    // Around the client area, the form's background: its corners and its edges' middles.
    const QImage shown = form.grab().toImage();
    const QSize screen = ScreenNamed(p.screen)->geometry().size();
    const bool hidpi = QString::fromLatin1(p.screen).endsWith(QLatin1String("_hidpi"));
    ASSERT_EQ(form.devicePixelRatioF(), hidpi ? 2.0 : 1.0);
    EXPECT_EQ(shown.size(), screen * form.devicePixelRatioF());
    const QColor background = form.palette().color(QPalette::Window);
    for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1),
                                QPoint(0, shown.height() / 2), QPoint(shown.width() - 1, 0)}) {
        EXPECT_EQ(shown.pixelColor(corner), background) << corner.x() << ", " << corner.y();
    }
    // F11 again: back in the window, at 100 %, where it was.
    PressF11(form);
    EXPECT_FALSE(form.IsFullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.geometry() == windowed; }));
    EXPECT_EQ(form.ZoomFactor(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FullScreenFactorTest,
    testing::Values(
        // 640, 384, 800, 666.67, from (235, 9).
        Projected{"main_projector", true, "projector", 2.0, "Picture1", {875, 393, 800, 667}},
        Projected{
            "main_projector_hidpi", true, "projector_hidpi", 2.0, "Picture1", {875, 393, 800, 667}},
        // 420, 252, 525, 437.5, from (164, 11).
        Projected{"main_hd", true, "hd", 1.3125, "Picture1", {584, 263, 525, 438}},
        Projected{"main_hd_hidpi", true, "hd_hidpi", 1.3125, "Picture1", {584, 263, 525, 438}},
        // 440, 264, 550, 458.33, from (13, 19).
        Projected{"main_xga", true, "xga", 1.375, "Picture1", {453, 283, 550, 458}},
        Projected{"main_xga_hidpi", true, "xga_hidpi", 1.375, "Picture1", {453, 283, 550, 458}},
        // 115.5, 907.5, 398.06, 84.56, from (339, 5).
        Projected{"title_projector", false, "projector", 2.0625, "Command1", {455, 913, 398, 85}},
        Projected{"title_projector_hidpi",
                  false,
                  "projector_hidpi",
                  2.0625,
                  "Command1",
                  {455, 913, 398, 85}},
        // 77, 605, 265.38, 56.38, from (226, 3).
        Projected{"title_hd", false, "hd", 1.375, "Command1", {303, 608, 265, 56}},
        Projected{"title_hd_hidpi", false, "hd_hidpi", 1.375, "Command1", {303, 608, 265, 56}},
        // 80.5, 632.5, 277.44, 58.94, from (79, 11).
        Projected{"title_xga", false, "xga", 1.4375, "Command1", {160, 644, 277, 59}},
        Projected{"title_xga_hidpi", false, "xga_hidpi", 1.4375, "Command1", {160, 644, 277, 59}}),
    test::RowName());

} // namespace
} // namespace quiravel::ui
