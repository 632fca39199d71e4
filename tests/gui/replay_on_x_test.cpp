// The replay in motion on a real X server, run by on_xvfb.sh: its own timer brings the frames
// through the event loop and the window system while a scroll bar is moved from the keyboard, and
// the end is exactly the press's drawing. The replay's clock is the test's, moved by a timer of
// its own, so that what is checked holds however slow the machine is; how regularly the frames
// come by the real clock is measured by bench/replay_gaps.cpp.

#include "ui/aids/replay.h"
#include "ui/forms/form1.h"

#include "toolkit/picture_box.h"

#include "support/actions.h"
#include "support/paint_log.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <vector>

namespace quiravel::ui {
namespace {

// What the replay and the bar showed when a key was sent.
struct AtKey {
    bool running;
    int paints;
    double reached; // the replay's time
    int value;
};

TEST(ReplayOnXTest, FramesKeepComingWhileABarMovesAndTheEndIsThePress) {
    Form1 form;
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto bar = [&form](int n) {
        return form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(n));
    };
    // Projectile 1 thrown level at 10 from the origin, projectile 2 dropped from (100, 0) at
    // time 5, final time 10: a sweep of 10 s, replayed in 10 s of the replay's clock.
    bar(9)->setValue(10);
    bar(2)->setValue(5);
    bar(4)->setValue(100);
    bar(11)->setValue(10);
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    auto* plot = form.findChild<toolkit::PictureBox*>(QStringLiteral("Picture1"));
    auto* replay = form.findChild<FlightReplay*>();
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(replay, nullptr);
    QCoreApplication::sendPostedEvents();
    const QImage pressed = plot->Drawing().copy();

    QAction* action = test::ActionNamed(*plot, "Repetir en movimiento");
    ASSERT_NE(action, nullptr);

    // The clock moves 100 ms at each tick of a timer of the test; every tenth tick, a second of
    // the replay, a key from the window system's queue raises HScroll3 by 5, up to the ninth. The
    // replay ends with the 100th tick.
    qint64 now = 0;
    replay->SetClock([&now] { return now; });
    QScrollBar* moved = bar(3);
    test::PaintLog counter(plot);
    std::vector<AtKey> keys;
    QTimer ticks;
    int tick = 0;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        now += 100;
        if (++tick % 10 == 0 && tick < 100) {
            keys.push_back({replay->IsRunning(), counter.paints, replay->Time(), moved->value()});
            QCoreApplication::postEvent(moved, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
            QCoreApplication::postEvent(moved,
                                        new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right, {}));
        }
    });

    action->trigger();
    ASSERT_TRUE(replay->IsRunning());
    ticks.start(16);
    // Only a hang ends the wait: the replay's end comes with the clock, not with the time.
    ASSERT_TRUE(QTest::qWaitFor([replay] { return !replay->IsRunning(); }, test::kPatienceMs));
    ticks.stop();
    QCoreApplication::sendPostedEvents();

    ASSERT_EQ(keys.size(), 9u);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        EXPECT_TRUE(keys[k].running) << "key " << k;
        EXPECT_EQ(keys[k].value, static_cast<int>(5 * k)) << "the keys before key " << k;
        if (k > 0) {
            EXPECT_GT(keys[k].paints, keys[k - 1].paints) << "no frame painted before key " << k;
            EXPECT_GT(keys[k].reached, keys[k - 1].reached) << "no step before key " << k;
        }
    }
    EXPECT_TRUE(plot->Drawing() == pressed);
    EXPECT_TRUE(replay->Markers().empty());
    EXPECT_EQ(moved->value(), 5 * 9);
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("45"));
}

} // namespace
} // namespace quiravel::ui
