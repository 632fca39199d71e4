// The program's zoom on both forms, run on the screens of zoom_screens.json, side by side:
// standard (800 x 800, at x 0), small (640 x 480, at x 800), wide (1920 x 1080, at x 1440), large
// (2560 x 1600, at x 3360) and retina (2560 x 1600 at device pixel ratio 2, at x 5920). Every
// window has a frame of 2 pixels all round.
//
// Sizes at a zoom are twips x zoom / 15, each rounded by itself, halves away from zero. The main
// form is 10875 x 7965 twips: 725 x 531 at 100 %, 906 x 664 at 125 %, 1088 x 797 at 150 %,
// 1269 x 929 at 175 % (1268.75 x 929.25), 1450 x 1062 at 200 %, 1813 x 1328 at 250 %, 2175 x 1593
// at 300 %. The title form is 9030 x 7785 twips: 602 x 519 at 100 %, 903 x 779 at 150 %, 1054 x 908
// at 175 % (1053.5 x 908.25), 1204 x 1038 at 200 %, 1505 x 1298 at 250 %, 1806 x 1557 at 300 %.
// So with its frame the main form fits the wide screen up to 200 % (1066 high) and the large one
// up to 300 % (1597 high), and the standard and small screens only at 100 %, where the small one
// is too small for either form.

#include "ui/forms/form1.h"
#include "ui/forms/form2.h"

#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;
using test::ScreenNamed;
using test::ShowOn;
using toolkit::Zoom;

void SetBars(Form1& form, std::initializer_list<std::pair<int, int>> values) {
    for (const auto& [bar, value] : values) {
        Child<QScrollBar>(&form, QStringLiteral("HScroll%1").arg(bar))->setValue(value);
    }
}

void Press(Form1& form) {
    QTest::mouseClick(Child<QPushButton>(&form, QStringLiteral("Command1")), Qt::LeftButton);
}

toolkit::PictureBox* Plot(Form1& form) {
    return Child<toolkit::PictureBox>(&form, QStringLiteral("Picture1"));
}

// "Ampliar", "Reducir" and "Tamaño original" of a form.
QList<QAction*> ZoomActionsOf(const toolkit::Form& form) {
    return {Child<QAction>(&form, QStringLiteral("ZoomIn")),
            Child<QAction>(&form, QStringLiteral("ZoomOut")),
            Child<QAction>(&form, QStringLiteral("ZoomReset"))};
}

// Each test starts at 100 % with no form loaded, and leaves it so.
class ZoomFormsTest : public testing::Test {
protected:
    ZoomFormsTest() { EXPECT_EQ(Zoom::Instance().Percent(), 100); }
    ~ZoomFormsTest() override {
        main.reset();
        title.reset();
        Zoom::Instance().Reset();
    }

    Form1& Main() {
        if (!main) {
            main.reset(new Form1); // as the program makes it
        }
        return *main;
    }
    Form2& Title() {
        if (!title) {
            title = std::make_unique<Form2>();
        }
        return *title;
    }

    std::unique_ptr<Form1> main;
    std::unique_ptr<Form2> title;
};

// Zoom steps as states: the path from a form just shown on its screen, given with the keys on its
// window or with the plot's context menu, and where the zoom stands then.
enum class Step { In, Out, Reset, MenuIn, MenuOut, MenuReset };

struct ZoomPath : test::NamedRow {
    bool onMain; // else on the title form, alone
    const char* screen;
    std::vector<Step> path;
    int percent;
    QSize client;
    bool canZoomIn, canZoomOut;
};

class ZoomStepTest : public ZoomFormsTest, public testing::WithParamInterface<ZoomPath> {
protected:
    void Deliver(toolkit::Form& form, Step step) {
        QWindow* window = form.windowHandle();
        switch (step) {
        case Step::In:
            QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
            break;
        case Step::Out:
            QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
            break;
        case Step::Reset:
            QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
            break;
        case Step::MenuIn:
            ChooseInMenu("Ampliar");
            break;
        case Step::MenuOut:
            ChooseInMenu("Reducir");
            break;
        case Step::MenuReset:
            ChooseInMenu("Tamaño original");
            break;
        }
    }

