/*
 * Drives the main form through its own widgets and checks what comes out in its window, boxes and
 * plot. HScroll1 to HScroll11 hold the input, and Text1 to Text11 mirror them. A press of Command1
 * turns that input into the readouts Text12 to Text19 and the drawing in Picture1. The fixtures
 * find widgets by object name, so the names and their numbering are the contract the tests rest
 * on. Googletest builds a new fixture for each test, so no bar position or drawing carries over
 * from one test to the next.
 */
#include "ui/forms/form1.h"

#include "toolkit/picture_box.h"

#include "main_form.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <ostream>

namespace quiravel::ui {
namespace {

// A newly loaded main form, shown.
class Form1Test : public testing::Test {
protected:
    // Waits for the window to be exposed, so that the tests send keys and clicks to a form that is
    // already on the screen.
    Form1Test()
        : form(std::make_unique<Form1>()) {
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    template <typename T> T* Find(const QString& name) const {
        return test::Child<T>(form.get(), name);
    }
    // The number n pairs the widgets: HScroll n is mirrored in Text n for 1 to 11. Text12 to
    // Text19 have no bar.
    QScrollBar* Bar(int n) const { return Find<QScrollBar>(QStringLiteral("HScroll%1").arg(n)); }
    QLineEdit* Box(int n) const { return Find<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
    QString Text(int n) const { return Box(n)->text(); }
    // A real mouse click on the button rather than a call into the form, so the press takes the
    // same path as a user's.
    void Press() const { QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton); }

    std::unique_ptr<Form1> form;
};

TEST_F(Form1Test, WindowHasItsCaptionSizeAndButtons) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quiravel. Tolmendo."));
    EXPECT_EQ(form->size(), QSize(725, 531));
    test::ExpectSizableWithOnlyACloseBox(*form);
}

TEST_F(Form1Test, IsCentredOnTheScreenWhenFirstShown) {
    EXPECT_TRUE(test::IsCentred(*form));
}

using test::Placement;

// Takes the shown form from Form1Test and adds only the parameter, so every row of the table is
// checked on a form of its own.
class Form1LayoutTest : public Form1Test, public testing::WithParamInterface<Placement> {};

TEST_P(Form1LayoutTest, ControlStandsAtItsTwips) {
    const QWidget* control = Find<QWidget>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().pixels);
}

// Rectangles are x, y, width and height in pixels, at 15 twips to the pixel: HScroll10 at (360,
// 120) stands at (5400, 1800) twips.
INSTANTIATE_TEST_SUITE_P(
    Controls, Form1LayoutTest,
    testing::Values(
        Placement{"Label1", {224, 0, 65, 17}}, Placement{"Label2", {432, 0, 65, 17}},
        Placement{"Label3", {8, 24, 121, 17}}, Placement{"HScroll1", {152, 24, 97, 17}},
        Placement{"Text1", {264, 24, 81, 19}}, Placement{"HScroll2", {360, 24, 97, 17}},
        Placement{"Text2", {472, 24, 97, 19}}, Placement{"HScroll10", {360, 120, 97, 17}},
        Placement{"HScroll11", {152, 144, 97, 17}}, Placement{"Text11", {264, 144, 81, 19}},
        Placement{"Label13", {168, 184, 33, 17}}, Placement{"Label14", {256, 184, 33, 17}},
        Placement{"Label9", {8, 208, 121, 17}}, Placement{"Text12", {144, 208, 73, 19}},
        Placement{"Text13", {240, 208, 73, 19}}, Placement{"Text19", {240, 304, 73, 19}},
        Placement{"Picture1", {320, 192, 400, 333}}, Placement{"Command1", {600, 32, 105, 25}},
        Placement{"Command4", {600, 96, 105, 25}}),
    test::RowName());

TEST_F(Form1Test, LabelsShowTheirTextsAndFitTheirBoxes) {
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "1"},
        {"Label2", "2"},
        {"Label3", "Tiempo Inical"},
        {"Label4", "Posición Horizontal Inicial"},
        {"Label5", "Posición Vertical Inicial"},
        {"Label6", "Ángulo Inicial"},
        {"Label7", "Rapidez Inicial"},
        {"Label8", "Tiempo Final"},
        {"Label9", "Posición Horizontal Final"},
        {"Label10", "Posición Vertical Final"},
        {"Label11", "Ángulo Final"},
        {"Label12", "Rapidez Final"},
        {"Label13", "1"},
        {"Label14", "2"},
    };
    for (const auto& [name, text] : labels) {
        const QLabel* label = Find<QLabel>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
        // The text's width in the label's own font must not exceed the label's width, or its end
        // would be cut off. A longer text or a wider font can break this even with the layout
        // unchanged.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
    }
    EXPECT_EQ(Find<QPushButton>("Command1")->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(Find<QPushButton>("Command4")->text(), QStringLiteral("Regresar"));
}

