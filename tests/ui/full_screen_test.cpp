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

#include "ui/aids/keyboard_probe.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/forms/forms.h"

#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "replay_driver.h"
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
        return QTest::qWaitFor([&] { return form.geometry() == ScreenNamed(screen)->geometry(); },
                               test::kPatienceMs);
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.geometry() == windowed; }, test::kPatienceMs));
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

// "Ampliar", "Reducir", "Tamaño original" and "Pantalla completa" of a form.
QList<QAction*> ZoomActionsOf(const Form& form) {
    return {Child<QAction>(&form, QStringLiteral("ZoomIn")),
            Child<QAction>(&form, QStringLiteral("ZoomOut")),
            Child<QAction>(&form, QStringLiteral("ZoomReset")),
            Child<QAction>(&form, QStringLiteral("FullScreen"))};
}

// Zoom steps in full screen, from the top the screen allows, with the zoom's keys: the program's
// steps below the top, then the top; the program's zoom stays at 100 %. The main form's Picture1
// at 1.25 on hd: 400, 240, 500, 416.67 from (187, 28); at 1 from (277, 94). On the projector at
// 1.75: 560, 336, 700, 583.33 from (325, 75); at 1.5: 480, 288, 600, 500 from (416, 141).
enum class Key { In, Out, Reset, KeypadOut, KeypadInsert };

struct FullScreenPath : test::NamedRow {
    const char* screen;
    std::vector<Key> path;
    double factor;
    QRect picture;
    bool canZoomIn, canZoomOut;
};

class FullScreenStepTest : public FullScreenTest,
                           public testing::WithParamInterface<FullScreenPath> {};

