#pragma once

#include "model/extents.h"
#include "model/motion.h"
#include "toolkit/arrows_overlay.h"
#include "toolkit/figures_overlay.h"
#include "toolkit/format.h"
#include "toolkit/overlay.h"
#include "ui/aids/plot_probe.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QEvent;
class QMenu;
class QWidget;

namespace quiravel::toolkit {
class Overlay;
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

class FlightReplay;

// The aids that look closely at the flight the main form's plot shows, all over the plot and
// never in its drawing, all off when made:
//
// - The probe's points (ProbePoints): the marks of both flights, with their texts, worked out
//   when first needed after a press; the mouse's probe (ToolTip) names the nearest within
//   kProbeRadius, and the keyboard's probe walks them.
// - The keyboard's probe, on the focused plot once a press has drawn: Home puts it on projectile
//   1's launch, Right and Left on the next and the previous mark of its flight, End on the
//   flight's last mark, Down and Up on the mark of the next or the previous flight (with two
//   projectiles, the other one's) nearest in time, preferring a mark of the same kind; with the
//   probe hidden, an arrow shows it where Home does. Esc hides it. At an end a key leaves it
//   where it is. It shows as a ring in the projectile's colour with its text beside it in the
//   tooltip's style, and its spoken text leads the plot's accessible description and is spoken
//   at each step. A refused press, a new press, a zoom step and a replay's start hide it.
// - T, "Marcas de tiempo": a dot at each time mark of both flights, a larger one at every tenth
//   (a time that is a multiple of ten intervals). P, "Puntos clave": a ring at each key point.
//   V, "Vectores": the velocity as an arrow at the keyboard's and the mouse's probed marks and at
//   each marker of a replay, with its components as thinner arrows along the axes, all at one
//   scale for the press (the press's largest speed a quarter of the plot area's smaller side).
//   Checkable entries of the plot's context menu, with their keys on the focused plot; each switch
//   is told to screen readers while the plot has the focus ("Marcas de tiempo activadas").
// - The replay's time, "t = 3,2", in the plot area's top left corner while a replay runs; Space
//   pauses and resumes it; while it is paused, Right and Left show it up to the next and the
//   previous time of a mark, and the plot's description tells its time. "Velocidad de la
//   repetición" in the context menu sets its pace: 1, ½ or ¼ of the usual one.
//
// While a replay runs, only points at or before its time count, for both probes. A copy of the
// plot takes T and P when they are shown (CopiedOverlays), nothing else of these aids.
//
// The form tells it of each press and of the plot's description; it takes the replay's events
// itself.
class PlotLesson : public QObject {
    Q_OBJECT
public:
    // On `picture`, whose replay is `replay`; its actions are `form`'s, as the form's others.
    PlotLesson(toolkit::PictureBox& picture, FlightReplay& replay,
               const toolkit::LocaleNumberFormat& format, QWidget& form);
    ~PlotLesson() override;

    // Its entries of the plot's context menu, in their order: a separator, "Marcas de tiempo",
    // "Puntos clave", "Vectores" and the submenu "Velocidad de la repetición".
    QList<QAction*> Actions() const { return actions; }

    // A press drew the plot of `input`, scaled to `extents`: the keyboard's probe hides (the form
    // gives the new description next), and the probe's points are worked out anew when needed.
    void Drawn(const SimulationInput& input, const PlotExtents& extents);
    // A press was refused: the plot stays, the keyboard's probe hides.
    void Refused();
    // What the plot's description says now, without the probe; the plot shows it, after the
    // probe's text while the probe shows, and screen readers hear it when it is new.
    void Describe(const QString& description);

    // What the mouse's probe tells at (x, y) twips of the picture (PlotProbeText); empty before a
    // press has drawn.
    QString ToolTip(double x, double y);