// The expected settings of one bar: smallChange is compared with Qt's single step (an arrow key)
// and largeChange with its page step (Page Down).
struct BarSettings {
    int bar, min, max, smallChange, largeChange;
};

TEST_F(Form1Test, ScrollBarsHaveTheirRangesAndSteps) {
    // Rows are grouped by quantity: times (1, 2, 11), positions (3 to 6), angles (7, 8) and speeds
    // (9, 10).
    const BarSettings settings[] = {
        {1, 0, 50, 1, 5},      {2, 0, 50, 1, 5},      {11, 0, 50, 1, 5},     {3, -100, 100, 5, 10},
        {4, -100, 100, 5, 10}, {5, -100, 100, 5, 10}, {6, -100, 100, 5, 10}, {7, -90, 90, 5, 10},
        {8, -90, 90, 5, 10},   {9, 0, 100, 5, 10},    {10, 0, 100, 5, 10},
    };
    for (const BarSettings& s : settings) {
        const QScrollBar* bar = Bar(s.bar);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->orientation(), Qt::Horizontal) << s.bar;
        EXPECT_EQ(bar->minimum(), s.min) << s.bar;
        EXPECT_EQ(bar->maximum(), s.max) << s.bar;
        EXPECT_EQ(bar->singleStep(), s.smallChange) << s.bar;
        EXPECT_EQ(bar->pageStep(), s.largeChange) << s.bar;
    }
}

TEST_F(Form1Test, LoadsWithZerosEmptyReadoutsAndABlankPlot) {
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(Bar(n)->value(), 0) << n;
        EXPECT_EQ(Text(n), QStringLiteral("0")) << n;
    }
    for (int n = 12; n <= 19; ++n) {
        EXPECT_TRUE(Text(n).isEmpty()) << n;
    }
    const QImage& plot = Find<toolkit::PictureBox>("Picture1")->Drawing();
    const QColor background = plot.pixelColor(0, 0);
    // Samples every seventh pixel both ways against the top-left one. The assertion stops at the
    // first difference instead of reporting hundreds.
    for (int y = 0; y < plot.height(); y += 7) {
        for (int x = 0; x < plot.width(); x += 7) {
            ASSERT_EQ(plot.pixelColor(x, y), background) << x << ", " << y;
        }
    }
}

// Bars are sent to their maximum one after another and stay there, so the check is cumulative.
// After bar 3, boxes 1 and 2 hold 50, box 3 holds 100 and the rest still hold 0; a bar wired to
// another's box would show at once.
TEST_F(Form1Test, EachBarIsMirroredInItsOwnBoxOnly) {
    for (int n = 1; n <= 11; ++n) {
        Bar(n)->setFocus();
        QTest::keyClick(Bar(n), Qt::Key_End);
        for (int m = 1; m <= 11; ++m) {
            EXPECT_EQ(Text(m), QString::number(m <= n ? Bar(m)->maximum() : 0))
                << "after bar " << n << ", box " << m;
        }
    }
}

TEST_F(Form1Test, MirrorsShowNegativeEndsAndTrackSteps) {
    QTest::keyClick(Bar(7), Qt::Key_Home);
    EXPECT_EQ(Text(7), QStringLiteral("-90"));
    QTest::keyClick(Bar(9), Qt::Key_End);
    EXPECT_EQ(Text(9), QStringLiteral("100"));
    QTest::keyClick(Bar(1), Qt::Key_Right);
    EXPECT_EQ(Text(1), QStringLiteral("1"));
    // The steps add up: 1 from the arrow key plus a page of 5 makes 6. Bar 3 below goes 5 and then
    // 10 further, to 15.
    QTest::keyClick(Bar(1), Qt::Key_PageDown);
    EXPECT_EQ(Text(1), QStringLiteral("6"));
    QTest::keyClick(Bar(3), Qt::Key_Right);
    QTest::keyClick(Bar(3), Qt::Key_PageDown);
    EXPECT_EQ(Text(3), QStringLiteral("15"));
}

