// The main form's plot as a screen reader meets it: run by screen_reader_test.sh on an X server
// and an accessibility bus of its own, with Qt's AT-SPI bridge switched on, so that Qt sends
// accessibility events as it does when a screen reader runs.

#include "ui/forms/form1.h"
#include "ui/forms/keys_dialog.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace quiravel::ui {
namespace {

// The description events sent for the plot since the handler was installed, with the
// description each one announced; and the focus events of the plot's children, with the name of
// each: what the plot has screen readers speak.
QPointer<QWidget> plot;
std::vector<std::string> announced; // UTF-8, printed readably on failure
std::vector<std::string> spoken;

void RecordDescriptions(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (event->type() == QAccessible::DescriptionChanged && event->object() == plot) {
        announced.push_back(accessible->text(QAccessible::Description).toStdString());
    }
    if (event->type() == QAccessible::Focus && accessible != nullptr && plot != nullptr &&
        accessible->parent() == QAccessible::queryAccessibleInterface(plot)) {
        spoken.push_back(accessible->text(QAccessible::Name).toStdString());
    }
}

class ScreenReaderTest : public testing::Test {
protected:
    ScreenReaderTest() {
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        plot = form.findChild<QWidget*>(QStringLiteral("Picture1"));
        announced.clear();
        spoken.clear();
        previous = QAccessible::installUpdateHandler(RecordDescriptions);
    }
    ~ScreenReaderTest() override { QAccessible::installUpdateHandler(previous); }

    void Set(int bar, int value) {
        form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(bar))->setValue(value);
    }
    void Press() { form.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }
    static void WaitForTheBridge() {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, test::kPatienceMs))
            << "the accessibility bridge never became active";
    }
    // The window active, the plot focused, the bridge on.
    void FocusThePlot() {
        ASSERT_NE(plot, nullptr);
        ASSERT_NO_FATAL_FAILURE(WaitForTheBridge());
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        plot->setFocus();
        ASSERT_TRUE(plot->hasFocus());
    }

    Form1 form;
    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(ScreenReaderTest, IsToldOfEachNewDescriptionOfThePlot) {
    ASSERT_NE(plot, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTheBridge());

    // Projectile 1 thrown level at 10 from the origin for two seconds: it ends at (20, -19.6),
    // and the plot spans x from 0 to 20 and y from -19.6 to 0; projectile 2 stays at the origin,
    // where both start: they meet there at 0.
    Set(9, 10);
    Set(11, 2);
    Press();
    const std::vector<std::string> first = {
        "Proyectil 1 termina en x 20.0, y -19.6. Proyectil 2 termina en x 0.0, y -19.6. "
        "Proyectil 1 parte de x 0.0, y 0.0. Proyectil 2 parte de x 0.0, y 0.0. "
        "Eje horizontal de 0.0 a 20.0. Eje vertical de -19.6 a 0.0. "
        "Se encuentran en t 0.00, en x 0.0, y 0.0."};
    EXPECT_EQ(announced, first);

    Press(); // the same plot again: nothing new to tell
    Set(1, 2);
    Press(); // a launch at the final time: refused, nothing changes
    EXPECT_EQ(announced, first);

    // Projectile 1 launched at 1 flies one second: (10, -4.9); projectile 2 falls to -19.6. At 1,
    // 2 has fallen 4.9 below 1 and falls away faster: nearest then.
    Set(1, 1);
    Press();
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[1], "Proyectil 1 termina en x 10.0, y -4.9. "
                            "Proyectil 2 termina en x 0.0, y -19.6. "
                            "Proyectil 1 parte de x 0.0, y 0.0. Proyectil 2 parte de x 0.0, y 0.0. "
                            "Eje horizontal de 0.0 a 10.0. Eje vertical de -19.6 a 0.0. "
                            "Distancia mínima 4.9 en t 1.00.");
}

