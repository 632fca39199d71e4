// The plot's sound, S and Shift+S, where there is no sound server (this test's registration names a
// server socket that does not exist) but the sound device module is at hand: nothing of the sound
// is loaded before it is first asked for; then both entries are disabled and say why. The sound
// itself, through a real server, is tested in tests/sound/.
//
// The first case expects the module not loaded when it begins, as in the process of its own that
// CTest gives it: it must run first when the cases run together in one process.

#include "toolkit/picture_box_accessible.h"
#include "ui/aids/flight_sound.h"
#include "ui/forms/form1.h"

#include "heard.h"
#include "main_form.h"
#include "replay_driver.h"
#include "support/actions.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTest>

#include <memory>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;

const QString kModule = QString::fromUtf8(QUIRAVEL_SOUND_MODULE);

bool ModuleLoaded() {
    return QPluginLoader(kModule).isLoaded();
}

// Whether the sound server's client library is in the process at all.
bool PulseLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains("libpulse");
}

class FlightSoundAidTest : public testing::Test {
protected:
    FlightSoundAidTest()
        : form(test::MainFormIn())
        , drive(*form)
        , sounding(Child<QAction>(form.get(), QStringLiteral("MenuFlightSound")))
        , listen(Child<QAction>(form.get(), QStringLiteral("MenuListenFlight"))) {
        QCoreApplication::addLibraryPath(QFileInfo(kModule).absolutePath());
        form->Show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void Press() {
        drive.Set({{0, 0, 0, 45, 20}, {2, 0, 0, 0, 0}, 3});
        drive.Press();
        drive.plot->setFocus();
        ASSERT_TRUE(drive.plot->hasFocus());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), key, modifiers);
        Heard();
    }
    // What the form said last, if it is new: the last text announced in its window (as in
    // plot_lesson_test.cpp).
    void Heard() { test::TakeHeard(*form, heardCount, utterances); }
    void ExpectUnavailable() {
        for (const QAction* entry : {sounding, listen}) {
            SCOPED_TRACE(entry->objectName().toStdString());
            EXPECT_FALSE(entry->isEnabled());
            EXPECT_FALSE(entry->isChecked());
            EXPECT_EQ(entry->toolTip(), QStringLiteral("No hay salida de sonido"));
            EXPECT_EQ(entry->statusTip(), QStringLiteral("No hay salida de sonido"));
        }
    }

    std::unique_ptr<Form1> form;
    test::ReplayDriver drive;
    QAction* sounding;
    QAction* listen;
    std::vector<QString> utterances;
    int heardCount = 0;
};

// The program starts, draws, replays and probes without loading anything of the sound; S loads
// the module and finds no server: the entries are disabled with the reason, said once, and S does
// nothing more.
TEST_F(FlightSoundAidTest, NothingLoadedUntilSwitchedOnThenDisabledWithTheReason) {
    ASSERT_FALSE(ModuleLoaded()) << "loaded by an earlier case of this process";
    EXPECT_EQ(sounding->text(), QStringLiteral("Sonido del vuelo"));
    EXPECT_TRUE(sounding->isCheckable());
    EXPECT_FALSE(sounding->isChecked());
    EXPECT_TRUE(sounding->isEnabled());
    EXPECT_FALSE(listen->isEnabled()) << "nothing to listen to before a press";
    EXPECT_NE(test::ActionNamed(*drive.plot, "Sonido del vuelo"), nullptr);
    EXPECT_NE(test::ActionNamed(*drive.plot, "Escuchar la trayectoria"), nullptr);

    ASSERT_NO_FATAL_FAILURE(Press());
    EXPECT_TRUE(listen->isEnabled());
    drive.PressR();
    drive.At(500);
    Key(Qt::Key_Space);
    Key(Qt::Key_Space);
    drive.replay->Stop();
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    EXPECT_FALSE(ModuleLoaded());
    EXPECT_FALSE(PulseLoaded());
    EXPECT_EQ(form->findChild<FlightSound*>(), nullptr);

    utterances.clear();
    Key(Qt::Key_S);
    EXPECT_TRUE(ModuleLoaded()) << "S did not ask for sound";
    ExpectUnavailable();
    EXPECT_EQ(utterances, std::vector<QString>{QStringLiteral("No hay salida de sonido")});

    // Disabled, S and Shift+S do nothing; a new press leaves them disabled.
    Key(Qt::Key_S);
    Key(Qt::Key_S, Qt::ShiftModifier);
    ASSERT_NO_FATAL_FAILURE(Press());
    ExpectUnavailable();
    EXPECT_EQ(utterances.size(), 1u);
}

// Shift+S is the first use just as S is; the replay and the probe go on without sound.
TEST_F(FlightSoundAidTest, ListeningFirstFindsNoOutputToo) {
    ASSERT_NO_FATAL_FAILURE(Press());
    utterances.clear();
    Key(Qt::Key_S, Qt::ShiftModifier);
    EXPECT_TRUE(ModuleLoaded());
    ExpectUnavailable();
    EXPECT_EQ(utterances, std::vector<QString>{QStringLiteral("No hay salida de sonido")});

    drive.PressR();
    drive.At(1000);
    EXPECT_TRUE(drive.replay->IsRunning());
    drive.At(4000);
    EXPECT_FALSE(drive.replay->IsRunning());
}

// From the plot's menu, as from the key: the entry chosen, found unavailable, stays unchecked.
TEST_F(FlightSoundAidTest, MenuEntryFindsNoOutput) {
    ASSERT_NO_FATAL_FAILURE(Press());
    sounding->trigger();
    ExpectUnavailable();
}

} // namespace
} // namespace quiravel::ui