    // The probe's points of the plot, worked out when first asked for after a press: the marks
    // of both flights, then what each extension adds. Empty before the first press that draws.
    const ProbePoints& Points();
    // Adds points (and walks) to those of the marks, each time they are worked out: the mouse's
    // probe names them as it names the marks, and the keyboard's walks their walks (Down and Up
    // go to the point of the next walk nearest in time). What is shown of the marks is worked out
    // again.
    using PointsExtension = std::function<void(ProbePoints&)>;
    void ExtendPoints(PointsExtension extension);
    // What the extensions add has changed: the points are worked out anew. A keyboard probe on a
    // mark of the press stays there, its text as it is now; one on an added point is hidden, as
    // its point may be gone.
    void PointsChanged();
    // The keyboard's probed point, an index into Points().Points; none while it is hidden.
    std::optional<std::size_t> Probed() const;
    // The point the mouse's probe names now, likewise; none when it names none.
    std::optional<std::size_t> MouseProbed() const { return mouseProbed; }

    // The overlays a copy of the plot takes: T's and P's, painted when they are shown.
    QList<const toolkit::Overlay*> CopiedOverlays() const;
    // Every overlay of its own, in the order they are painted: T (its time marks, then its larger
    // dots at every tenth), P, V, the keyboard's probe (its ring and its box), the replay's time.
    QList<const toolkit::Overlay*> Overlays() const;
    // The keyboard probe's overlay, which other aids' figures go under.
    const toolkit::Overlay& ProbeOverlay() const { return probeFigures; }

signals:
    // The keyboard's probe has moved or has hidden, or the mouse's names another point or none.
    void ProbeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the keyboard's probe stands: a walk of Points().Walks, and a place in it.
    struct Probe {
        std::size_t walk = 0;
        std::size_t place = 0;
    };

    // The keys of the focused plot; whether the key was taken.
    bool KeyPressed(int key);
    void Walk(int key);
    void StepReplay(int key);
    // Shows the keyboard's probe at `at`; again, with its point's text as it is now, when
    // `anew`.
    void ShowProbe(Probe at, bool anew = false);
    // Hides the keyboard's probe; `describe`: and gives the plot its description without it.
    void HideProbe(bool describe);
    // Whether the point counts now: while a replay runs, only up to its time.
    bool Counts(std::size_t point) const;
    const NamedPoint& PointAt(Probe at);

    // The plot's description now: the probe's spoken text, if it shows, then the form's, or
    // while a replay is paused its time (PausedText).
    QString Description() const;
    QString PausedText() const;
    // Gives the plot its description now, and has screen readers say `spoken` if it is new.
    void SetDescription(const QString& spoken);
    void ShowTimeMarks();
    void ShowKeyPoints();
    void ShowVectors();
    void Replay_Started();
    void Replay_Moved();
    void Replay_Finished();

    toolkit::PictureBox& box;
    FlightReplay& replay;
    const toolkit::LocaleNumberFormat& format;

    QList<QAction*> actions;
    QAction* MenuTimeMarks = nullptr;
    QAction* MenuKeyPoints = nullptr;
    QAction* MenuVectors = nullptr;
    QMenu* MenuPace = nullptr;

    toolkit::DiscsOverlay timeMarks;
    toolkit::DiscsOverlay tenthTimeMarks;
    toolkit::FiguresOverlay keyPoints;
    toolkit::ArrowsOverlay vectors;
    toolkit::FiguresOverlay probeFigures;
    toolkit::FiguresOverlay replayTime;

    // The last press that drew, and what is worked out of it when first needed.
    std::optional<SimulationInput> input;
    PlotExtents extents;
    double arrowScale = 0; // twips of the plot per unit of velocity
    std::optional<ProbePoints> points;
    std::size_t markWalks = 0;     // the walks of the press's own marks, first in points
    std::vector<double> markTimes; // of every point of a walk, ascending, each once
    std::vector<PointsExtension> extensions;

    std::optional<Probe> probe;
    std::optional<std::size_t> mouseProbed; // the point the mouse's probe names
    QString description;                    // the form's, without the probe
};

} // namespace quiravel::ui
