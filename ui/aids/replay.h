#pragma once

#include "model/sweep.h"
#include "toolkit/overlay.h"
#include "toolkit/picture_box.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class QShortcut;
class QWidget;

namespace quiravel::ui {

// A press's flight replayed in motion on the picture box that holds its drawing: what the press
// drew before its sweep (the calls before its mark SurfaceMark::SweepStart) at once, then the
// drawn points in the order the sweep drew them, each when the replay's clock reaches its time,
// with a marker (a disc over the drawing) on each projectile in flight where it is now.
//
// Pacing: a second of flight takes a second when the sweep spans at most 10 s; a longer sweep is
// replayed in 10 s. A projectile is where its latest step at or before the replay's time puts
// it; it has no marker before its first step (not launched yet) nor while that step was not
// drawn (outside the plot area). The replay draws only what the press recorded: it computes
// nothing of the model.
//
// It runs from the event loop, a frame at the screen's refresh rate; each frame shows the steps
// that the clock has reached, however many. When it ends, or is stopped, the markers go and the
// box shows its whole drawing, as the press left it; then Finished is emitted. Esc on the window
// stops it, whichever of its controls has the focus; a change of the window's zoom stops it too (of
// the program's zoom, or of its form's own in full screen).
//
// It can be paused, and while paused shown up to any time of the flight (ShowUpTo), back or
// forth; resumed, it goes on from there. Its pace can be slowed (SetPace) before or during a
// replay. Moved is emitted whenever the time it has reached changes.
class FlightReplay : public QObject {
    Q_OBJECT
public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<qint64()>;

    // Replays on `picture`; Esc stops the replay while `window`, the box's window, is active.
    FlightReplay(toolkit::PictureBox& picture, QWidget& window);

    // Replays `flight` from its start, or again from its start when a replay runs. The box must
    // hold the drawing of the press that recorded it, with the sweep's start marked and, from
    // there, one point for each drawn step; the flight must stay as it is until the replay has
    // finished. Nothing to replay, and a running replay stops, without that mark or those points.
    void Start(const FlightRecord& flight);
    // Ends a running replay at once: the whole drawing, no markers. Nothing when none runs.
    void Stop();
    bool IsRunning() const { return running; }
    // Holds the replay where it is, or lets it go on from there; nothing while none runs.
    void Pause();
    void Resume();
    bool IsPaused() const { return running && paused; }
    // The time of the flight that the replay has reached (the program's time, from the sweep's
    // start to the final time) while one runs; infinity otherwise.
    double Time() const;
    // While paused: shows the flight up to time t, the steps at or before it, as though the
    // replay had reached it; resumed, it goes on from t. Clamped to the flight's span.
    void ShowUpTo(double t);
    // The step each projectile's marker stands on (projectile 1 or 2), or null when it has none.
    const FlightPoint* MarkedStep(int projectile) const;
    // A fraction of the usual pace (1, 0.5, 0.25...), for the replays to come and the one that
    // runs, from where it is. Every replay is at the usual pace until this is set.
    void SetPace(double fraction);
    double Pace() const { return pace; }
    // The markers shown now: none while no replay runs.
    const std::vector<toolkit::DiscsOverlay::Disc>& Markers() const { return markers.Discs(); }

    // Brings the box to the clock's time; the replay's timer calls it at every frame.
    void Frame();

    // The clock that paces the replay, monotonic time by default. Set it before Start.
    void SetClock(Clock clock) { now = std::move(clock); }
    // How long a replay of a sweep over `span` seconds takes, in milliseconds.
    static qint64 DurationMs(double span);

signals:
    void Started();
    void Moved();
    void Finished();

private:
    void Finish();
    // Shows the steps that `isReached` says are reached, and the markers there: it is true of the
    // first steps of the flight, false of the later ones.
    template <typename Reached> void ShowSteps(Reached isReached);
    // Brings the box to the clock's time `at`, or finishes the replay there.
    void FrameAt(qint64 at);
    // Seconds of flight since the sweep's start at `at` of the clock, and replay milliseconds at
    // the usual pace, while not paused.
    double ReachedAt(qint64 at) const;
    double PacedAt(qint64 at) const;
    // Takes where the replay stands at `at` as the point it goes on from.
    void Rebase(qint64 at);

    toolkit::PictureBox& box;
    toolkit::DiscsOverlay markers;
    QShortcut* escape;
    QTimer timer;
    QElapsedTimer monotonic;
    Clock now;

    const FlightRecord* flight = nullptr;
    bool running = false;
    bool paused = false;
    double pace = 1;
    // Where the replay went on from, at `resumedAt` of the clock: replay milliseconds at the usual
    // pace, and seconds of flight since the sweep's start.
    qint64 resumedAt = 0;
    double pacedFrom = 0;
    double reachedFrom = 0;
    // While paused and shown up to a time: that time, which the steps are compared with as they
    // are; NaN otherwise.
    double shownUpTo = std::numeric_limits<double>::quiet_NaN();
    double reached = 0;         // seconds of flight since the sweep's start, at the last frame
    qint64 duration = 0;        // milliseconds at the usual pace
    double flightPerMs = 0;     // seconds of flight per millisecond of replay at the usual pace
    std::size_t frameCalls = 0; // the box's calls before the sweep's first point
    std::size_t next = 0;       // the steps before it are shown
    std::size_t drawnShown = 0; // the drawn ones among them
    // Each projectile's latest step shown, or none (SIZE_MAX).
    std::array<std::size_t, 2> latest{};
};

} // namespace quiravel::ui
