// How regularly the frames of the replay in motion come by the real clock, on the platform Qt is
// given (scripts/bench.sh runs it on an X server of its own): a shown main form replays a press
// whose sweep spans `seconds` (10 unless given) while a key on a scroll bar comes every half
// second, and every paint of the plot is timed. Prints the mean interval between paints, the worst
// gap and how much longer than the sweep the replay took, each with its target: a mean within
// 1.25 frame intervals, no gap over three (no frame more than two intervals late), and no more
// than three intervals past the sweep's length.
//
//   quiravel_replay_gaps [seconds]        (1 to 10)

#include "toolkit/application.h"
#include "toolkit/picture_box.h"
#include "ui/aids/replay.h"
#include "ui/forms/form1.h"

#include "support/actions.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using quiravel::toolkit::PictureBox;
using quiravel::ui::FlightReplay;
using quiravel::ui::Form1;

// The times, in milliseconds of a clock started with it, at which a widget is painted.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* watched) {
        clock.start();
        watched->installEventFilter(this);
    }
    double Now() const { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }
    std::vector<double> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            paints.push_back(Now());
        }
        return false;
    }

private:
    QElapsedTimer clock;
};

int Fail(const char* what) {
    std::fprintf(stderr, "quiravel_replay_gaps: %s\n", what);
    return 1;
}

// A figure in milliseconds, and its target: from `low` (when given) to `high`.
void PrintFigure(const char* name, double value, double high, double low = -1) {
    char target[64];
    if (low < 0) {
        std::snprintf(target, sizeof target, "at most %.2f ms", high);
    } else {
        std::snprintf(target, sizeof target, "%.0f to %.2f ms", low, high);
    }
    std::printf("%-22s %8.2f ms  %-18s %s\n", name, value, target,
                value <= high && value >= std::max(low, 0.0) ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char* argv[]) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (seconds < 1 || seconds > 10) {
        return Fail("seconds must be 1 to 10");
    }
    QApplication app(argc, argv);
    quiravel::toolkit::UseProgramLook();
    Form1 form;
    form.Show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return Fail("the main form was never shown");
    }
    const auto bar = [&form](int n) {
        return form.findChild<QScrollBar*>(QStringLiteral("HScroll%1").arg(n));
    };
    // Projectile 1 thrown level at 10 from the origin, projectile 2 dropped from (100, 0) halfway,
    // both until the final time: a sweep of `seconds`, replayed in as many seconds.
    bar(9)->setValue(10);
    bar(2)->setValue(seconds / 2);
    bar(4)->setValue(100);
    bar(11)->setValue(seconds);
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    auto* plot = form.findChild<PictureBox*>(QStringLiteral("Picture1"));
    auto* replay = form.findChild<FlightReplay*>();
    QAction* action = plot ? quiravel::test::ActionNamed(*plot, "Repetir en movimiento") : nullptr;
    if (!replay || !action) {
        return Fail("the main form offers no replay");
    }
    QCoreApplication::sendPostedEvents();
    const double refresh = form.screen()->refreshRate();
    const double interval = static_cast<int>(1000 / (refresh > 0 ? refresh : 60));

    // A key on HScroll3 every half second, from the window system's queue.
    QScrollBar* moved = bar(3);
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [moved] {
        QCoreApplication::postEvent(moved, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, {}));
        QCoreApplication::postEvent(moved, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right, {}));
    });

    PaintClock paints(plot);
    action->trigger();
    if (!replay->IsRunning()) {
        return Fail("the replay did not start");
    }
    const double started = paints.Now();
    double finished = 0;
    QObject::connect(replay, &FlightReplay::Finished, [&] {
        finished = paints.Now();
        keys.stop();
    });
    keys.start(500);
    if (!QTest::qWaitFor([replay] { return !replay->IsRunning(); }, 1000 * (seconds + 60))) {
        return Fail("the replay did not end");
    }
    const std::vector<double>& times = paints.paints;
    if (times.size() < 2) {
        return Fail("the plot was painted less than twice");
    }
    double worst = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        worst = std::max(worst, times[i] - times[i - 1]);
    }
    const double mean = (times.back() - times.front()) / static_cast<double>(times.size() - 1);
    const double length = finished - started;

    std::printf("The replay in motion on QT_QPA_PLATFORM=%s, a sweep of %d s with a key on a "
                "scroll bar every half second:\n",
                qPrintable(QGuiApplication::platformName()), seconds);
    std::printf("screen refresh %.1f Hz, frame interval %.0f ms, %zu paints\n", refresh, interval,
                times.size());
    std::printf("%-22s %11s  %s\n", "", "measured", "target");
    PrintFigure("mean paint interval", mean, 1.25 * interval);
    PrintFigure("worst gap", worst, 3 * interval);
    PrintFigure("past the sweep's end", length - 1000.0 * seconds, 3 * interval, 0);
    return 0;
}