    // A right click on the plot, then a click on the entry.
    void ChooseInMenu(const char* entry) {
        toolkit::PictureBox* plot = Plot(Main());
        QTest::mouseClick(Main().windowHandle(), Qt::RightButton, {},
                          plot->mapTo(&Main(), plot->rect().center()));
        QMenu* menu = plot->ContextMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // Its usual font at the zoom.
        EXPECT_EQ(menu->font().pointSizeF() / QApplication::font(menu).pointSizeF(),
                  Zoom::Instance().Factor());
        for (QAction* action : menu->actions()) {
            if (action->text() == QString::fromUtf8(entry)) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        }
        EXPECT_FALSE(menu->isVisible()) << entry;
    }
};

TEST_P(ZoomStepTest, PathLeadsToItsZoom) {
    const ZoomPath& p = GetParam();
    toolkit::Form& form = p.onMain ? static_cast<toolkit::Form&>(Main()) : Title();
    ShowOn(form, p.screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (Step step : p.path) {
        Deliver(form, step);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(Zoom::Instance().Percent(), p.percent);
    EXPECT_EQ(form.size(), p.client);
    const QList<QAction*> actions = ZoomActionsOf(form);
    EXPECT_EQ(actions[0]->isEnabled(), p.canZoomIn) << "Ampliar";
    EXPECT_EQ(actions[1]->isEnabled(), p.canZoomOut) << "Reducir";
    // Like "Reducir", it changes the zoom anywhere above 100 %, and nothing at 100 %.
    EXPECT_EQ(actions[2]->isEnabled(), p.canZoomOut) << "Tamaño original";
}

using S = Step;

const ZoomPath kZoomPaths[] = {
    {"shown", true, "large", {}, 100, {725, 531}, true, false},
    {"in", true, "large", {S::In}, 125, {906, 664}, true, true},
    {"in_twice", true, "large", {S::In, S::In}, 150, {1088, 797}, true, true},
    {"in_to_175", true, "large", {S::In, S::In, S::In}, 175, {1269, 929}, true, true},
    {"to_the_top",
     true,
     "large",
     {S::In, S::In, S::In, S::In, S::In, S::In},
     300,
     {2175, 1593},
     false,
     true},
    {"past_the_top",
     true,
     "large",
     {S::In, S::In, S::In, S::In, S::In, S::In, S::In, S::In},
     300,
     {2175, 1593},
     false,
     true},
    {"out_at_the_bottom", true, "large", {S::Out}, 100, {725, 531}, true, false},
    {"in_and_out", true, "large", {S::In, S::In, S::In, S::Out}, 150, {1088, 797}, true, true},
    {"reset_from_the_top",
     true,
     "large",
     {S::In, S::In, S::In, S::In, S::In, S::In, S::Reset},
     100,
     {725, 531},
     true,
     false},
    {"reset_at_100", true, "large", {S::Reset}, 100, {725, 531}, true, false},
    {"capped_by_a_1080_screen",
     true,
     "wide",
     {S::In, S::In, S::In, S::In, S::In, S::In},
     200,
     {1450, 1062},
     false,
     true},
    {"capped_at_100_by_an_800_screen", true, "standard", {S::In}, 100, {725, 531}, false, false},
    {"small_screen", true, "small", {S::In, S::Out}, 100, {725, 531}, false, false},
    {"menu_in", true, "large", {S::MenuIn, S::MenuIn}, 150, {1088, 797}, true, true},
    {"menu_out", true, "large", {S::In, S::In, S::MenuOut}, 125, {906, 664}, true, true},
    {"menu_reset",
     true,
     "large",
     {S::In, S::In, S::In, S::MenuReset},
     100,
     {725, 531},
     true,
     false},
    {"title_to_the_top",
     false,
     "large",
     {S::In, S::In, S::In, S::In, S::In, S::In},
     300,
     {1806, 1557},
     false,
     true},
    {"title_at_175", false, "large", {S::In, S::In, S::In}, 175, {1054, 908}, true, true},
    {"title_capped_by_a_1080_screen",
     false,
     "wide",
     {S::In, S::In, S::In, S::In, S::In},
     200,
     {1204, 1038},
     false,
     true},
    {"title_out", false, "large", {S::In, S::In, S::In, S::Out}, 150, {903, 779}, true, true},
};

INSTANTIATE_TEST_SUITE_P(Paths, ZoomStepTest, testing::ValuesIn(kZoomPaths), test::RowName());

// Controls at a zoom, and their fonts: the form's Arial at 7.5 points, the credits' at 18 and
// 15.75, times the zoom.
struct ZoomedControl : test::NamedRow {
    bool onMain;
    const char* control;
    int percent;
    QRect pixels;
    qreal points;
};

class ZoomedLayoutTest : public ZoomFormsTest, public testing::WithParamInterface<ZoomedControl> {};

TEST_P(ZoomedLayoutTest, ControlStandsAtItsTwipsTimesTheZoom) {
    const ZoomedControl& c = GetParam();
    toolkit::Form& form = c.onMain ? static_cast<toolkit::Form&>(Main()) : Title();
    ShowOn(form, "large");
    ASSERT_EQ(test::ZoomUpTo(c.percent), c.percent);
    const QWidget* control = Child<QWidget>(&form, QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.pixels);
    EXPECT_EQ(control->font().pointSizeF(), c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ZoomedLayoutTest,
    testing::Values(
        // 4800 x 1.25 / 15 = 400, 240, 500, and 5000 x 1.25 / 15 = 416.7.
        ZoomedControl{"Picture1_125", true, "Picture1", 125, {400, 240, 500, 417}, 9.375},
        // 1455 x 1.5 / 15 = 145.5 and 255 x 1.5 / 15 = 25.5, rounded up.
        ZoomedControl{"HScroll1_150", true, "HScroll1", 150, {228, 36, 146, 26}, 11.25},
        // 2280 x 1.75 / 15 = 266, 42, 1455 x 1.75 / 15 = 169.75 and 255 x 1.75 / 15 = 29.75.
        ZoomedControl{"HScroll1_175", true, "HScroll1", 175, {266, 42, 170, 30}, 13.125},
        ZoomedControl{"Label9_125", true, "Label9", 125, {10, 260, 151, 21}, 9.375},
        ZoomedControl{"Command4_200", true, "Command4", 200, {1200, 192, 210, 50}, 15},
        // 1455 / 6 = 242.5, 285 / 6 = 47.5.
        ZoomedControl{"Text2_250", true, "Text2", 250, {1180, 60, 243, 48}, 18.75},
        ZoomedControl{"Text19_300", true, "Text19", 300, {720, 912, 219, 57}, 22.5},
        ZoomedControl{"Image1_125", false, "Image1", 125, {260, 20, 203, 178}, 9.375},
        ZoomedControl{"Label2_300", false, "Label2", 300, {336, 552, 1083, 291}, 54},
        ZoomedControl{"Label3_200", false, "Label3", 200, {320, 768, 546, 66}, 31.5},
        ZoomedControl{"Command2_150", false, "Command2", 150, {516, 660, 290, 62}, 11.25}),
    test::RowName());

TEST_F(ZoomFormsTest, ReadoutsAndTheEmblemFollowTheZoom) {
    ShowOn(Main(), "large");
    ShowOn(Title(), "large");
    Zoom::Instance().ZoomIn(); // 125 %
    auto* box = Child<QLineEdit>(&Main(), QStringLiteral("Text12"));
    EXPECT_EQ(box->font().pointSizeF(), 9.375);
    // The first press that draws gives the readouts the numbers' font, at the zoom.
    Child<QScrollBar>(&Main(), QStringLiteral("HScroll9"))->setValue(10);
    Child<QScrollBar>(&Main(), QStringLiteral("HScroll11"))->setValue(2);
    Child<QPushButton>(&Main(), QStringLiteral("Command1"))->click();
    EXPECT_EQ(box->font().pointSizeF(), 9.375);
    EXPECT_EQ(box->font().styleStrategy(), QFont::PreferNoShaping);
    // 162 x 142 pixels times 1.25: 202.5 x 177.5.
    EXPECT_EQ(Child<QLabel>(&Title(), QStringLiteral("Image1"))->pixmap().size(), QSize(203, 178));
    Zoom::Instance().Reset();
    EXPECT_EQ(box->font().pointSizeF(), 7.5);
    EXPECT_EQ(Child<QLabel>(&Title(), QStringLiteral("Image1"))->pixmap().size(), QSize(162, 142));
}

// Font sizes do not scale text widths exactly (hinting): every label still fits its box.
TEST_F(ZoomFormsTest, LabelsFitTheirBoxesAtEveryZoom) {
    ShowOn(Main(), "large");
    ShowOn(Title(), "large");
    const QString family = QFontInfo(Child<QLabel>(&Title(), "Label2")->font()).family();
    if (family != QStringLiteral("Arial") && family != QStringLiteral("Liberation Sans")) {
        GTEST_SKIP() << "no font with Arial metrics, got " << family.toStdString();
    }
    Zoom& zoom = Zoom::Instance();
    for (int step = 0; step < 7; ++step, zoom.ZoomIn()) {
        for (const QLabel* label : Main().findChildren<QLabel*>()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->objectName().toStdString() << " at " << zoom.Percent() << " %";
        }
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            const QLabel* label = Child<QLabel>(&Title(), QString::fromLatin1(name));
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << name << " at " << zoom.Percent() << " %";
        }
    }
    EXPECT_EQ(zoom.Percent(), 300);
}

// A round trip of the zoom leaves every pixel of both forms as it was, plot included.
TEST_F(ZoomFormsTest, BothFormsLookTheSameAt100AfterARoundTrip) {
    ShowOn(Main(), "large");
    SetBars(Main(), {{9, 10}, {6, 100}, {11, 2}});
    Press(Main());
    ShowOn(Title(), "large");
    const QImage mainBefore = Main().grab().toImage();
    const QImage titleBefore = Title().grab().toImage();
    Zoom& zoom = Zoom::Instance();
    for (int i = 0; i < 6; ++i) {
        zoom.ZoomIn();
    }
    ASSERT_EQ(zoom.Percent(), 300);
    EXPECT_NE(Main().grab().toImage().size(), mainBefore.size());
    for (int i = 0; i < 6; ++i) {
        zoom.ZoomOut();
    }
    EXPECT_TRUE(Main().grab().toImage() == mainBefore) << "the main form differs";
    EXPECT_TRUE(Title().grab().toImage() == titleBefore) << "the title form differs";
    zoom.ZoomIn();
    zoom.ZoomIn();
    zoom.Reset();
    EXPECT_TRUE(Main().grab().toImage() == mainBefore) << "the main form differs after a reset";
}

// What a screen reader sees of the form: each accessible child's role and name.
std::vector<std::pair<int, QString>> AccessibleTree(QWidget& form) {
    std::vector<std::pair<int, QString>> tree;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&form);
    for (int i = 0; root && i < root->childCount(); ++i) {
        const QAccessibleInterface* child = root->child(i);
        tree.emplace_back(child->role(), child->text(QAccessible::Name));
    }
    return tree;
}

// Where the press of projectile 1 thrown level at speed 10 and projectile 2 dropped, final time 2,
// has its points at t = 1, in the drawing at a zoom (device pixel ratio 1): projectile 1 at twips
// (3000, 1500), pixel (200, 100); projectile 2 at (600, 1500), pixel (40, 100). A pixel is the zoom
// in device pixels, from floor(i x zoom).
struct PlotPixels {
    int percent;
    QPoint blue, green;
};

constexpr PlotPixels kPlotPixels[] = {{100, {200, 100}, {40, 100}}, {125, {250, 125}, {50, 125}},
                                      {150, {300, 150}, {60, 150}}, {175, {350, 175}, {70, 175}},
                                      {200, {400, 200}, {80, 200}}, {250, {500, 250}, {100, 250}},
                                      {300, {600, 300}, {120, 300}}};

TEST_F(ZoomFormsTest, WorkOnTheMainFormSurvivesEveryStep) {
    Form1& form = Main();
    ShowOn(form, "large");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    SetBars(form, {{9, 10}, {11, 2}});
    Press(form);
    QLineEdit* typed = Child<QLineEdit>(&form, QStringLiteral("Text5"));
    typed->setFocus();
    QTest::keyClicks(typed, QStringLiteral("abc"));
    const auto values = [&form] {
        std::vector<int> v;
        for (int n = 1; n <= 11; ++n) {
            v.push_back(Child<QScrollBar>(&form, QStringLiteral("HScroll%1").arg(n))->value());
        }
        return v;
    };
    const auto texts = [&form] {
        QStringList t;
        for (int n = 1; n <= 19; ++n) {
            t << Child<QLineEdit>(&form, QStringLiteral("Text%1").arg(n))->text();
        }
        return t;
    };
    const std::vector<int> valuesBefore = values();
    const QStringList textsBefore = texts();
    const auto treeBefore = AccessibleTree(form);
    ASSERT_EQ(textsBefore[11], QStringLiteral("20.0"));

    const std::vector<Step> upAndDown = {S::In,  S::In,  S::In,  S::In,  S::In,  S::In,
                                         S::Out, S::Out, S::Out, S::Out, S::Out, S::Out};
    for (Step step : upAndDown) {
        QTest::keyClick(form.windowHandle(), step == S::In ? Qt::Key_Plus : Qt::Key_Minus,
                        Qt::ControlModifier);
        const int percent = Zoom::Instance().Percent();
        EXPECT_EQ(values(), valuesBefore) << percent;
        EXPECT_EQ(texts(), textsBefore) << percent;
        EXPECT_EQ(QApplication::focusWidget(), typed) << percent;
        EXPECT_EQ(AccessibleTree(form), treeBefore) << percent;
        const QImage& plot = Plot(form)->Drawing();
        for (const PlotPixels& p : kPlotPixels) {
            if (p.percent == percent) {
                EXPECT_EQ(plot.pixelColor(p.blue), QColor(0, 0, 225)) << percent;
                EXPECT_EQ(plot.pixelColor(p.green), QColor(0, 225, 0)) << percent;
            }
        }
    }
    EXPECT_EQ(Zoom::Instance().Percent(), 100);
}

// Where a window goes when it is first shown at a zoom: centred in its screen's available area,
// each direction by itself, and at the area's start where it is larger than the area. Frame
// positions; the centre of an area is its middle, a frame's start is rounded down.
struct FirstPlace : test::NamedRow {
    bool onMain;
    const char* screen;
    int percentBefore; // the zoom before the form is shown
    int percent;       // and after
    QPoint frameTopLeft;
};

class FirstPlaceTest : public ZoomFormsTest, public testing::WithParamInterface<FirstPlace> {};

TEST_P(FirstPlaceTest, WindowIsCentredOrStartsAtTheAreasStart) {
    const FirstPlace& p = GetParam();
    // No form is loaded: nothing holds it back.
    ASSERT_EQ(test::ZoomUpTo(p.percentBefore), p.percentBefore);
    toolkit::Form& form = p.onMain ? static_cast<toolkit::Form&>(Main()) : Title();
    ShowOn(form, p.screen);
    EXPECT_EQ(Zoom::Instance().Percent(), p.percent);
    EXPECT_EQ(form.frameGeometry().topLeft(), p.frameTopLeft);
    EXPECT_EQ(form.screen(), ScreenNamed(p.screen));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstPlaceTest,
    testing::Values(
        // 729 x 535 in 800 x 800: 400 - 364.5 and 400 - 267.5.
        FirstPlace{"main_standard", true, "standard", 100, 100, {35, 132}},
        // Larger than 640 x 480 both ways.
        FirstPlace{"main_small", true, "small", 100, 100, {800, 0}},
        // 606 x 523: too tall, so at the top-left corner although it is not too wide.
        FirstPlace{"title_small", false, "small", 100, 100, {800, 0}},
        // 1454 x 1066 in 1920 x 1080 from x 1440: 1440 + 960 - 727 and 540 - 533.
        FirstPlace{"main_wide_200", true, "wide", 200, 200, {1673, 7}},
        // At 300 % it would not fit: the zoom comes down to 200 %.
        FirstPlace{"main_wide_300", true, "wide", 300, 200, {1673, 7}},
        // 2179 x 1597 from x 3360: 3360 + 1280 - 1089.5 and 800 - 798.5.
        FirstPlace{"main_large_300", true, "large", 300, 300, {3550, 1}},
        // 1810 x 1561: 3360 + 1280 - 905 and 800 - 780.5.
        FirstPlace{"title_large_300", false, "large", 300, 300, {3735, 19}},
        // 1509 x 1302 from x 5920: 5920 + 1280 - 754.5 and 800 - 651.
        FirstPlace{"title_retina_250", false, "retina", 250, 250, {6445, 149}}),
    test::RowName());

TEST_F(ZoomFormsTest, ZoomKeepsAMovedWindowInsideItsScreen) {
    Form1& form = Main();
    ShowOn(form, "wide");
    // The user puts it in the bottom-right corner of the wide screen (1440 to 3360 by 0 to 1080).
    form.move(3360 - 729, 1080 - 535);
    ASSERT_EQ(form.frameGeometry(), QRect(2631, 545, 729, 535));
    ASSERT_EQ(test::ZoomUpTo(200), 200);
    // Its centre (2995.5, 812.5) would put the 1454 x 1066 frame at (2268, 279): moved in to end at
    // the right and bottom edges.
    EXPECT_EQ(form.frameGeometry(), QRect(1906, 14, 1454, 1066));
}

TEST_F(ZoomFormsTest, ZoomComesDownWhenTheWindowGoesToASmallerScreen) {
    Form1& form = Main();
    ShowOn(form, "large");
    ASSERT_EQ(test::ZoomUpTo(300), 300);
    form.move(ScreenNamed("wide")->geometry().topLeft());
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.screen() == ScreenNamed("wide"); }));
    EXPECT_EQ(Zoom::Instance().Percent(), 200);
    EXPECT_TRUE(ScreenNamed("wide")->availableGeometry().contains(form.frameGeometry()));
}