TEST_F(Form1Test, DraggedThumbUpdatesItsBoxOnRelease) {
    QScrollBar* bar = Bar(5);
    bar->setSliderDown(true);
    // While the thumb is held only the slider position moves; the bar's value, and with it the
    // box, waits for the release. The box must therefore still read 0 here and -40 only after
    // setSliderDown(false).
    bar->setSliderPosition(-40);
    EXPECT_EQ(Text(5), QStringLiteral("0"));
    bar->setSliderDown(false);
    EXPECT_EQ(Text(5), QStringLiteral("-40"));
}

TEST_F(Form1Test, FocusStartsOnTheFirstBarAndTabFollowsTheForm) {
    QApplication::setActiveWindow(form.get());
    // Qt reports a focus widget only for an active window, so without this wait the first check
    // could find none.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), Bar(1));
    QStringList expected;
    for (int n = 1; n <= 11; ++n) {
        expected << QStringLiteral("HScroll%1").arg(n) << QStringLiteral("Text%1").arg(n);
    }
    expected << QStringLiteral("Command1") << QStringLiteral("Command4")
             << QStringLiteral("Picture1");
    for (int n = 12; n <= 19; ++n) {
        expected << QStringLiteral("Text%1").arg(n);
    }
    expected << QStringLiteral("HScroll1"); // and round again
    QStringList visited;
    // The expected list opens with the bar that already has the focus, so counting starts at 1 and
    // the comparison drops that first name. Ending on HScroll1 again proves that the tab chain
    // closes.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected.mid(1));
}

TEST_F(Form1Test, AceptarShowsEachProjectilesStateAtTheFinalTime) {
    // Projectile 1: angle 0, speed 10; projectile 2 from (0, 100) with speed 0; final time 2.
    // 1: x = 20, y = -4.9 * 4 = -19.6, velocity (10, -19.6): atan2 = -62.969 degrees, |v|
    // = 22.0036. 2: x = 0, y = 100 - 19.6 = 80.4, velocity (0, -19.6): straight down, speed 19.6.
    Bar(9)->setValue(10);
    // The odd bars from 3 to 9 belong to projectile 1 and the even ones from 4 to 10 to projectile
    // 2; this one is projectile 2's initial height.
    Bar(6)->setValue(100);
    Bar(11)->setValue(2);
    Press();
    // Readouts come in pairs, projectile 1 in the even box and projectile 2 in the odd one:
    // horizontal position, vertical position, angle, speed.
    EXPECT_EQ(Text(12), QStringLiteral("20.0"));
    EXPECT_EQ(Text(13), QStringLiteral("0.0"));
    EXPECT_EQ(Text(14), QStringLiteral("-19.6"));
    EXPECT_EQ(Text(15), QStringLiteral("80.4"));
    EXPECT_EQ(Text(16), QStringLiteral("-63.0"));
    EXPECT_EQ(Text(17), QStringLiteral("-90.0"));
    EXPECT_EQ(Text(18), QStringLiteral("22.0"));
    EXPECT_EQ(Text(19), QStringLiteral("19.6"));
}

