#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/forms/forms.h"

#include "toolkit/picture_box.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <ostream>

namespace quiravel::ui {
namespace {

// A key pressed and released as the window system delivers it: to the window that has the
// keyboard focus, which hands it to its focus widget.
void Key(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i) {
        QWindow* focus = QGuiApplication::focusWindow();
        ASSERT_NE(focus, nullptr) << "no window has the keyboard focus";
        QTest::keyClick(focus, key, modifiers);
    }
}

QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

QString Text(QWidget* form, int box) {
    const auto* edit = test::Child<QLineEdit>(form, QStringLiteral("Text%1").arg(box));
    return edit ? edit->text() : QString();
}

// Waits until the form is the active window, as it is once shown, and its focus is on `focused`.
void ExpectActive(QWidget* form, const char* focused) {
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form)) << form->objectName().toStdString();
    EXPECT_EQ(FocusName(), QString::fromLatin1(focused)) << form->objectName().toStdString();
}

struct ButtonKey : test::NamedRow {
    Qt::Key key;
};

class KeyboardSessionTest : public testing::TestWithParam<ButtonKey> {
protected:
    ~KeyboardSessionTest() override {
        UnloadForms();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // A whole session from the keyboard alone: launch settings with the scroll bar keys, then
    // "Aceptar", "Regresar", "Continuar", "Regresar" and "Salir" with the focused button's key.
    void Session() {
        const Qt::Key press = GetParam().key;
        Form1* main = LoadedMainForm();
        ExpectActive(main, "HScroll1");
        if (HasFatalFailure()) {
            return;
        }

        // Launch time of projectile 1: every key of the bar, ending where it began.
        Key(Qt::Key_Right);
        EXPECT_EQ(Text(main, 1), QStringLiteral("1"));
        Key(Qt::Key_End);
        EXPECT_EQ(Text(main, 1), QStringLiteral("50"));
        Key(Qt::Key_Home);
        EXPECT_EQ(Text(main, 1), QStringLiteral("0"));

        // Projectile 2 starts at x = 20: two pages of 10.
        Key(Qt::Key_Tab, 6);
        ASSERT_EQ(FocusName(), QStringLiteral("HScroll4"));
        Key(Qt::Key_PageDown, 2);
        EXPECT_EQ(Text(main, 4), QStringLiteral("20"));

        // Angle of projectile 1: to both ends, then nine pages of 10 back to 0.
        Key(Qt::Key_Tab, 6);
        ASSERT_EQ(FocusName(), QStringLiteral("HScroll7"));
        Key(Qt::Key_End);
        EXPECT_EQ(Text(main, 7), QStringLiteral("90"));
        Key(Qt::Key_Home);
        EXPECT_EQ(Text(main, 7), QStringLiteral("-90"));
        Key(Qt::Key_PageDown, 9);
        EXPECT_EQ(Text(main, 7), QStringLiteral("0"));

        // Speed of projectile 1: three steps of 5 up, one down.
        Key(Qt::Key_Tab, 4);
        ASSERT_EQ(FocusName(), QStringLiteral("HScroll9"));
        Key(Qt::Key_Right, 3);
        Key(Qt::Key_Left);
        EXPECT_EQ(Text(main, 9), QStringLiteral("10"));

        // Final time: from the end, nine pages of 5 and three steps of 1 down to 2.
        Key(Qt::Key_Tab, 4);
        ASSERT_EQ(FocusName(), QStringLiteral("HScroll11"));
        Key(Qt::Key_End);
        Key(Qt::Key_PageUp, 9);
        EXPECT_EQ(Text(main, 11), QStringLiteral("5"));
        Key(Qt::Key_Left, 3);
        EXPECT_EQ(Text(main, 11), QStringLiteral("2"));

        // Projectile 1 thrown at speed 10, projectile 2 dropped from x = 20, final time 2.
        // 1: x = 20, y = -4.9 * 2 * 2 = -19.6, velocity (10, -19.6): -62.97 degrees, speed
        // sqrt(100 + 384.16) = 22.004. 2: x = 20, y = -19.6, velocity (0, -19.6): straight down.
        Key(Qt::Key_Tab, 2);
        ASSERT_EQ(FocusName(), QStringLiteral("Command1"));
        Key(press);
        const char* const readouts[] = {"20.0",  "20.0",  "-19.6", "-19.6",
                                        "-63.0", "-90.0", "22.0",  "19.6"};
        for (int n = 12; n <= 19; ++n) {
            EXPECT_EQ(Text(main, n), QString::fromLatin1(readouts[n - 12])) << "Text" << n;
        }
        toolkit::PictureBox* plot = main->findChild<toolkit::PictureBox*>("Picture1");
        ASSERT_NE(plot, nullptr);
        const QImage drawn = plot->Drawing().copy();

        // "Regresar" goes to the title form, whose focus is on "Continuar".
        Key(Qt::Key_Tab);
        ASSERT_EQ(FocusName(), QStringLiteral("Command4"));
        Key(press);
        EXPECT_FALSE(main->isVisible());
        Form2* title = LoadedTitleForm();
        ExpectActive(title, "Command1");
        if (HasFatalFailure()) {
            return;
        }

        // "Continuar" brings back the same main form as it was left, plot included, with the
        // focus where it was.
        Key(press);
        EXPECT_FALSE(title->isVisible());
        ASSERT_EQ(LoadedMainForm(), main);
        ExpectActive(main, "Command4");
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(Text(main, 11), QStringLiteral("2"));
        EXPECT_EQ(Text(main, 16), QStringLiteral("-63.0"));
        EXPECT_EQ(plot->Drawing(), drawn);

        // "Regresar" again, then Tab to "Salir", which ends the program.
        Key(press);
        ExpectActive(title, "Command1");
        if (HasFatalFailure()) {
            return;
        }
        Key(Qt::Key_Tab);
        ASSERT_EQ(FocusName(), QStringLiteral("Command2"));
        ended = true;
        Key(press);
    }

    bool ended = false;
};

TEST_P(KeyboardSessionTest, DrivesTheWholeProgram) {
    QObject guard;
    QTimer::singleShot(20000, &guard, [] { QCoreApplication::exit(99); }); // a hung session
    QTimer::singleShot(0, &guard, [this] {
        Session();
        if (!ended) {
            QCoreApplication::exit(98); // the session stopped short; end the loop
        }
    });
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(ended);
}

INSTANTIATE_TEST_SUITE_P(ButtonKeys, KeyboardSessionTest,
                         testing::Values(ButtonKey{"Space", Qt::Key_Space},
                                         ButtonKey{"Return", Qt::Key_Return},
                                         ButtonKey{"Enter", Qt::Key_Enter}),
                         test::RowName());

} // namespace
} // namespace quiravel::ui
