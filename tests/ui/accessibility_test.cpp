#include "ui/forms/form1.h"
#include "ui/forms/form2.h"

#include "toolkit/picture_box_accessible.h"
#include "ui/aids/plot_description.h"

#include "main_form.h"
#include "replay_driver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <memory>
#include <ostream>
#include <string>

namespace quiravel::ui {
namespace {

// What a screen reader is told about a widget, through Qt's accessibility interfaces.
QString Told(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(accessible, nullptr) << widget->objectName().toStdString();
    return accessible ? accessible->text(text) : QString();
}

enum class Which { Main, Title };

std::ostream& operator<<(std::ostream& out, Which which) {
    return out << (which == Which::Main ? "Form1" : "Form2");
}

struct Named {
    Which form;
    const char* control;
    const char* name; // UTF-8
};

std::ostream& operator<<(std::ostream& out, const Named& n) {
    return out << n.form << "." << n.control;
}

std::unique_ptr<toolkit::Form> MakeForm(Which which) {
    if (which == Which::Main) {
        return std::make_unique<Form1>();
    }
    return std::make_unique<Form2>();
}

class AccessibleNameTest : public testing::TestWithParam<Named> {};

TEST_P(AccessibleNameTest, ControlTellsWhatItIs) {
    const std::unique_ptr<toolkit::Form> form = MakeForm(GetParam().form);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(GetParam().control));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Told(control, QAccessible::Name), QString::fromUtf8(GetParam().name));
}

constexpr Named kNames[] = {
    {Which::Main, "HScroll1", "Tiempo Inical, proyectil 1"},
    {Which::Main, "Text1", "Tiempo Inical, proyectil 1"},
    {Which::Main, "HScroll2", "Tiempo Inical, proyectil 2"},
    {Which::Main, "Text2", "Tiempo Inical, proyectil 2"},
    {Which::Main, "HScroll3", "Posición Horizontal Inicial, proyectil 1"},
    {Which::Main, "Text3", "Posición Horizontal Inicial, proyectil 1"},
    {Which::Main, "HScroll4", "Posición Horizontal Inicial, proyectil 2"},
    {Which::Main, "Text4", "Posición Horizontal Inicial, proyectil 2"},
    {Which::Main, "HScroll5", "Posición Vertical Inicial, proyectil 1"},
    {Which::Main, "Text5", "Posición Vertical Inicial, proyectil 1"},
    {Which::Main, "HScroll6", "Posición Vertical Inicial, proyectil 2"},
    {Which::Main, "Text6", "Posición Vertical Inicial, proyectil 2"},
    {Which::Main, "HScroll7", "Ángulo Inicial, proyectil 1"},
    {Which::Main, "Text7", "Ángulo Inicial, proyectil 1"},
    {Which::Main, "HScroll8", "Ángulo Inicial, proyectil 2"},
    {Which::Main, "Text8", "Ángulo Inicial, proyectil 2"},
    {Which::Main, "HScroll9", "Rapidez Inicial, proyectil 1"},
    {Which::Main, "Text9", "Rapidez Inicial, proyectil 1"},
    {Which::Main, "HScroll10", "Rapidez Inicial, proyectil 2"},
    {Which::Main, "Text10", "Rapidez Inicial, proyectil 2"},
    {Which::Main, "HScroll11", "Tiempo Final"},
    {Which::Main, "Text11", "Tiempo Final"},
    {Which::Main, "Text12", "Posición Horizontal Final, proyectil 1"},
    {Which::Main, "Text13", "Posición Horizontal Final, proyectil 2"},
    {Which::Main, "Text14", "Posición Vertical Final, proyectil 1"},
    {Which::Main, "Text15", "Posición Vertical Final, proyectil 2"},
    {Which::Main, "Text16", "Ángulo Final, proyectil 1"},
    {Which::Main, "Text17", "Ángulo Final, proyectil 2"},
    {Which::Main, "Text18", "Rapidez Final, proyectil 1"},
    {Which::Main, "Text19", "Rapidez Final, proyectil 2"},
    {Which::Main, "Picture1", "Gráfica"},
    {Which::Main, "Command1", "Aceptar"},
    {Which::Main, "Command4", "Regresar"},
    {Which::Title, "Image1", "Emblema"},
    {Which::Title, "Command1", "Continuar"},
    {Which::Title, "Command2", "Salir"},
};

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleNameTest, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<Named>& info) {
                             return std::string(info.param.form == Which::Main ? "Form1_"
                                                                               : "Form2_") +
                                    info.param.control;
                         });