// A mirror box hands its bar what it holds when its editing finishes, a whole number within the
// bar's range; until then the press reads the bar as it is. Anything else is put back.
TEST_F(Form1Test, AMirrorMovesItsBarOnlyWithAWholeNumberWhenItsEditingFinishes) {
    Bar(9)->setValue(10);
    Bar(11)->setValue(2);
    const SimulationInput before = form->Input();
    Box(9)->setFocus();
    Box(9)->selectAll();
    QTest::keyClicks(Box(9), QStringLiteral("77"));
    EXPECT_EQ(Text(9), QStringLiteral("77"));
    // The box already shows 77 but its editing is not finished, so the input must still carry the
    // bar's speed of 10.
    EXPECT_EQ(form->Input().Projectile1.Speed, before.Projectile1.Speed);
    QTest::keyClick(Box(9), Qt::Key_Return);
    EXPECT_EQ(Bar(9)->value(), 77);
    Press(); // speed 77 level for 2: x = 154
    EXPECT_EQ(Text(12), QStringLiteral("154.0"));
    EXPECT_EQ(Text(9), QStringLiteral("77"));
    Box(9)->setFocus();
    Box(9)->selectAll();
    QTest::keyClicks(Box(9), QStringLiteral("7a"));
    Box(10)->setFocus(); // leaving the box ends its editing
    EXPECT_EQ(Text(9), QStringLiteral("77"));
    EXPECT_EQ(Bar(9)->value(), 77);
    // One step of 5 from 77 gives 82, which shows that the bar itself kept 77 and not just its
    // box.
    QTest::keyClick(Bar(9), Qt::Key_Right);
    EXPECT_EQ(Text(9), QStringLiteral("82"));
}

// Each mirror says the range it takes, from its bar's, to the mouse and to screen readers.
TEST_F(Form1Test, AMirrorSaysTheRangeItTakes) {
    // One range with a negative end and one starting at zero.
    for (const auto& [box, range] :
         {std::pair{7, "Valor entero de -90 a 90"}, std::pair{9, "Valor entero de 0 a 100"}}) {
        EXPECT_EQ(Box(box)->toolTip().toStdString(), range) << "Text" << box;
        EXPECT_EQ(Box(box)->accessibleDescription().toStdString(), range) << "Text" << box;
    }
}

// A readout shows what "Aceptar" wrote, selectable, and takes no typing.
TEST_F(Form1Test, AReadoutTakesNoTyping) {
    // Text14 is projectile 1's height, which does not depend on this bar: dropped from 0 for 3, it
    // ends at -4.9 * 9 = -44.1.
    Bar(10)->setValue(10);
    Bar(11)->setValue(3);
    QTest::keyClicks(Box(14), QStringLiteral("abc"));
    EXPECT_EQ(Text(14), QString());
    Press();
    EXPECT_EQ(Text(14), QStringLiteral("-44.1"));
    QTest::keyClicks(Box(14), QStringLiteral("abc"));
    QTest::keyClick(Box(14), Qt::Key_Backspace);
    EXPECT_EQ(Text(14), QStringLiteral("-44.1"));
    Box(14)->selectAll();
    EXPECT_EQ(Box(14)->selectedText(), QStringLiteral("-44.1"));
}

TEST_F(Form1Test, AceptarChangesNothingWhenALaunchIsNotBeforeTheFinalTime) {
    Bar(1)->setValue(5);
    Bar(9)->setValue(20);
    Bar(11)->setValue(5);
    // A marker no calculation could produce: if it survives, the press wrote nothing. Projectile 2
    // still launches at 0, before the final time, so one late launch is enough to refuse the whole
    // press.
    Box(12)->setText(QStringLiteral("kept"));
    Press();
    EXPECT_EQ(Text(12), QStringLiteral("kept"));
    for (int n = 13; n <= 19; ++n) {
        EXPECT_TRUE(Text(n).isEmpty()) << n;
    }
}

// Projectile 1 thrown horizontally at speed 10 from the origin, projectile 2 dropped from the
// origin, final time 2. Plot extents: x from 0 to 20, y from -19.6 to 0, so the map is sx = 600 +
// 240 x and sy = 500 - 4000 y / 19.6 (twips), pixels = twips / 15.
class Form1PlotTest : public Form1Test {
protected:
    Form1PlotTest() {
        Bar(9)->setValue(10);
        Bar(11)->setValue(2);
    }

    // The picture box as the screen shows it, at logical pixel (x, y) of its drawing area.
    QColor Shown(int x, int y) const {
        // Grabs the widget as rendered, frame included, hence the offset of 1 to reach the drawing
        // area. The grab is in device pixels: at a ratio of 2, (200, 100) is read at (402, 202).
        const QImage shown = Find<QWidget>("Picture1")->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        return shown.pixelColor(static_cast<int>((x + 1) * ratio),
                                static_cast<int>((y + 1) * ratio));
    }
    QColor Background() const { return Find<QWidget>("Picture1")->palette().color(QPalette::Base); }
};

