#pragma once

#include "toolkit/figures_overlay.h"
#include "toolkit/format.h"
#include "ui/aids/aid.h"

#include <QObject>

class QEvent;
class QMenu;
class QWidget;

namespace quiravel::ui {

class FlightReplay;
class PlotPoints;
class PlotSpeech;

// The replay's controls on the plot: its time, "t = 3,2" (two decimals off the grid of tenths,
// "t = 3,24"), in the plot area's top left corner while a replay runs (the overlay named "replay
// time"); Space pauses and resumes it; while it is paused, Right and Left show it up to the next
// and the previous time of a point of the plot, each step said with both projectiles' positions
// then, and the plot's description tells its time. "Velocidad de la repetición" in the context
// menu sets its pace: 1, ½ or ¼ of the usual one.
class ReplayControls : public QObject, public Aid {
    Q_OBJECT
public:
    ReplayControls(PlotPoints& points, FlightReplay& replay, PlotSpeech& speech,
                   const toolkit::LocaleNumberFormat& format, QWidget& form);

    QList<QAction*> Actions() override;
    void Drawn(const PressAnalysis& press) override;
    void TimeMoved(const SharedTime& now) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int key);
    // "Repetición en pausa, t 3,2"
    QString PausedText() const;
    // What a step says: "t 1,44. Proyectil 1 equis 20,4, ye 10,2. Proyectil 2 aún no sale".
    QString StepText() const;

    PlotPoints& points;
    FlightReplay& replay;
    PlotSpeech& speech;
    const toolkit::LocaleNumberFormat& format;
    QMenu* paceMenu = nullptr;
    toolkit::FiguresOverlay time;
};

} // namespace quiravel::ui
