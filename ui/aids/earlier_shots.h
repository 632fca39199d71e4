#pragma once

#include "ui/aids/aid.h"
#include "ui/aids/kept_shots.h"

#include <QObject>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QWidget;

namespace quiravel::ui {

class PlotPoints;
class PlotSpeech;
struct ProbePoints;

// Earlier presses kept to compare with:
// - "Conservar disparos anteriores" (A), checkable: each press that draws is kept, and the next
//   ones draw the last five kept under their own, faded, in a plot that holds them all
//   (ui/aids/kept_shots.h, model PlotPress). Switched off, they are forgotten. The probe names the
//   marks of the earlier presses shown ("Disparo anterior 1, proyectil 2, Altura máxima: ...", 1
//   the most recent), a walk for each of their flights after the press's and the crossings'.
// - "Borrar disparos anteriores": forgets the kept presses.
// Nothing is kept beyond the form.
class EarlierShots : public QObject, public Aid {
    Q_OBJECT
public:
    // `redraw` draws the last drawing press again from its settings, as a press does.
    EarlierShots(PlotPoints& points, PlotSpeech& speech, QWidget& form,
                 std::function<void()> redraw);

    QList<QAction*> Actions() override { return {keepShots, clearShots}; }
    void Drawn(const PressAnalysis& press) override;

    // The flights of the earlier presses the next press draws under its own, oldest first.
    std::span<KeptFlight> ForNextPress() { return kept.ForNextPress(); }
    // A press has drawn over ForNextPress(); returns the earlier presses shown with it, the most
    // recent first, and keeps it while keeping is on.
    std::vector<Shot> Drew(const Shot& press, const PlotExtents& extents,
                           const FlightRecord& flight);

    // The earlier presses shown with the last press that drew, the most recent first.
    std::vector<Shot> Shown() const { return kept.ShownEarlier(); }

private:
    void SwitchKeeping(bool checked);
    void ClearKept();
    // Forgets the kept presses; a plot that shows earlier presses is drawn again without them.
    void ForgetKept();
    void EnableActions();

    PlotSpeech& speech;
    std::function<void()> redraw;
    QAction* keepShots = nullptr;  // "Conservar disparos anteriores"
    QAction* clearShots = nullptr; // "Borrar disparos anteriores"
    KeptShots kept;
};

} // namespace quiravel::ui
