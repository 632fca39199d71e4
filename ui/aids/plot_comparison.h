#pragma once

#include "model/encounter.h"
#include "model/plot.h"
#include "toolkit/figures_overlay.h"
#include "toolkit/format.h"
#include "ui/aids/kept_shots.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QWidget;

namespace quiravel::toolkit {
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

class FlightReplay;
class PlotLesson;
struct ProbePoints;

// The main form's plot comparing the two flights of a press, and earlier presses with it. Its
// actions, the form's, for the plot's context menu and keys on the focused plot:
// - "Encuentro" (E), checkable: over the plot (an overlay), a ring at each projectile's position
//   at the time they are nearest while both fly, a line joining them and a note that tells the
//   nearest distance and its time, or where they meet (ui/aids/encounter_texts.h), and where their
//   paths cross, with a small cross at each crossing. The probe's points (PlotLesson) then
//   include the crossings, named as CrossingText says, one walk of the keyboard's probe in time
//   order after the flights'; and a mark of the press probed at a time both fly, or a replay's
//   time while both fly, shows a thin line between the two there, the mark's text ending with
//   their distance ("...; distancia = 12,3").
// - "Conservar disparos anteriores" (A), checkable: each press that draws is kept, and the next
//   ones draw the last five kept under their own, faded, in a plot that holds them all
//   (ui/aids/kept_shots.h, model PlotPress). Switched off, they are forgotten. The probe names the
//   marks of the earlier presses shown ("Disparo anterior 1, proyectil 2, Altura máxima: ...", 1
//   the most recent), a walk for each of their flights after the press's and the crossings'.
// - "Borrar disparos anteriores": forgets the kept presses.
// - "Copiar datos" (Ctrl+Shift+C): the last drawing press's flight as data (FlightDataTable) on
//   the clipboard, as text and HTML, without an image.
// Everything starts off, and nothing is kept beyond the form. Each switch is told to screen
// readers while the plot has the focus.
class PlotComparison : public QObject {
    Q_OBJECT
public:
    // Compares on `picture`, a control of `form`, which owns it and its actions; its probe and
    // replay are `lesson`'s and `replay`. `redraw` draws the last drawing press again from its
    // settings, as a press does, over EarlierForPress() then.
    PlotComparison(toolkit::PictureBox& picture, QWidget& form,
                   const toolkit::LocaleNumberFormat& format, PlotLesson& lesson,
                   FlightReplay& replay, std::function<void()> redraw);

    // The entries of the plot's context menu, in order: a separator, then the four above.
    const QList<QAction*>& Actions() const { return actions; }

    // The flights of the earlier presses the next press draws under its own, oldest first.
    std::span<KeptFlight> EarlierForPress() { return kept.ForNextPress(); }
    // A press of `input` has drawn `result` over EarlierForPress().
    void Pressed(const SimulationInput& input, const PressResult& result);
    // The earlier presses drawn under the last drawing press, the most recent first.
    std::vector<Shot> ShownEarlier() const { return kept.ShownEarlier(); }

    // The figures over the plot while "Encuentro" is on (they are hidden otherwise).
    const toolkit::FiguresOverlay& EncounterFigures() const { return encounter; }
    // The lines between the two projectiles at the times probed or replayed, likewise.
    const toolkit::FiguresOverlay& ApartFigures() const { return apart; }

private:
    void MenuEncounter_Click(bool checked);
    void MenuKeepShots_Click(bool checked);
    void MenuClearShots_Click();
    void MenuCopyData_Click();

    // The figures of the last drawing press.
    void SetEncounterFigures();
    // Adds to the probe's points what the comparison names: see the class.
    void AddProbePoints(ProbePoints& points) const;
    // The lines between the projectiles at the times shown now.
    void ShowApart();
    // What screen readers hear when "Encuentro" is switched on.
    QString EncounterSpoken() const;
    // Forgets the kept presses; a plot that shows earlier presses is drawn again without them.
    void ForgetKept();
    void EnableActions();

    toolkit::PictureBox& box;
    const toolkit::LocaleNumberFormat& format;
    PlotLesson& lesson;
    FlightReplay& replay;
    std::function<void()> redraw;
    QList<QAction*> actions;
    QAction* MenuEncounter = nullptr;  // "Encuentro"
    QAction* MenuKeepShots = nullptr;  // "Conservar disparos anteriores"
    QAction* MenuClearShots = nullptr; // "Borrar disparos anteriores"
    QAction* MenuCopyData = nullptr;   // "Copiar datos"
    toolkit::FiguresOverlay encounter;
    toolkit::FiguresOverlay apart;
    KeptShots kept;

    // The last press that drew, and how its two flights compare.
    struct Compared {
        SimulationInput Input;
        PlotExtents Extents;
        std::optional<NearestApproach> Nearest;
        PathCrossings Crossings;
    };
    std::optional<Compared> shown;
};

} // namespace quiravel::ui