// With the plot focused, each new description is also a focus event of a child of the plot named
// by the description, which Orca speaks at once; a press that changes nothing sends none.
TEST_F(ScreenReaderTest, FocusedPlotHasEachNewDescriptionSpoken) {
    ASSERT_NO_FATAL_FAILURE(FocusThePlot());

    // As in the test above: projectile 1 thrown level at 10 for two seconds.
    Set(9, 10);
    Set(11, 2);
    Press();
    Press();
    const std::vector<std::string> expected = {
        "Proyectil 1 termina en x 20.0, y -19.6. Proyectil 2 termina en x 0.0, y -19.6. "
        "Proyectil 1 parte de x 0.0, y 0.0. Proyectil 2 parte de x 0.0, y 0.0. "
        "Eje horizontal de 0.0 a 20.0. Eje vertical de -19.6 a 0.0. "
        "Se encuentran en t 0.00, en x 0.0, y 0.0."};
    EXPECT_EQ(spoken, expected);
    EXPECT_EQ(announced, expected);
}

// The keyboard's probe on the focused plot: each step gives the plot a description led by the
// probe's spoken text, and has that text spoken, as one focus event; Esc gives the description
// back, saying nothing. Projectile 1 thrown level at 10 for 2 s: a time mark every 0.1 (the one at
// 0 is the launch itself); at 0.1 it is at x = 1, y = -0.049, with vy = -0.98, speed
// sqrt(100 + 0.9604) = 10.05 and angle atan(-0.098) = -5.6 degrees; at 0.2 at x = 2, y = -0.196,
// with vy = -1.96, speed sqrt(100 + 3.8416) = 10.19 and angle atan(-0.196) = -11.1 degrees.
TEST_F(ScreenReaderTest, KeyboardProbeLeadsTheDescriptionAndSpeaksEachStep) {
    ASSERT_NO_FATAL_FAILURE(FocusThePlot());
    Set(9, 10);
    Set(11, 2);
    Press();
    const std::string description = announced.back();
    announced.clear();
    spoken.clear();

    const std::vector<std::string> steps = {
        "Proyectil 1, Lanzamiento, t 0.00, x 0.0, y 0.0, vx 10.0, vy 0.0, rapidez 10.0, "
        "ángulo 0.0",
        "Proyectil 1, t 0.1, x 1.0, y 0.0, vx 10.0, vy -1.0, rapidez 10.0, ángulo -5.6",
        "Proyectil 1, t 0.2, x 2.0, y -0.2, vx 10.0, vy -2.0, rapidez 10.2, ángulo -11.1"};
    QTest::keyClick(form.windowHandle(), Qt::Key_Home);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(spoken, steps);
    std::vector<std::string> described;
    for (const std::string& step : steps) {
        described.push_back(step + ". " + description);
    }
    EXPECT_EQ(announced, described);

    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(spoken, steps) << "hiding the probe says nothing";
    ASSERT_EQ(announced.size(), steps.size() + 1);
    EXPECT_EQ(announced.back(), description);
}

// What the focus events of the keys' table name, in order.
std::vector<std::string> focused;

void RecordTableFocus(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (event->type() == QAccessible::Focus && accessible != nullptr &&
        event->object()->objectName() == QLatin1String("KeysTable")) {
        focused.push_back((accessible->role() == QAccessible::Cell ? "cell " : "table ") +
                          accessible->text(QAccessible::Name).toStdString());
    }
}

// F1's list of keys: the focus comes to the table as its window becomes active, and then to its
// first row, which screen readers read; Down goes on to the next row, and Tab back from "Cerrar"
// comes to the row again.
TEST_F(ScreenReaderTest, KeysListHasItsCurrentRowSpoken) {
    ASSERT_NO_FATAL_FAILURE(FocusThePlot());
    focused.clear();
    QAccessible::installUpdateHandler(RecordTableFocus);
    QTest::keyClick(form.windowHandle(), Qt::Key_F1);
    auto* dialog = form.findChild<KeysDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    const std::string first = "cell " + std::string(KeyRows()[0].Keys);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return !focused.empty() && focused.back().starts_with("cell"); }, test::kPatienceMs));
    EXPECT_EQ(focused.back(), first);
    EXPECT_NE(std::find(focused.begin(), focused.end(), "table Teclas"), focused.end());

    QTest::keyClick(dialog->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(focused.back(), "cell " + std::string(KeyRows()[1].Keys));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Up);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
    focused.clear();
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return !focused.empty() && focused.back().starts_with("cell"); }, test::kPatienceMs));
    EXPECT_EQ(focused, (std::vector<std::string>{"table Teclas", first}));
    QAccessible::installUpdateHandler(RecordDescriptions);
    dialog->close();
}

} // namespace
} // namespace quiravel::ui
