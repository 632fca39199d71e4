// The replay in motion on a real X server, run by on_xvfb.sh: over a replay of 10 s, with the
// real clock and the event loop, every repaint of the plot is timed. No frame may come more than
// two frame intervals late, the scroll bars keep working meanwhile, and the end is the press's
// drawing.

#include "ui/form1.h"
#include "ui/replay.h"

#include "toolkit/picture_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace quiravel::ui {
namespace {

// The times, in milliseconds of a clock started with it, at which a widget is painted.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* watched) {
        clock.start();
        watched->installEventFilter(this);
    }
    QElapsedTimer clock;
    std::vector<double> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            paints.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        return false;
    }
};

TEST(ReplayTimingTest, FramesComeAtTheScreensRateAndTheFormKeepsWorking) {
    Form1 form;
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto bar = [&form](int n) {
        return form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(n));
    };
    // Projectile 1 thrown level at 10 from the origin, projectile 2 dropped from (100, 0) at
    // time 5, final time 10: a sweep of 10 s, replayed in 10 s.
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
    const double refresh = form.screen()->refreshRate();
    const double interval = static_cast<int>(1000 / (refresh > 0 ? refresh : 60));

    QAction* action = nullptr;
    for (QAction* a : plot->actions()) {
        action = a->text() == QStringLiteral("Repetir en movimiento") ? a : action;
    }
    ASSERT_NE(action, nullptr);

    // A key on HScroll3 every half second, from the window system's queue: each raises it by 5.
    QScrollBar* moved = bar(3);
    QTimer keys;
    int keysSent = 0;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        QCoreApplication::postEvent(moved, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
        QCoreApplication::postEvent(moved, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right, {}));
        ++keysSent;
    });

    PaintClock paints(plot);
    action->trigger();
    ASSERT_TRUE(replay->IsRunning());
    const double started = static_cast<double>(paints.clock.nsecsElapsed()) / 1e6;
    double finished = 0;
    QObject::connect(replay, &FlightReplay::Finished, [&] {
        finished = static_cast<double>(paints.clock.nsecsElapsed()) / 1e6;
        keys.stop();
    });
    keys.start(500);
    ASSERT_TRUE(QTest::qWaitFor([replay] { return !replay->IsRunning(); }, 15000));
    QCoreApplication::sendPostedEvents();

    const std::vector<double>& times = paints.paints;
    ASSERT_GT(times.size(), 100u);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) {
        gaps.push_back(times[i] - times[i - 1]);
    }
    const double worst = *std::max_element(gaps.begin(), gaps.end());
    const double mean = (times.back() - times.front()) / static_cast<double>(gaps.size());
    std::printf("screen refresh %.1f Hz, frame interval %.0f ms; %zu paints over %.0f ms of "
                "replay; mean interval %.2f ms, worst gap %.2f ms\n",
                refresh, interval, times.size(), finished - started, mean, worst);
    RecordProperty("worst_gap_ms", std::to_string(worst));
    RecordProperty("mean_interval_ms", std::to_string(mean));
    EXPECT_LE(worst, 3 * interval) << "a frame came more than two intervals late";
    EXPECT_LE(mean, 1.25 * interval);
    EXPECT_GE(finished - started, 10000);
    EXPECT_LE(finished - started, 10000 + 3 * interval);

    EXPECT_TRUE(plot->Drawing() == pressed);
    EXPECT_TRUE(replay->Markers().empty());
    EXPECT_GE(keysSent, 19);
    EXPECT_EQ(moved->value(), std::min(5 * keysSent, 100));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Text3"))->text(),
              QString::number(moved->value()));
}

} // namespace
} // namespace quiravel::ui
