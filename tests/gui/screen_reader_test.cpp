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
#include <utility>
#include <vector>

namespace quiravel::ui {
namespace {

// The description events sent for the plot since the handler was installed, with the
// description each one gave; and the notifications shown in the window, with the name of each:
// what the form has screen readers speak. A notification that stands anywhere but in a status bar
// of the form's window is kept marked, so that a check of what is spoken fails on it.
QPointer<QWidget> plot;
std::vector<std::string> described; // UTF-8, printed readably on failure
std::vector<std::string> spoken;

void RecordDescriptions(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (event->type() == QAccessible::DescriptionChanged && event->object() == plot) {
        described.push_back(accessible->text(QAccessible::Description).toStdString());
    }
    if (event->type() == QAccessible::ObjectShow && accessible != nullptr &&
        accessible->role() == QAccessible::Notification) {
        const std::string name = accessible->text(QAccessible::Name).toStdString();
        QAccessibleInterface* bar = accessible->parent();
        const bool inTheBar =
            bar != nullptr && bar->role() == QAccessible::StatusBar && bar->childCount() == 1 &&
            bar->child(0) == accessible && plot != nullptr &&
            bar->parent() == QAccessible::queryAccessibleInterface(plot->window());
        spoken.push_back(inTheBar ? name : "(not in the window's status bar) " + name);
    }
}

class ScreenReaderTest : public testing::Test {
protected:
    ScreenReaderTest() {
        form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        plot = form.findChild<QWidget*>(QStringLiteral("Picture1"));
        described.clear();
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

// Projectile 1 thrown level at 10 from the origin for two seconds: it ends at (20, -19.6), and
// the plot spans x from 0 to 20 and y from -19.6 to 0; projectile 2 stays at the origin, where both
// start: they meet there at 0. The letters are named and a minus said (ui/aids/spoken_words.h).
const char kFirst[] =
    "Proyectil 1 termina en equis 20.0, ye menos 19.6. Proyectil 2 termina en equis 0.0, ye menos "
    "19.6. Proyectil 1 parte de equis 0.0, ye 0.0. Proyectil 2 parte de equis 0.0, ye 0.0. Eje "
    "horizontal de 0.0 a 20.0. Eje vertical de menos 19.6 a 0.0. Se encuentran en t 0.00, en equis "
    "0.0, ye 0.0.";
const char kFirstDrawn[] = "Dibujado. Proyectil 1 termina en equis 20.0, ye menos 19.6. Proyectil "
                           "2 termina en equis 0.0, ye menos 19.6.";
const char kLateRefused[] = "No se dibuja. El proyectil 1 sale en el tiempo final o después.";

TEST_F(ScreenReaderTest, IsToldOfEachNewDescriptionOfThePlot) {
    ASSERT_NE(plot, nullptr);
    ASSERT_NO_FATAL_FAILURE(WaitForTheBridge());

    Set(9, 10);
    Set(11, 2);
    Press();
    EXPECT_EQ(described, std::vector<std::string>{kFirst});

    Press(); // the same plot again: nothing new to tell
    EXPECT_EQ(described, std::vector<std::string>{kFirst});
    // A launch at the final time: refused; the plot stays, its description now led by saying that
    // it shows the press before (it used to stay as it was).
    Set(1, 2);
    Press();
    EXPECT_EQ(described, (std::vector<std::string>{
                             kFirst, std::string("Muestra la pulsación anterior. ") + kFirst}));

    // Projectile 1 launched at 1 flies one second: (10, -4.9); projectile 2 falls to -19.6. At 1,
    // 2 has fallen 4.9 below 1 and falls away faster: nearest then.
    Set(1, 1);
    Press();
    ASSERT_EQ(described.size(), 3u);
    EXPECT_EQ(described[2],
              "Proyectil 1 termina en equis 10.0, ye menos 4.9. Proyectil 2 termina en equis 0.0, "
              "ye menos 19.6. Proyectil 1 parte de equis 0.0, ye 0.0. Proyectil 2 parte de equis "
              "0.0, ye 0.0. Eje horizontal de 0.0 a 10.0. Eje vertical de menos 19.6 a 0.0. "
              "Distancia mínima 4.9 en t 1.00.");
}

// With the plot focused, every press answers in a notification of the window's status bar: one
// that draws with the final points, the same plot again too, one refused with its reason; the
// description itself is not spoken (it used to be, on each change: the press now says it short,
// and D reads it whole).
TEST_F(ScreenReaderTest, FocusedPlotHearsEachPressDrawnOrRefused) {
    ASSERT_NO_FATAL_FAILURE(FocusThePlot());

    Set(9, 10);
    Set(11, 2);
    Press();
    Press();
    Set(1, 2);
    Press();
    EXPECT_EQ(spoken, (std::vector<std::string>{kFirstDrawn, kFirstDrawn, kLateRefused}));
    ASSERT_EQ(described.size(), 2u);
    EXPECT_EQ(described[0], kFirst);
    ASSERT_TRUE(plot->hasFocus()) << "an announcement takes no focus";

    // D, the description whole, in one notification.
    QTest::keyClick(form.windowHandle(), Qt::Key_D);
    ASSERT_EQ(spoken.size(), 4u);
    EXPECT_EQ(spoken[3], described[1]);
}

// The keyboard's probe on the focused plot: each step gives the plot a description led by the
// probe's whole text and has what changes from step to step spoken, as one notification; Esc gives
// the description back, saying nothing. Projectile 1 thrown level at 10 for 2 s: a time mark every
// 0.1 (the one at 0 is the launch itself); at 0.1 it is at x = 1, y = -0.049, with vy = -0.98,
// speed sqrt(100 + 0.9604) = 10.05 and angle atan(-0.098) = -5.6 degrees; at 0.2 at x = 2,
// y = -0.196, with vy = -1.96, speed sqrt(100 + 3.8416) = 10.19 and angle atan(-0.196) = -11.1
// degrees.
TEST_F(ScreenReaderTest, KeyboardProbeLeadsTheDescriptionAndSpeaksEachStep) {
    ASSERT_NO_FATAL_FAILURE(FocusThePlot());
    Set(9, 10);
    Set(11, 2);
    Press();
    const std::string description = described.back();
    described.clear();
    spoken.clear();

    // What each step says first, then the rest of its text, which leads the description.
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"Proyectil 1, Lanzamiento, t 0.00, equis 0.0, ye 0.0, ve ye 0.0",
         "ve equis 10.0, rapidez 10.0, ángulo 0.0"},
        {"Proyectil 1, t 0.1, equis 1.0, ye 0.0, ve ye menos 1.0",
         "ve equis 10.0, rapidez 10.0, ángulo menos 5.6"},
        {"Proyectil 1, t 0.2, equis 2.0, ye menos 0.2, ve ye menos 2.0",
         "ve equis 10.0, rapidez 10.2, ángulo menos 11.1"}};
    QTest::keyClick(form.windowHandle(), Qt::Key_Home);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    std::vector<std::string> said;
    std::vector<std::string> leads;
    for (const auto& [first, details] : steps) {
        said.push_back(first);
        leads.push_back(first + ", " + details + ". " + description);
    }
    EXPECT_EQ(spoken, said);
    EXPECT_EQ(described, leads);

    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(spoken, said) << "hiding the probe says nothing";
    ASSERT_EQ(described.size(), steps.size() + 1);
    EXPECT_EQ(described.back(), description);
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