// The window goes to a screen where the zoom stands at its largest step, then back: "Ampliar"
// follows, though the zoom has not changed.
TEST_F(ZoomFormsTest, AmpliarFollowsTheScreenTheWindowGoesTo) {
    Form1& form = Main();
    ShowOn(form, "large");
    ASSERT_EQ(test::ZoomUpTo(200), 200);
    QAction* zoomIn = ZoomActionsOf(form)[0];
    EXPECT_TRUE(zoomIn->isEnabled());
    for (const char* screen : {"wide", "large"}) {
        form.move(ScreenNamed(screen)->geometry().topLeft());
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.screen() == ScreenNamed(screen); }));
        EXPECT_EQ(Zoom::Instance().Percent(), 200) << screen;
        EXPECT_EQ(zoomIn->isEnabled(), screen == std::string_view("large")) << screen;
    }
}

// The plot's context menu, opened with the mouse or the keyboard: the zoom, a separator and the
// copy, which waits for a press that draws.
enum class Opening { RightClick, MenuKey, ShiftF10 };

struct MenuOpening : test::NamedRow {
    Opening how;
};

class PlotMenuTest : public ZoomFormsTest, public testing::WithParamInterface<MenuOpening> {};

TEST_P(PlotMenuTest, OffersItsActionsInSpanishWithTheirKeys) {
    Form1& form = Main();
    ShowOn(form, "large");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    toolkit::PictureBox* plot = Plot(form);
    plot->setFocus();
    switch (GetParam().how) {
    case Opening::RightClick:
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                          plot->mapTo(&form, QPoint(50, 40)));
        break;
    case Opening::MenuKey:
        QTest::keyClick(form.windowHandle(), Qt::Key_Menu);
        break;
    case Opening::ShiftF10:
        QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
    QMenu* menu = plot->ContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    QStringList entries;
    QStringList keys;
    QList<bool> enabled;
    for (const QAction* action : menu->actions()) {
        entries << action->text();
        keys << action->shortcut().toString();
        enabled << action->isEnabled();
    }
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Ampliar"),
                                    QStringLiteral("Reducir"),
                                    QString::fromUtf8("Tamaño original"),
                                    QStringLiteral("Pantalla completa"),
                                    QString(),
                                    QString::fromUtf8("Copiar gráfica"),
                                    QStringLiteral("Repetir en movimiento"),
                                    QStringLiteral("Describir"),
                                    QString::fromUtf8("Información"),
                                    QString(),
                                    QStringLiteral("Marcas de tiempo"),
                                    QStringLiteral("Puntos clave"),
                                    QStringLiteral("Vectores"),
                                    QString::fromUtf8("Velocidad de la repetición"),
                                    QStringLiteral("Sonido del vuelo"),
                                    QStringLiteral("Escuchar la trayectoria"),
                                    QString::fromUtf8("Gráficas del movimiento"),
                                    QString(),
                                    QStringLiteral("Encuentro"),
                                    QStringLiteral("Conservar disparos anteriores"),
                                    QStringLiteral("Borrar disparos anteriores"),
                                    QStringLiteral("Copiar datos"),
                                    QString::fromUtf8("Vista de presentación")}));
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Ctrl++"),
                                 QStringLiteral("Ctrl+-"),
                                 QStringLiteral("Ctrl+0"),
                                 QStringLiteral("F11"),
                                 QString(),
                                 QStringLiteral("Ctrl+C"),
                                 QStringLiteral("R"),
                                 QStringLiteral("D"),
                                 QStringLiteral("I"),
                                 QString(),
                                 QStringLiteral("T"),
                                 QStringLiteral("P"),
                                 QStringLiteral("V"),
                                 QString(),
                                 QStringLiteral("S"),
                                 QStringLiteral("Shift+S"),
                                 QStringLiteral("G"),
                                 QString(),
                                 QStringLiteral("E"),
                                 QStringLiteral("A"),
                                 QString(),
                                 QStringLiteral("Ctrl+Shift+C"),
                                 QStringLiteral("F5")}));
    // At 100 % nothing to reduce or to reset, and nothing to copy, replay, forget, copy as data or
    // present before a press has drawn, nor to listen to; the aids, the graphs and the replay's
    // pace can be switched, and the plot described (D, I), at any time.
    EXPECT_EQ(enabled, (QList<bool>{true, false, false, true, true,  false, false, true,
                                    true, true,  true,  true, true,  true,  true,  false,
                                    true, true,  true,  true, false, false, false}));
    EXPECT_EQ(menu->font(), QApplication::font(menu)); // its usual font at 100 %
    // With the mouse it opens where the click was, from the keyboard at the drawing's corner.
    const QPoint expected = GetParam().how == Opening::RightClick
                                ? plot->mapToGlobal(QPoint(50, 40))
                                : plot->mapToGlobal(plot->contentsRect().topLeft());
    EXPECT_EQ(menu->pos(), expected);
    menu->hide();
}

