/*
 * Ties one checkable action to redrawing: a toggle, a change of the points and a drawn press all
 * end in the subclass's Refresh.
 */
#include "ui/aids/switched_aid.h"

#include "ui/aids/plot_points.h"
#include "ui/aids/plot_speech.h"

#include <QAction>
#include <QWidget>

namespace quiravel::ui {

SwitchedAid::SwitchedAid(const ActionSpec& wanted, Announcement on, PlotPoints& plotPoints,
                         PlotSpeech& speech, QWidget& form)
    : QObject(&form)
    , points(plotPoints) {
    ActionSpec checkable = wanted;
    checkable.Checkable = true;
    action = MakeAction(form, checkable);
    connect(action, &QAction::toggled, this, [this] { Refresh(); });
    // triggered comes from activating the entry or its key, not from setChecked, so a switch made
    // in code redraws unspoken. Qt emits toggled first, so the redraw precedes the announcement.
    connect(action, &QAction::triggered, this, [this, &speech, on](bool checked) {
        speech.Announce(SwitchText(on, checked, points.Press() != nullptr));
    });
    connect(&points, &PlotPoints::Changed, this, [this] { Refresh(); });
}

void SwitchedAid::Drawn(const PressAnalysis& /*press*/) {
    Refresh();
}

bool SwitchedAid::IsOn() const {
    return action->isChecked();
}

} // namespace quiravel::ui