TEST_P(FullScreenStepTest, StepsAmongTheProgramsStepsBelowItsTop) {
    const FullScreenPath& p = GetParam();
    Form1& form = MainForm();
    ShowActive(form, p.screen);
    PressF11(form);
    ASSERT_TRUE(CoversScreen(form, p.screen));
    for (const Key key : p.path) {
        switch (key) {
        case Key::In:
            KeyOn(form, Qt::Key_Plus, Qt::ControlModifier);
            break;
        case Key::Out:
            KeyOn(form, Qt::Key_Minus, Qt::ControlModifier);
            break;
        case Key::Reset:
            KeyOn(form, Qt::Key_0, Qt::ControlModifier);
            break;
        case Key::KeypadOut:
            KeyOn(form, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
            break;
        case Key::KeypadInsert:
            KeyOn(form, Qt::Key_Insert, Qt::ControlModifier | Qt::KeypadModifier);
            break;
        }
    }
    EXPECT_EQ(form.ZoomFactor(), p.factor);
    EXPECT_EQ(Child<QWidget>(&form, QStringLiteral("Picture1"))->geometry(), p.picture);
    EXPECT_EQ(Zoom::Instance().Percent(), 100);
    EXPECT_TRUE(form.IsFullScreen());
    const QList<QAction*> actions = ZoomActionsOf(form);
    EXPECT_EQ(actions[0]->isEnabled(), p.canZoomIn) << "Ampliar";
    EXPECT_EQ(actions[1]->isEnabled(), p.canZoomOut) << "Reducir";
    EXPECT_EQ(actions[2]->isEnabled(), p.canZoomOut) << "Tamaño original";
    EXPECT_TRUE(actions[3]->isChecked()) << "Pantalla completa";
}

using K = Key;

INSTANTIATE_TEST_SUITE_P(
    Paths, FullScreenStepTest,
    testing::Values(
        FullScreenPath{"at_the_top", "hd", {}, 1.3125, {584, 263, 525, 438}, false, true},
        FullScreenPath{"in_at_the_top", "hd", {K::In}, 1.3125, {584, 263, 525, 438}, false, true},
        FullScreenPath{"out", "hd", {K::Out}, 1.25, {587, 268, 500, 417}, true, true},
        FullScreenPath{"out_twice", "hd", {K::Out, K::Out}, 1.0, {597, 286, 400, 333}, true, false},
        FullScreenPath{"out_past_the_bottom",
                       "hd",
                       {K::Out, K::Out, K::Out},
                       1.0,
                       {597, 286, 400, 333},
                       true,
                       false},
        FullScreenPath{
            "down_and_up", "hd", {K::Out, K::Out, K::In}, 1.25, {587, 268, 500, 417}, true, true},
        FullScreenPath{
            "back_to_the_top", "hd", {K::Out, K::In}, 1.3125, {584, 263, 525, 438}, false, true},
        FullScreenPath{"reset", "hd", {K::Reset}, 1.0, {597, 286, 400, 333}, true, false},
        FullScreenPath{
            "keypad_insert", "hd", {K::KeypadInsert}, 1.0, {597, 286, 400, 333}, true, false},
        FullScreenPath{
            "projector_out", "projector", {K::Out}, 1.75, {885, 411, 700, 583}, true, true},
        FullScreenPath{"projector_keypad_out_twice",
                       "projector",
                       {K::KeypadOut, K::KeypadOut},
                       1.5,
                       {896, 429, 600, 500},
                       true,
                       true}),
    test::RowName());

// Ways out of full screen, from a window at a zoom and a place: each gives the window back its
// zoom, size and place, and its factor to the program's zoom.
enum class Leave { F11, EscOnATextBox, EscOnThePlot, Menu, WindowSystem };

struct Leaving : test::NamedRow {
    Leave way;
    int percent; // the program's zoom
    bool moved;  // by the user before full screen
};

class LeavingTest : public FullScreenTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, GivesTheWindowBackItsZoomSizeAndPlace) {
    const Leaving& p = GetParam();
    Form1& form = MainForm();
    ShowActive(form, "projector");
    ASSERT_EQ(test::ZoomUpTo(p.percent), p.percent);
    if (p.moved) {
        form.move(form.pos() + QPoint(-120, 50));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.pos().y() > 0; }, test::kPatienceMs));
    }
    const QRect windowed = form.geometry();
    const double factor = form.ZoomFactor();
    PressF11(form);
    ASSERT_TRUE(CoversScreen(form, "projector"));
    auto* plot = Child<toolkit::PictureBox>(&form, QStringLiteral("Picture1"));
    switch (p.way) {
    case Leave::F11:
        PressF11(form);
        break;
    case Leave::EscOnATextBox:
        Child<QLineEdit>(&form, QStringLiteral("Text3"))->setFocus();
        KeyOn(form, Qt::Key_Escape);
        break;
    case Leave::EscOnThePlot:
        plot->setFocus();
        KeyOn(form, Qt::Key_Escape);
        break;
    case Leave::Menu: {
        plot->setFocus();
        KeyOn(form, Qt::Key_Menu);
        QMenu* menu = plot->ContextMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* entry = ZoomActionsOf(form)[3];
        ASSERT_TRUE(menu->actions().contains(entry));
        EXPECT_TRUE(entry->isChecked());
        // In the menu's usual font at the form's factor, 2 here, whatever the program's zoom.
        EXPECT_EQ(menu->font().pointSizeF(), QApplication::font(menu).pointSizeF() * 2);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        break;
    }
    case Leave::WindowSystem: // as a window manager's key may; the platform tells of it later
        form.windowHandle()->setWindowStates(Qt::WindowNoState);
        break;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.IsFullScreen(); }, test::kPatienceMs));
    EXPECT_FALSE(ZoomActionsOf(form)[3]->isChecked());
    EXPECT_EQ(form.ZoomFactor(), factor);
    EXPECT_EQ(Zoom::Instance().Percent(), p.percent);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.geometry() == windowed; }, test::kPatienceMs))
        << "at " << form.geometry().x() << ", " << form.geometry().y();
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest,
                         testing::Values(Leaving{"f11", Leave::F11, 100, false},
                                         Leaving{"f11_at_150_moved", Leave::F11, 150, true},
                                         Leaving{"esc_on_a_text_box", Leave::EscOnATextBox, 125,
                                                 false},
                                         Leaving{"esc_on_the_plot", Leave::EscOnThePlot, 100, true},
                                         Leaving{"menu", Leave::Menu, 200, false},
                                         Leaving{"window_system", Leave::WindowSystem, 100, true}),
                         test::RowName());

