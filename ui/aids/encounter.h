#pragma once

#include "toolkit/figures_overlay.h"
#include "toolkit/format.h"
#include "ui/aids/aid.h"

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace quiravel::ui {

class PlotPoints;
class PlotSpeech;
struct ProbePoints;

// "Encuentro" (E), checkable: over the plot, a ring at each projectile's position at the time they
// are nearest while both fly, a line joining them and a note that tells the nearest distance and
// its time, or where they meet (ui/aids/encounter_texts.h), and where their paths cross, with a
// small cross at each crossing (the overlay named "encounter"). The plot's points then include the
// crossings, named as CrossingText says, one walk of the keyboard's probe in time order after the
// flights'; and a mark of the press probed at a time both fly, or a replay's time while both fly,
// shows a thin line between the two there (the overlay named "apart"), the mark's text ending with
// their distance ("...; distancia = 12,3"). Both overlays are under the keyboard probe's.
class Encounter : public QObject, public Aid {
    Q_OBJECT
public:
    Encounter(PlotPoints& points, PlotSpeech& speech, const toolkit::LocaleNumberFormat& format,
              QWidget& form);

    QList<QAction*> Actions() override { return {encounterAction}; }
    void Drawn(const PressAnalysis& press) override;
    void TimeMoved(const SharedTime& now) override;

private:
    void Switched(bool on);
    // Adds to the plot's points what the encounter names: see the class.
    void AddPoints(const PressAnalysis& press, ProbePoints& named) const;
    // The figures of the last drawing press.
    void SetFigures();
    // The lines between the projectiles at the times shown now.
    void ShowApart();
    // What screen readers hear when it is switched on.
    QString Spoken() const;

    PlotPoints& points;
    PlotSpeech& speech;
    const toolkit::LocaleNumberFormat& format;
    QAction* encounterAction = nullptr;
    toolkit::FiguresOverlay figures;
    toolkit::FiguresOverlay apart;
    SharedTime time;
};

} // namespace quiravel::ui