// The plot is a chart to screen readers, named, and described by what it shows: nothing at load,
// then the projectiles' final and start points and the ranges of the last press that drew.
TEST(AccessibilityTest, PlotIsAChartDescribedByItsLastDrawing) {
    const std::unique_ptr<Form1> made = test::MainFormIn();
    Form1& form = *made;
    QWidget* plot = form.findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_NE(plot, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(plot);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Chart);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Gráfica"));
    const auto description = [accessible] {
        return accessible->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(description(), "");

    const auto set = [&form](int bar, int value) {
        form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(bar))->setValue(value);
    };
    const auto press = [&form] {
        form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    };
    // Projectile 1 thrown level at 10 from the origin, projectile 2 dropped from (0, 100), final
    // time 2: 1 ends at (20, -4.9 * 2 * 2) = (20, -19.6), 2 at (0, 100 - 19.6) = (0, 80.4). The
    // plot spans x from 0 to 20 and y from -19.6 (1 at the end) to 100 (2 at the start). Both fall
    // alike, so 1 stays 100 below 2 and moves away across: nearest, 100 apart, at the start.
    set(9, 10);
    set(6, 100);
    set(11, 2);
    press();
    const std::string drawn = "Proyectil 1 termina en equis 20,0, ye menos 19,6. "
                              "Proyectil 2 termina en equis 0,0, ye 80,4. "
                              "Proyectil 1 parte de equis 0,0, ye 0,0. "
                              "Proyectil 2 parte de equis 0,0, ye 100,0. "
                              "Eje horizontal de 0,0 a 20,0. Eje vertical de menos 19,6 a 100,0. "
                              "Distancia mínima 100,0 en t 0,00.";
    EXPECT_EQ(description(), drawn);

    set(1, 2); // a launch at the final time: refused, the plot as it was
    press();
    EXPECT_EQ(description(), "Muestra la pulsación anterior. " + drawn);

    // Projectile 1 launched at 1 flies one second: it ends at (10, -4.9). With d = t - 1, 1 is
    // at (10 d, -4.9 d^2) and 2 at (0, 100 - 4.9 (d + 1)^2): 9.8 d - 95.1 apart in height, so the
    // distance shrinks all second long, to sqrt(10^2 + 85.3^2) = 85.88 at the final time.
    set(1, 1);
    press();
    EXPECT_EQ(description(), "Proyectil 1 termina en equis 10,0, ye menos 4,9. "
                             "Proyectil 2 termina en equis 0,0, ye 80,4. "
                             "Proyectil 1 parte de equis 0,0, ye 0,0. "
                             "Proyectil 2 parte de equis 0,0, ye 100,0. "
                             "Eje horizontal de 0,0 a 10,0. Eje vertical de menos 4,9 a 100,0. "
                             "Distancia mínima 85,9 en t 2,00.");
}

// What the plot's window has said last to screen readers (see toolkit/picture_box_accessible.h);
// empty when nothing.
QString SaidLast(QWidget* plot) {
    return toolkit::AnnouncedIn(*plot->window()).Last;
}

