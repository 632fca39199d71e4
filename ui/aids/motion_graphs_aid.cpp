/*
 * Opens and closes the window of motion graphs with a checkable action, and keeps its shared time
 * in step with the main form's probes and replay. Presses and times come in through Drawn and
 * TimeMoved and pass to the window while it is open; the window's own moves go out through
 * GraphsMoved to the keyboard's probe. Each opening makes a new window, and `window` is null again
 * once it has closed.
 */
#include "ui/aids/motion_graphs_aid.h"

#include "ui/actions.h"
#include "ui/aids/keyboard_probe.h"
#include "ui/aids/motion_graphs.h"
#include "ui/aids/plot_points.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace quiravel::ui {

MotionGraphsAid::MotionGraphsAid(PlotPoints& plotPoints, KeyboardProbe& keyboardProbe,
                                 QWidget& mainForm)
    : QObject(&mainForm)
    , points(plotPoints)
    , keyboard(keyboardProbe)
    , form(mainForm)
    , action(MakeAction(mainForm, {.Name = "MenuMotionGraphs",
                                   .Text = QStringLiteral("Gráficas del movimiento"),
                                   .Keys = {QKeySequence(Qt::Key_G)},
                                   .Checkable = true})) {
    setObjectName(QStringLiteral("MotionGraphsAid"));
    connect(action, &QAction::toggled, this, &MotionGraphsAid::Switch);
}

MotionGraphs* MotionGraphsAid::Window() const {
    return window;
}

void MotionGraphsAid::Drawn(const PressAnalysis& press) {
    if (window) {
        window->ShowPress(press);
    }
}

void MotionGraphsAid::TimeMoved(const SharedTime& now) {
    if (window && !following) {
        const Time time = TimeOf(now);
        window->SetSharedTime(time.T, time.Projectile);
    }
    // Stored after TimeOf has compared against it, and without a window too, so that Open has the
    // latest time.
    last = now;
}

// A replay comes first, then the probe that has just changed, the mouse's before the keyboard's:
// with the mouse still on point 3 and the keyboard gone from 5 to 6, 6 wins. With neither changed,
// the mouse's stands.
MotionGraphsAid::Time MotionGraphsAid::TimeOf(const SharedTime& now) const {
    if (now.Replay) {
        return {now.Replay, 0};
    }
    const auto at = [this](std::size_t point) {
        const NamedPoint& named = points.Places().Points[point];
        return Time{named.T, named.Projectile};
    };
    if (now.MouseProbed && now.MouseProbed != last.MouseProbed) {
        return at(*now.MouseProbed);
    }
    if (now.Probed && (now.Probed != last.Probed || !now.MouseProbed)) {
        return at(*now.Probed);
    }
    if (now.MouseProbed) {
        return at(*now.MouseProbed);
    }
    return {};
}

void MotionGraphsAid::Switch(bool on) {
    if (on && !window) {
        Open();
    } else if (!on && window) {
        window->close(); // as its close box does
    }
}

void MotionGraphsAid::Open() {
    window = new MotionGraphs(&form, points.Format());
    connect(window, &MotionGraphs::Closed, this, &MotionGraphsAid::WindowClosed);
    connect(window, &MotionGraphs::SharedTimeMoved, this, &MotionGraphsAid::GraphsMoved);
    if (const PressAnalysis* press = points.Press()) {
        window->ShowPress(*press);
        const Time time = TimeOf(last);
        // Has to follow ShowPress, which clears the time.
        window->SetSharedTime(time.T, time.Projectile);
    }
    form.installEventFilter(this);
    hiddenWithForm = false;
    window->Show();
    window->activateWindow(); // its keys at once, as a desktop gives a new window the focus
    emit WindowChanged();
}

void MotionGraphsAid::WindowClosed() {
    form.removeEventFilter(this);
    // The signal comes from the window's own closing, so its deletion waits for the event loop.
    // `window` is null before the action is unticked, as that runs Switch again.
    window->deleteLater();
    window = nullptr;
    hiddenWithForm = false;
    action->setChecked(false);
    emit WindowChanged();
}

void MotionGraphsAid::GraphsMoved(std::optional<double> t) {
    // While this is set, TimeMoved does not send a time back to the window, which would clear the
    // mark its keys stand on.
    following = true;
    if (t) {
        keyboard.ShowAt(window->Projectile(), *t);
    } else {
        keyboard.Hide(true);
    }
    following = false;
}

bool MotionGraphsAid::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Only the form's own showing and hiding: not a minimize by the window system.
    if (!window || event->spontaneous()) {
        return false;
    }
    if (event->type() == QEvent::Hide && window->isVisible()) {
        window->hide();
        // Only a window hidden here is shown again with the form.
        hiddenWithForm = true;
    } else if (event->type() == QEvent::Show && hiddenWithForm) {
        hiddenWithForm = false;
        window->Show();
    }
    return false;
}

} // namespace quiravel::ui