// Esc stops a replay before it takes the window out of full screen.
TEST_F(FullScreenTest, EscStopsAReplayFirst) {
    Form1& form = MainForm();
    test::ReplayDriver drive(form);
    ShowActive(form, "projector");
    drive.Set({{0, -50, 20, 60, 40}, {3, -100, -20, 30, 60}, 4});
    drive.Press();
    PressF11(form);
    ASSERT_TRUE(CoversScreen(form, "projector"));
    drive.PressR();
    drive.At(500);
    ASSERT_TRUE(drive.replay->IsRunning());
    KeyOn(form, Qt::Key_Escape);
    EXPECT_FALSE(drive.replay->IsRunning());
    EXPECT_TRUE(form.IsFullScreen());
    KeyOn(form, Qt::Key_Escape);
    EXPECT_FALSE(form.IsFullScreen());
}

// On the focused plot Esc hides the keyboard's probe before it takes the window out of full
// screen; going into full screen, a change of the form's factor, keeps the probe where it was, as
// a zoom step does (it used to hide it: a student listening to a point keeps it through a zoom).
TEST_F(FullScreenTest, EscHidesTheKeyboardsProbeFirst) {
    Form1& form = MainForm();
    test::ReplayDriver drive(form);
    ShowActive(form, "projector");
    drive.Set({{0, -50, 20, 60, 40}, {3, -100, -20, 30, 60}, 4});
    drive.Press();
    auto* lesson = form.findChild<KeyboardProbe*>();
    ASSERT_NE(lesson, nullptr);
    drive.plot->setFocus();
    KeyOn(form, Qt::Key_Home);
    const std::optional<std::size_t> launch = lesson->Probed();
    ASSERT_TRUE(launch);
    PressF11(form);
    ASSERT_TRUE(CoversScreen(form, "projector"));
    EXPECT_EQ(lesson->Probed(), launch);
    KeyOn(form, Qt::Key_End);
    ASSERT_TRUE(lesson->Probed());
    EXPECT_NE(lesson->Probed(), launch);
    KeyOn(form, Qt::Key_Escape);
    EXPECT_FALSE(lesson->Probed());
    EXPECT_TRUE(form.IsFullScreen());
    KeyOn(form, Qt::Key_Escape);
    EXPECT_FALSE(form.IsFullScreen());
}

// Going into full screen changes the main form's factor, and so stops a replay, as a zoom step
// does; at 200 % on the projector the factor stays 2 and the replay goes on, the plot only moved.
struct ReplaySwitch : test::NamedRow {
    int percent;
    bool stops;
};

class ReplaySwitchTest : public FullScreenTest, public testing::WithParamInterface<ReplaySwitch> {};

TEST_P(ReplaySwitchTest, AReplayStopsWhenTheFactorChanges) {
    Form1& form = MainForm();
    test::ReplayDriver drive(form);
    ShowActive(form, "projector");
    ASSERT_EQ(test::ZoomUpTo(GetParam().percent), GetParam().percent);
    drive.Set({{0, -50, 20, 60, 40}, {3, -100, -20, 30, 60}, 4});
    drive.Press();
    drive.PressR();
    drive.At(500);
    ASSERT_TRUE(drive.replay->IsRunning());
    PressF11(form);
    ASSERT_TRUE(CoversScreen(form, "projector"));
    EXPECT_EQ(drive.replay->IsRunning(), !GetParam().stops);
    if (GetParam().stops) {
        EXPECT_EQ(drive.plot->Drawing(), drive.plot->WholeDrawing());
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ReplaySwitchTest,
                         testing::Values(ReplaySwitch{"from_100", 100, true},
                                         ReplaySwitch{"from_200", 200, false}),
                         test::RowName());

// The other form is drawn at the program's zoom whatever the full-screen form's factor, and the
// program's zoom changes nothing of the full-screen form until it leaves full screen.
TEST_F(FullScreenTest, TheOtherFormStaysAtTheProgramsZoom) {
    Form1& main = MainForm();
    ShowActive(main, "projector");
    PressF11(main);
    ASSERT_TRUE(CoversScreen(main, "projector"));
    auto* picture = Child<QWidget>(&main, QStringLiteral("Picture1"));
    const QRect projected = picture->geometry();
    Form2& title = TitleForm();
    ShowActive(title, "hd");
    EXPECT_EQ(title.ZoomFactor(), 1.0);
    EXPECT_FALSE(title.IsFullScreen());
    KeyOn(title, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Zoom::Instance().Percent(), 125);
    EXPECT_EQ(title.size(), QSize(753, 649)); // 752.5 x 648.75
    EXPECT_EQ(main.ZoomFactor(), 2.0);
    EXPECT_EQ(picture->geometry(), projected);
    // Out of full screen at the program's zoom now, 906 x 664, around its centre in the window.
    const QPointF centre = QRectF(ScreenNamed("projector")->availableGeometry()).center();
    main.SetFullScreen(false);
    EXPECT_EQ(main.ZoomFactor(), 1.25);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.size() == QSize(906, 664); }, test::kPatienceMs));
    EXPECT_TRUE(test::IsCentred(main)) << centre.x() << ", " << centre.y();
}