// A press that draws is said in one short sentence, its final points first, whichever control has
// the focus; the plot's description changes and is not said; the replay is said as it starts and
// not when it ends. A refused press says why, and until the next press that draws the description
// says that it shows the earlier press.
TEST(AccessibilityTest, EachPressIsSaidShortAndARefusalSaysWhy) {
    const std::unique_ptr<Form1> made = test::MainFormIn();
    Form1& form = *made;
    test::ReplayDriver drive(form);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto set = [&form](int bar, int value) {
        form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(bar))->setValue(value);
    };
    auto* aceptar = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    aceptar->setFocus();
    // Projectile 1 thrown level at 10 from the origin for 2 s: it ends at (20, -19.6); projectile
    // 2 falls from the origin to (0, -19.6).
    set(9, 10);
    set(11, 2);
    aceptar->click();
    const QString drawn = QStringLiteral("Dibujado. Proyectil 1 termina en equis 20,0, ye menos "
                                         "19,6. Proyectil 2 termina en equis 0,0, ye menos 19,6.");
    EXPECT_EQ(SaidLast(drive.plot), drawn);
    const int count = toolkit::AnnouncedIn(form).Count;
    const QString description = drive.plot->accessibleDescription();
    EXPECT_TRUE(description.startsWith(
        QStringLiteral("Proyectil 1 termina en equis 20,0, ye menos 19,6. ")));

    drive.plot->setFocus();
    drive.PressR();
    EXPECT_EQ(SaidLast(drive.plot), QStringLiteral("Repitiendo el vuelo"));
    drive.At(2500); // past the flight's 2 s: the replay ends, saying nothing
    EXPECT_EQ(toolkit::AnnouncedIn(form).Count, count + 1);
    EXPECT_EQ(drive.plot->accessibleDescription(), description);

    aceptar->setFocus();
    set(1, 2); // projectile 1 launched at the final time
    aceptar->click();
    EXPECT_EQ(SaidLast(drive.plot),
              QString::fromUtf8("No se dibuja. El proyectil 1 sale en el tiempo final o después."));
    EXPECT_EQ(drive.plot->accessibleDescription(),
              QString::fromUtf8("Muestra la pulsación anterior. ") + description);
    set(1, 1); // flies 1 s: drawn again, and the description is the new press's alone
    aceptar->click();
    EXPECT_TRUE(drive.plot->accessibleDescription().startsWith(
        QStringLiteral("Proyectil 1 termina en equis 10,0, ye menos 4,9.")));
}

// Why a press draws nothing, in the drawing guard's order: the final time 0 before the launches,
// both launches before either, either before the plot's size.
struct Refusal {
    const char* name;
    SimulationInput input;
    const char* said; // UTF-8; empty for a press that draws
};
const Refusal kRefusals[] = {
    {"final_time_zero", {{0, 0, 0, 0, 10}, {0, 0, 0, 0, 10}, 0}, "El tiempo final es 0."},
    {"both_late",
     {{3, 0, 0, 0, 10}, {5, 0, 0, 0, 10}, 3},
     "Los dos proyectiles salen en el tiempo final o después."},
    {"first_late",
     {{3, 0, 0, 0, 10}, {0, 0, 0, 0, 10}, 3},
     "El proyectil 1 sale en el tiempo final o después."},
    {"second_late",
     {{0, 0, 0, 0, 10}, {4, 0, 0, 0, 10}, 3},
     "El proyectil 2 sale en el tiempo final o después."},
    // Both straight up from x = 0: the angle of 90 with pi as 3.1416 still drifts, so the plot
    // has a width; both dropped from one place have none.
    {"no_width", {{0, 5, 0, 0, 0}, {0, 5, 10, 0, 0}, 3}, "La gráfica no tendría anchura."},
    {"draws", {{0, 0, 0, 45, 10}, {0, 0, 0, 0, 10}, 3}, ""},
};

class RefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusalTest, SaysTheGuardsReason) {
    const Refusal& c = GetParam();
    const QString expected =
        *c.said ? QStringLiteral("No se dibuja. ") + QString::fromUtf8(c.said) : QString();
    EXPECT_EQ(RefusedText(c.input), expected);
}

INSTANTIATE_TEST_SUITE_P(Presses, RefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });

// Whatever the focus can reach is named, and no two controls of one kind share a name: a screen
// reader user can tell every stop of the Tab order from the others.
class ReachableControlsTest : public testing::TestWithParam<Which> {};

TEST_P(ReachableControlsTest, AreNamedAndTellApart) {
    const std::unique_ptr<toolkit::Form> form = MakeForm(GetParam());
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QSet<QString> seen;
    int reachable = 0;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(form.get())) {
            continue;
        }
        ++reachable;
        const std::string name = control->objectName().toStdString();
        const QString told = Told(control, QAccessible::Name);
        EXPECT_FALSE(told.trimmed().isEmpty()) << name;
        const QString key =
            QString::number(QAccessible::queryAccessibleInterface(control)->role()) + told;
        EXPECT_FALSE(seen.contains(key)) << name << " shares its name: " << told.toStdString();
        seen.insert(key);
    }
    EXPECT_EQ(reachable, GetParam() == Which::Main ? 33 : 2);
}

INSTANTIATE_TEST_SUITE_P(Forms, ReachableControlsTest, testing::Values(Which::Main, Which::Title),
                         [](const testing::TestParamInfo<Which>& info) {
                             return std::string(info.param == Which::Main ? "Form1" : "Form2");
                         });

} // namespace
} // namespace quiravel::ui
