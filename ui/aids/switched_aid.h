#pragma once

#include "ui/actions.h"
#include "ui/aids/aid.h"
#include "ui/aids/announcements.h"

#include <QObject>

class QAction;
class QWidget;

namespace quiravel::ui {

class PlotPoints;
class PlotSpeech;

// An aid switched on and off by one checkable entry of the plot's menu with its key, told to
// screen readers as it is switched, that shows what it draws of the plot's points (Refresh) after
// every press, every change of the points and every switch.
class SwitchedAid : public QObject, public Aid {
    Q_OBJECT
public:
    // `on` is its announcement when switched on (announcements.h).
    SwitchedAid(const ActionSpec& wanted, Announcement on, PlotPoints& points, PlotSpeech& speech,
                QWidget& form);

    QList<QAction*> Actions() override { return {action}; }
    void Drawn(const PressAnalysis& press) override;
    bool IsOn() const;

protected:
    // Shows what it shows now, when on and a press has drawn, or hides it.
    virtual void Refresh() = 0;

    PlotPoints& points;

private:
    QAction* action;
};

} // namespace quiravel::ui