INSTANTIATE_TEST_SUITE_P(Openings, PlotMenuTest,
                         testing::Values(MenuOpening{"right_click", Opening::RightClick},
                                         MenuOpening{"menu_key", Opening::MenuKey},
                                         MenuOpening{"shift_f10", Opening::ShiftF10}),
                         test::RowName());

// At 250 % on a screen of device pixel ratio 2 a pixel of the plot is 5 device pixels. The press
// of the high-resolution tests: projectile 1 dropped at x = 100 falls along screen x 5400 twips
// (column 360), projectile 2 flies level from (0, -100) for one second, its second point at pixel
// (43, 35), and the horizontal axis stands at the top of the plot, row 33.
TEST_F(ZoomFormsTest, PlotIsCrispAtTheZoomTimesThePixelRatio) {
    Form1& form = Main();
    ShowOn(form, "retina");
    ASSERT_EQ(form.devicePixelRatioF(), 2.0);
    ASSERT_EQ(test::ZoomUpTo(250), 250);
    SetBars(form, {{3, 100}, {2, 49}, {6, -100}, {10, 100}, {11, 50}});
    Press(form);
    const QImage& plot = Plot(form)->Drawing();
    // 6000 x 5000 twips at 250 %: 1000 x 833, less a border of 3 all round, at ratio 2.
    EXPECT_EQ(plot.size(), QSize(1988, 1654));
    const auto all = [&plot](QRect device, const QColor& colour) {
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                if (plot.pixelColor(x, y) != colour) {
                    return testing::AssertionFailure() << "device pixel " << x << ", " << y;
                }
            }
        }
        return testing::AssertionSuccess();
    };
    const QColor background = form.palette().color(QPalette::Base);
    // Projectile 1's chain, column 360: device columns 1800 to 1804, here at pixel row 200.
    EXPECT_TRUE(all({1800, 1000, 5, 5}, QColor(0, 0, 225)));
    EXPECT_TRUE(all({1799, 1000, 1, 5}, background));
    EXPECT_TRUE(all({1805, 1000, 1, 5}, background));
    // The horizontal axis, row 33: device rows 165 to 169, here at pixel column 100.
    EXPECT_TRUE(all({500, 165, 5, 5}, QColor(0, 0, 0)));
    EXPECT_TRUE(all({500, 164, 5, 1}, background));
    EXPECT_TRUE(all({500, 170, 5, 1}, background));
    // Projectile 2's point at pixel (43, 35): device pixels 215 to 219 by 175 to 179.
    EXPECT_TRUE(all({215, 175, 5, 5}, QColor(0, 225, 0)));
    EXPECT_TRUE(all({214, 175, 1, 5}, background));
    EXPECT_TRUE(all({220, 175, 1, 5}, background));
    EXPECT_TRUE(all({215, 174, 5, 1}, background));
    EXPECT_TRUE(all({215, 180, 5, 1}, background));
}

} // namespace
} // namespace quiravel::ui
