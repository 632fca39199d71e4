#pragma once

#include "model/kept_flight.h"
#include "model/press_analysis.h"
#include "toolkit/format.h"
#include "ui/aids/aid.h"
#include "ui/aids/plot_speech.h"
#include "ui/aids/plot_view.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QWidget;

namespace quiravel::toolkit {
class Overlay;
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

class EarlierShots;
class FlightReplay;
class KeyboardProbe;
class KeyPoints;
class MouseProbe;
class PlotPoints;
class TimeMarks;

// The aids of the main form's plot, all off when made, and what they share: the plot they look at
// (its picture box and its map), the points its probes name, what it tells screen readers, and the
// time of its probes and its replay. The form tells it of each press; it tells each aid, in the
// order of its list, and of every move of the probes or the replay.
class PlotAids : public QObject {
    Q_OBJECT
public:
    // On `box`, whose replay is `replay`; the aids' actions are `form`'s. `redraw` draws the last
    // drawing press again from its settings, as a press does.
    PlotAids(toolkit::PictureBox& box, FlightReplay& replay,
             const toolkit::LocaleNumberFormat& format, QWidget& form,
             std::function<void()> redraw);
    ~PlotAids() override;

    // The aids' entries of the plot's context menu, in order.
    QList<QAction*> Actions();

    // The flights of the earlier presses the next press draws under its own, oldest first.
    std::span<KeptFlight> EarlierForPress();
    // A press has drawn `result` over EarlierForPress(): the earlier presses shown with it, the
    // most recent first.
    std::vector<Shot> Drew(const Shot& press, const PressResult& result);
    // The press that drew, worked out in `press`, which stays until the next one.
    void Drawn(const PressAnalysis& press);
    // A press was refused, `why` (announced whichever control has the focus).
    void Refused(const QString& why);
    // Has screen readers say `text` now, whichever control of the form has the focus.
    void Announce(const QString& text);

    // The plot's description for screen readers, as the form words it.
    void Describe(const QString& description);
    // What the mouse's probe tells at (x, y) twips of the plot.
    QString ToolTip(double x, double y);
    // The overlays a copy of the plot takes: T's and P's, painted when they are shown.
    QList<const toolkit::Overlay*> CopiedOverlays() const;

private:
    // Tells every aid of the time the probes and the replay show now.
    void TimeMoved();

    TrajectoryView view;
    PlotSpeech speech;
    PlotPoints* points;
    FlightReplay& replay;
    KeyboardProbe* keyboard;
    MouseProbe* mouse;
    TimeMarks* timeMarks;
    KeyPoints* keyPoints;
    EarlierShots* earlier;
    std::vector<Aid*> aids; // in the order they are told
    QList<QAction*> actions;
    bool drawing = false; // while the aids hear of a press
    bool telling = false; // while they hear of the time
    bool again = false;   // the time has moved again meanwhile
};

} // namespace quiravel::ui