TEST_F(Form1PlotTest, AceptarDrawsBothTrajectoriesOverTheAxes) {
    Press();
    // At t = 1: projectile 1 at (10, -4.9) -> (3000, 1500) twips, projectile 2 at (0, -4.9) ->
    // (600, 1500), on the vertical axis, drawn over it.
    EXPECT_EQ(Shown(200, 100), QColor(0, 0, 225));
    EXPECT_EQ(Shown(40, 100), QColor(0, 225, 0));
    // At t = 2: projectile 1 at (20, -19.6) -> (5400, 4500), the bottom-right corner of the plot.
    EXPECT_EQ(Shown(360, 300), QColor(0, 0, 225));
    // The vertical axis stands on the left edge (x min is 0) with its ticks out to 560 twips; the
    // horizontal one on the line y = 0, the top of the plot (y max is 0).
    EXPECT_EQ(Shown(38, 86), QColor(0, 0, 0));
    // The line y = 0 lies at 500 twips, in pixel row 33. Column 300 is x = 16.25, where projectile
    // 1 has long fallen away from the axis and cannot cover it.
    EXPECT_EQ(Shown(300, 33), QColor(0, 0, 0));
    // Away from the trajectories and the axes.
    EXPECT_EQ(Shown(300, 250), Background());
    EXPECT_EQ(Text(12), QStringLiteral("20.0"));
    EXPECT_EQ(Text(15), QStringLiteral("-19.6"));
}

TEST_F(Form1PlotTest, RefusedPressChangesNeitherThePlotNorAnyReadout) {
    Press();
    // A deep copy, so that nothing drawn later can change the picture it is compared with.
    const QImage before = Find<toolkit::PictureBox>("Picture1")->Drawing().copy();
    QStringList readouts;
    for (int n = 12; n <= 19; ++n) {
        readouts << Text(n);
    }
    Bar(1)->setValue(2); // a launch at the final time cannot be plotted
    Press();
    EXPECT_EQ(Find<toolkit::PictureBox>("Picture1")->Drawing(), before);
    for (int n = 12; n <= 19; ++n) {
        EXPECT_EQ(Text(n), readouts[n - 12]) << n;
    }
}

TEST_F(Form1PlotTest, PlotSurvivesBeingCoveredHiddenAndShown) {
    Press();
    QWidget cover;
    // Covers exactly the form's area, so the plot has to come back from what the picture box
    // keeps, with no new press.
    cover.setGeometry(form->geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    form->Hide();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Find<QWidget>("Picture1")->repaint();
    EXPECT_EQ(Shown(200, 100), QColor(0, 0, 225));
    EXPECT_EQ(Shown(40, 100), QColor(0, 225, 0));
}

TEST_F(Form1PlotTest, NextPressClearsThePreviousPlot) {
    Press();
    // Now both are dropped, projectile 2 from x = 10: x runs from 0 to 10 and both fall straight.
    Bar(9)->setValue(0);
    // With x from 0 to 10 the map becomes sx = 600 + 480 x: projectile 1 falls at 600 twips,
    // column 40, and projectile 2 at 5400, column 360. Column 40 was green in the previous plot,
    // so the blue there belongs to the new one.
    Bar(4)->setValue(10);
    Press();
    EXPECT_EQ(Shown(200, 100), Background()); // the old path of projectile 1
    EXPECT_EQ(Shown(40, 100), QColor(0, 0, 225));
    EXPECT_EQ(Shown(360, 100), QColor(0, 225, 0));
}

TEST_F(Form1Test, ReadoutsFollowTheUsersLocale) {
    // The fixture's own form writes a decimal point; this second one, made by the helper, must
    // write the same -19.6 with a comma.
    const std::unique_ptr<Form1> made = test::MainFormIn();
    Form1& spanish = *made;
    spanish.findChild<QScrollBar*>("HScroll9")->setValue(10);
    spanish.findChild<QScrollBar*>("HScroll11")->setValue(2);
    spanish.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(spanish.findChild<QLineEdit*>("Text14")->text(), QStringLiteral("-19,6"));
}

} // namespace
} // namespace quiravel::ui
