#pragma once

#include "ui/aids/aid.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QEvent;
class QWidget;

namespace quiravel::ui {

class KeyboardProbe;
class MotionGraphs;
class PlotPoints;

// G, "Gráficas del movimiento": the window of the motion against time (MotionGraphs) for the last
// press that drew, following every later one. Its checkable entry and G on the focused plot open
// and close it; its close box and G on a graph close it too. It is made when first opened and is
// gone once closed; it hides with the main form and comes back with it.
//
// The plot and the graphs show one time: the replay's while it runs, else the point of the probe
// that moved last. Moving the time over a graph, with the mouse or the keys, puts the keyboard's
// probe on the mark of the same projectile nearest in time; Esc there hides it.
class MotionGraphsAid : public QObject, public Aid {
    Q_OBJECT
public:
    MotionGraphsAid(PlotPoints& points, KeyboardProbe& keyboard, QWidget& form);

    QList<QAction*> Actions() override { return {action}; }
    void Drawn(const PressAnalysis& press) override;
    void TimeMoved(const SharedTime& now) override;

    // The window while it is open, shown or hidden with the form; null while it is closed.
    MotionGraphs* Window() const;

signals:
    // The window was opened or closed: Window() tells which.
    void WindowChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Switch(bool on);
    void Open();
    void WindowClosed();
    // The user moved the time over a graph.
    void GraphsMoved(std::optional<double> t);
    // The time `now` shows, given the time that was shown before it: the replay's, else the point
    // of the probe that has moved, else that of one still shown; and that point's projectile.
    struct Time {
        std::optional<double> T;
        int Projectile = 0;
    };
    Time TimeOf(const SharedTime& now) const;

    PlotPoints& points;
    KeyboardProbe& keyboard;
    QWidget& form;
    QAction* action;
    QPointer<MotionGraphs> window;
    SharedTime last;             // as the aids were last told it
    bool following = false;      // while the probe moves to the graphs' time
    bool hiddenWithForm = false; // open, and hidden because the form is
};

} // namespace quiravel::ui