// "Regresar", "Continuar" and the close box from full screen: each form goes full screen only when
// asked, and a form hidden in full screen comes back in it.
TEST_F(FullScreenTest, NavigationKeepsEachFormsOwnState) {
    Form1& main = MainForm();
    ShowActive(main, "projector");
    PressF11(main);
    ASSERT_TRUE(CoversScreen(main, "projector"));
    Child<QPushButton>(&main, QStringLiteral("Command4"))->click(); // "Regresar"
    Form2* title = LoadedTitleForm();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(title->IsFullScreen());
    EXPECT_EQ(title->ZoomFactor(), 1.0);
    EXPECT_EQ(title->size(), QSize(602, 519));
    Child<QPushButton>(title, QStringLiteral("Command1"))->click(); // "Continuar"
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_TRUE(main.IsFullScreen());
    EXPECT_TRUE(CoversScreen(main, "projector"));
    EXPECT_EQ(main.ZoomFactor(), 2.0);
    // The close box: the title form, then a new main form in a window at 100 %.
    main.close();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
    EXPECT_FALSE(title->IsFullScreen());
    Child<QPushButton>(title, QStringLiteral("Command1"))->click();
    Form1* again = LoadedMainForm();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    EXPECT_FALSE(again->IsFullScreen());
    EXPECT_EQ(again->ZoomFactor(), 1.0);
    EXPECT_EQ(again->size(), QSize(725, 531));
}

// A form in full screen at 2, the main form's top on the projector and a step below the title
// form's, looks pixel for pixel as in a window at the program's 200 %: every control, the plot and
// the scroll bars included, is drawn at its form's factor, not at the program's zoom. The client
// area at 2 is 1450 x 1062 for the main form, from (235, 9), and 1204 x 1038 for the title form,
// from (358, 21). The title form is compared at pixel ratio 1 only: at 2 the glyphs of its large
// labels (over 80 device pixels high) come out a little differently in Qt from one drawing to
// another, after other sizes were drawn.
struct SameLook : test::NamedRow {
    bool onMain;
    const char* screen;
    QRect client; // in full screen at 2
};

class SameLookTest : public FullScreenTest, public testing::WithParamInterface<SameLook> {};

TEST_P(SameLookTest, FullScreenAtAStepLooksAsTheWindowAtThatStep) {
    const SameLook& p = GetParam();
    Form& form = p.onMain ? static_cast<Form&>(MainForm()) : TitleForm();
    ShowActive(form, p.screen);
    if (p.onMain) {
        test::ReplayDriver drive(MainForm());
        drive.Set({{0, -50, 20, 60, 40}, {3, -100, -20, 30, 60}, 4});
        drive.Press();
    }
    PressF11(form);
    ASSERT_TRUE(CoversScreen(form, p.screen));
    if (!p.onMain) {
        KeyOn(form, Qt::Key_Minus, Qt::ControlModifier); // from 2.0625
    }
    ASSERT_EQ(form.ZoomFactor(), 2.0);
    const QImage fullScreen = form.grab(p.client).toImage();
    PressF11(form);
    ASSERT_EQ(test::ZoomUpTo(200), 200);
    const QImage windowed = form.grab().toImage();
    ASSERT_EQ(windowed.size(), fullScreen.size());
    EXPECT_TRUE(windowed == fullScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SameLookTest,
    testing::Values(SameLook{"main", true, "projector", {235, 9, 1450, 1062}},
                    SameLook{"main_hidpi", true, "projector_hidpi", {235, 9, 1450, 1062}},
                    SameLook{"title", false, "projector", {358, 21, 1204, 1038}}),
    test::RowName());

} // namespace
} // namespace quiravel::ui
