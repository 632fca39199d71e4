#pragma once

#include "model/marks.h"
#include "toolkit/figures_overlay.h"
#include "ui/aids/aid.h"

#include <QObject>

#include <cstddef>
#include <optional>

class QEvent;

namespace quiravel::ui {

class FlightReplay;
class PlotPoints;
class PlotSpeech;
struct NamedPoint;

// The keyboard's probe, on the focused plot once a press has drawn: Home puts it on projectile 1's
// launch, Right and Left on the next and the previous mark of its flight, End on the flight's last
// mark, Down and Up on the mark of the next or the previous walk of the plot's points (with two
// projectiles, the other one's) nearest in time, preferring a mark of the same kind; with the
// probe hidden, an arrow shows it where Home does. Esc hides it. At an end a key leaves it where
// it is. It shows as a ring in the projectile's colour with its text beside it in the tooltip's
// style (the overlay named "probe"), and its spoken text leads the plot's description and is
// spoken at each step, short (what a step changes), the whole of it in the description and with
// I ("Información"); at an end of its walk a key says so ("Fin de la trayectoria", "Principio de
// la trayectoria"). D ("Describir") has the whole description said. A refused press, a new press
// and a replay's start hide it; a zoom step shows it again where it was; while a replay runs,
// only points at or before its time count.
class KeyboardProbe : public QObject, public Aid {
    Q_OBJECT
public:
    KeyboardProbe(PlotPoints& points, const FlightReplay& replay, PlotSpeech& speech,
                  QWidget& form);

    QList<QAction*> Actions() override;
    void Drawn(const PressAnalysis& press) override;
    void Refused() override;
    void TimeMoved(const SharedTime& now) override;

    // Its point, an index into the plot's points; none while it is hidden.
    std::optional<std::size_t> Probed() const;
    // Hides it; `describe`: and gives the plot its description without it.
    void Hide(bool describe);
    // Shows it on the mark of the press's projectile 1 or 2 nearest in time to t, of those that
    // count now, as a step of its own; nothing before a press that drew.
    void ShowAt(int projectile, double t);

signals:
    // It has moved, or hidden.
    void Moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where it stands: a walk of the plot's points, and a place in it.
    struct Place {
        std::size_t walk = 0;
        std::size_t place = 0;
    };

    void Walk(int key);
    // Shows it at `at`; again, with its point's text as it is now, when `anew`.
    void Show(Place at, bool anew = false);
    void PointsChanged();
    // Whether the point counts now: while a replay runs, only up to its time.
    bool Counts(std::size_t point) const;
    const NamedPoint& PointAt(Place at) const;
    // The place of walk `walk` nearest time `t` among its points that count, one of kind `kind`
    // first (NearestMarkInTime); none when none counts.
    std::optional<Place> NearestInWalk(std::size_t walk, double t,
                                       std::optional<MarkKind> kind = std::nullopt);

    // The probe's whole text, as the description has it: the step's and its details.
    static QString WholeText(const NamedPoint& point);

    PlotPoints& points;
    const FlightReplay& replay;
    QList<QAction*> actions;
    PlotSpeech& speech;
    toolkit::FiguresOverlay figures;
    std::optional<Place> probe;
};

} // namespace quiravel::ui
