/*
 * Turns the last drawn press, the keys, the mouse and the replay's signals into overlays on the
 * plot and into spoken text. Drawn stores the press and drops what was derived from the one
 * before; Points builds the named points on first need, and the marks, both probes and the
 * replay's steps read that one set. The keyboard's probe is kept as a walk and a place, the
 * mouse's as an index, so each has meaning only for the set it was taken from. Keys come through
 * eventFilter to KeyPressed and on to Walk or StepReplay. Changes of a probe or of the replay's
 * time lead to ShowVectors, which gathers the arrows again from both.
 */
#include "ui/aids/plot_lesson.h"

#include "model/frame.h"
#include "model/marks.h"
#include "model/sweep.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "ui/aids/replay.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace quiravel::ui {

namespace {

// Sizes in pixels of the drawing.
constexpr double kTimeMarkRadius = 1.5;
constexpr double kTenthTimeMarkRadius = 2.5; // at every tenth time mark
constexpr double kKeyPointRadius = 4;
// The keyboard probe's ring: two rings, one inside the other, a line of two pixels.
constexpr double kProbeRingRadius = 6;
constexpr double kVelocityWidth = 2;
constexpr double kComponentWidth = 1;

// The replay's paces, as fractions of the usual one, and their entries.
struct Pace {
    double fraction;
    const char* text; // UTF-8
};
constexpr Pace kPaces[] = {{1, "1"}, {0.5, "½"}, {0.25, "¼"}};

// A point's projectile's colour: lighter for an earlier press's, black for a point of no one
// projectile.
Rgb ColourOf(int projectile, int shot = 0) {
    // Any `shot` above 0 is an earlier press and takes the faded pair; a projectile other than 1
    // or 2 gives black whatever the shot.
    const TrajectoryColours& colours = shot > 0 ? kFadedTrajectoryColours : kTrajectoryColours;
    return projectile == 1 ? colours.Projectile1 : projectile == 2 ? colours.Projectile2 : kBlack;
}
Rgb ColourOf(const NamedPoint& point) {
    return ColourOf(point.Projectile, point.Shot);
}

// The probe's text as its box shows it: the name, the time and the position, the velocity.
QString NoteText(const QString& text) {
    // Breaks the line at two fixed pieces of the point's text, so "A: t = 1; vx = 2" becomes three
    // lines. A text without these pieces stays on one line, so a change of the points' wording has
    // to be matched here.
    QString note = text;
    return note.replace(QStringLiteral(": t = "), QStringLiteral(":\nt = "))
        .replace(QStringLiteral("; vx = "), QStringLiteral(";\nvx = "));
}

QAction* MakeToggle(QWidget& form, const char* name, const char* text, Qt::Key key) {
    auto* action = new QAction(QString::fromUtf8(text), &form);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WidgetShortcut); // on the focused plot
    return action;
}

} // namespace

// The form is the QObject parent and so deletes this object. The picture, the replay and the
// format are held by reference and must outlive its use of them.
PlotLesson::PlotLesson(toolkit::PictureBox& picture, FlightReplay& replay,
                       const toolkit::LocaleNumberFormat& format, QWidget& form)
    : QObject(&form)
    , box(picture)
    , replay(replay)
    , format(format)
    , timeMarks(kTimeMarkRadius)
    , tenthTimeMarks(kTenthTimeMarkRadius) {
    setObjectName(QStringLiteral("PlotLesson"));
    auto* separator = new QAction(&form);
    separator->setSeparator(true);
    MenuTimeMarks = MakeToggle(form, "MenuTimeMarks", "Marcas de tiempo", Qt::Key_T);
    MenuKeyPoints = MakeToggle(form, "MenuKeyPoints", "Puntos clave", Qt::Key_P);
    MenuVectors = MakeToggle(form, "MenuVectors", "Vectores", Qt::Key_V);
    // `toggled` follows every change of the check, by the user or by code, so the overlays keep in
    // step with the entries.
    connect(MenuTimeMarks, &QAction::toggled, this, &PlotLesson::ShowTimeMarks);
    connect(MenuKeyPoints, &QAction::toggled, this, &PlotLesson::ShowKeyPoints);
    connect(MenuVectors, &QAction::toggled, this, &PlotLesson::ShowVectors);
    // Each switch is told to screen readers, as "Marcas de tiempo activadas".
    struct Told {
        QAction* action;
        const char* on;
        const char* off;
    };
    for (const Told& told :
         {Told{MenuTimeMarks, "Marcas de tiempo activadas", "Marcas de tiempo desactivadas"},
          Told{MenuKeyPoints, "Puntos clave activados", "Puntos clave desactivados"},
          Told{MenuVectors, "Vectores activados", "Vectores desactivados"}}) {
        // `triggered` comes from the user's choice and not from setChecked, so a switch made by
        // code is not announced. It follows `toggled`, so the overlay has already changed when the
        // text is said. `told` is copied because the loop's list is gone by then.
        connect(told.action, &QAction::triggered, this, [this, told](bool checked) {
            box.Announce(QString::fromUtf8(checked ? told.on : told.off));
        });
    }

    MenuPace = new QMenu(QString::fromUtf8("Velocidad de la repetición"), &form);
    MenuPace->setObjectName(QStringLiteral("MenuPace"));
    // A QActionGroup is exclusive by default, so choosing one pace unchecks the others.
    auto* paces = new QActionGroup(MenuPace);
    for (const Pace& pace : kPaces) {
        QAction* entry = MenuPace->addAction(QString::fromUtf8(pace.text));
        entry->setCheckable(true);
        entry->setChecked(pace.fraction == 1);
        paces->addAction(entry);
        const double fraction = pace.fraction;
        const QString told = QString::fromUtf8("Velocidad de la repetición ") + entry->text();
        connect(entry, &QAction::triggered, this, [this, fraction, told] {
            // Inside the constructor a plain `replay` would name the parameter, which the lambda
            // does not capture; `this->` reaches the member.
            this->replay.SetPace(fraction);
            box.Announce(told);
        });
    }
    actions = {separator, MenuTimeMarks, MenuKeyPoints, MenuVectors, MenuPace->menuAction()};

    // Over the replay's markers, from the dots at the bottom to the probe's box at the top.
    for (toolkit::Overlay* overlay : std::initializer_list<toolkit::Overlay*>{
             &timeMarks, &tenthTimeMarks, &keyPoints, &vectors, &probeFigures, &replayTime}) {
        box.AddOverlay(*overlay);
    }
    // As a filter on the box, this object sees its keys before the box does and can keep those it
    // takes.
    box.installEventFilter(this);
    connect(&replay, &FlightReplay::Started, this, &PlotLesson::Replay_Started);
    connect(&replay, &FlightReplay::Moved, this, &PlotLesson::Replay_Moved);
    connect(&replay, &FlightReplay::Finished, this, &PlotLesson::Replay_Finished);
    // A zoom step of the form, the program's or in full screen its own, hides the probe.
    toolkit::ConnectZoomChanged(&form, this, [this] { HideProbe(true); });
}

PlotLesson::~PlotLesson() = default;

void PlotLesson::Drawn(const SimulationInput& drawnInput, const PlotExtents& drawnExtents) {
    // Runs first, while the old points still stand, because hiding the probe redraws the arrows
    // and may read the mouse's point from them. No description is given here, so the box keeps the
    // probe's text until Describe is called.
    HideProbe(false);
    input = drawnInput;
    extents = drawnExtents;
    const double largest = LargestSpeed(drawnInput);
    // Twips per unit of speed: with a smaller side of 4000 twips and a largest speed of 50, the
    // scale is 4000 / 4 / 50 = 20, and the fastest arrow is 1000 twips long. A press in which
    // nothing moves gets 0, which avoids the division.
    arrowScale = largest > 0 ? std::min(PlotArea::Width, PlotArea::Height) / 4 / largest : 0;
    // The points, their times and the mouse's index all belong to the old press. They go before
    // the three calls below, which may build the new points at once.
    points.reset();
    markTimes.clear();
    mouseProbed.reset();
    ShowTimeMarks();
    ShowKeyPoints();
    ShowVectors();
}

void PlotLesson::Refused() {
    HideProbe(true);
}

void PlotLesson::Describe(const QString& shown) {
    // Kept apart from the probe's text, so that the probe can come and go without the form giving
    // its description again.
    description = shown;
    box.SetDescription(Description());
}

QString PlotLesson::Description() const {
    // A paused replay's time stands in for the form's text, and does not follow it.
    const QString described = replay.IsPaused() ? PausedText() : description;
    if (probe) {
        // Reads `points` directly, as this const method cannot build them. It relies on a rule of
        // the class: whenever a description is made with the probe set, the points have been
        // built.
        return points->Points[*Probed()].Spoken + QStringLiteral(". ") + described;
    }
    return described;
}

// "Repetición en pausa, t 3,2"
QString PlotLesson::PausedText() const {
    return QString::fromUtf8("Repetición en pausa, t ") + format.Text(replay.Time());
}

void PlotLesson::SetDescription(const QString& spoken) {
    box.SetDescription(Description(), spoken);
}

const ProbePoints& PlotLesson::Points() {
    if (!points) {
        points = input ? MarkPoints(*input, extents, format) : ProbePoints();
        // Counted before the extensions run, so walks from this number on are added ones.
        // PointsChanged depends on this, and so extensions must append their walks and leave those
        // of the marks in place.
        markWalks = points->Walks.size();
        for (const PointsExtension& extend : extensions) {
            extend(*points);
        }
        markTimes.clear();
        for (const std::vector<std::size_t>& walk : points->Walks) {
            for (const std::size_t point : walk) {
                markTimes.push_back(points->Points[point].T);
            }
        }
        // One ascending list for all walks: times 0, 1, 2 and 1, 3 become 0, 1, 2, 3. StepReplay
        // needs the order for its binary searches, and the removal of duplicates saves repeated
        // times.
        std::sort(markTimes.begin(), markTimes.end());
        markTimes.erase(std::unique(markTimes.begin(), markTimes.end()), markTimes.end());
    }
    return *points;
}

void PlotLesson::ExtendPoints(PointsExtension extension) {
    extensions.push_back(std::move(extension));
    PointsChanged();
}

void PlotLesson::PointsChanged() {
    // Has to come before the points are built again, since `markWalks` must still describe the set
    // in which the probe was placed.
    if (probe && probe->walk >= markWalks) {
        HideProbe(true);
    }
    points.reset();
    if (probe) {
        ShowProbe(*probe, true); // the marks come first, in the same walks
    }
    const bool mouseWasProbing = mouseProbed.has_value();
    mouseProbed.reset();
    ShowTimeMarks();
    ShowKeyPoints();
    ShowVectors();
    if (mouseWasProbing) {
        emit ProbeChanged();
    }
}

// Needs built points when the probe is set, as Description does. The result is an index into the
// points, not a place in the walk.
std::optional<std::size_t> PlotLesson::Probed() const {
    if (!probe) {
        return std::nullopt;
    }
    return points->Walks[probe->walk][probe->place];
}

QList<const toolkit::Overlay*> PlotLesson::CopiedOverlays() const {
    return {&timeMarks, &tenthTimeMarks, &keyPoints};
}

QList<const toolkit::Overlay*> PlotLesson::Overlays() const {
    return {&timeMarks, &tenthTimeMarks, &keyPoints, &vectors, &probeFigures, &replayTime};
}

QString PlotLesson::ToolTip(double x, double y) {
    if (!input) {
        return {};
    }
    const std::vector<NamedPoint>& named = Points().Points;
    const NamedPoint* found = NearestNamedPoint(named, x, y, replay.Time());
    // The index is the distance from the start of the vector, which holds only because the pointer
    // found lies within `named`.
    const std::optional<std::size_t> probed =
        found ? std::optional<std::size_t>(static_cast<std::size_t>(found - named.data()))
              : std::nullopt;
    // Two empty values compare equal, so moving the mouse within reach of one point, or far from
    // all of them, neither redraws the arrows nor emits the signal.
    if (probed != mouseProbed) {
        mouseProbed = probed;
        ShowVectors();
        emit ProbeChanged();
    }
    // Away from every point the tip falls back to a text for the cursor's own position.
    return found ? found->Text : CursorText(extents, x, y, format);
}

bool PlotLesson::Counts(std::size_t point) const {
    // There is no test for a running replay here, so outside one Time() has to be at or past a
    // point's time for the point to count.
    return points->Points[point].T <= replay.Time();
}

const NamedPoint& PlotLesson::PointAt(Probe at) {
    return Points().Points[Points().Walks[at.walk][at.place]];
}

bool PlotLesson::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &box) {
        return false;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Esc hides a shown probe before it reaches any shortcut of the window; while a replay
        // runs it is the replay's.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && probe &&
            !replay.IsRunning()) {
            // Accepting the override makes Qt deliver Esc to the box as an ordinary KeyPress, and
            // it is that second event which hides the probe.
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so that arrows, Home and End from the keypad work too; macOS
        // also sets it for the ordinary arrow keys. A key with Shift, Ctrl or Alt is left to the
        // box.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        return modifiers == Qt::NoModifier && KeyPressed(key->key());
    }
    case QEvent::Leave:
        // Arrows at the mouse's point would otherwise stay after the mouse has gone. The event
        // goes on to the box in either case.
        if (mouseProbed) {
            mouseProbed.reset();
            ShowVectors();
            emit ProbeChanged();
        }
        return false;
    default:
        return false;
    }
}

bool PlotLesson::KeyPressed(int key) {
    if (!input) {
        return false; // nothing drawn yet to look at
    }
    switch (key) {
    case Qt::Key_Space:
        // Left untaken without a replay, so Space keeps whatever other use it has. A paused replay
        // still counts as running.
        if (!replay.IsRunning()) {
            return false;
        }
        if (replay.IsPaused()) {
            replay.Resume();
        } else {
            replay.Pause();
        }
        // Asked again after the call, so that a replay which no longer runs gets no description
        // from here. On resuming, the form's own text is spoken again.
        if (replay.IsRunning()) {
            SetDescription(replay.IsPaused() ? PausedText() : description);
        }
        return true;
    case Qt::Key_Escape:
        if (!probe || replay.IsRunning()) {
            return false;
        }
        HideProbe(true);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Only Left and Right change their meaning during a pause; Home, End, Up and Down still
        // move the probe.
        if (replay.IsPaused()) {
            StepReplay(key);
            return true;
        }
        Walk(key);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        Walk(key);
        return true;
    default:
        return false;
    }
}

void PlotLesson::Walk(int key) {
    const ProbePoints& probePoints = Points();
    const std::size_t walks = probePoints.Walks.size();
    if (walks == 0) {
        return;
    }
    // The last point of a walk that counts now, which during a replay may lie well before the
    // walk's end. The loop's test lowers `place` after comparing it, so a walk of 3 is tried at 2,
    // 1, 0 and an empty one not at all.
    const auto last = [&](std::size_t walk) -> std::optional<Probe> {
        const std::vector<std::size_t>& along = probePoints.Walks[walk];
        for (std::size_t place = along.size(); place-- > 0;) {
            if (Counts(along[place])) {
                return Probe{walk, place};
            }
        }
        return std::nullopt;
    };
    std::optional<Probe> to;
    // Home returns to the first walk from any other. With the probe hidden, every key but End does
    // the same, and End goes to the last counting point of that walk.
    if (!probe || key == Qt::Key_Home) {
        if (key == Qt::Key_End) {
            to = last(0);
        } else if (!probePoints.Walks[0].empty() && Counts(probePoints.Walks[0][0])) {
            to = Probe{0, 0};
        }
    } else if (key == Qt::Key_End) {
        to = last(probe->walk);
    } else if (key == Qt::Key_Right || key == Qt::Key_Left) {
        // Just the adjoining place is tried: if it does not count yet, the probe stays where it
        // is.
        const std::vector<std::size_t>& along = probePoints.Walks[probe->walk];
        const std::size_t place = key == Qt::Key_Right ? probe->place + 1 : probe->place - 1;
        if (place < along.size() && Counts(along[place])) { // below 0 wraps past the size
            to = Probe{probe->walk, place};
        }
    } else {
        // The mark of the next (Down) or previous (Up) walk nearest in time.
        const std::size_t walk = (probe->walk + (key == Qt::Key_Down ? 1 : walks - 1)) % walks;
        // The walks go round: with three, Down from 2 gives 3 % 3 = 0 and Up from 0 gives (0 + 2)
        // % 3 = 2. Adding `walks - 1` avoids taking 1 from an unsigned 0. A single walk leads back
        // to itself.
        const NamedPoint& from = PointAt(*probe);
        FlightMarks marks;
        // Runs beside `marks`: points that do not count are left out of both, so an index found in
        // `marks` needs this list to become a place in the walk.
        std::vector<std::size_t> places;
        const std::vector<std::size_t>& along = probePoints.Walks[walk];
        for (std::size_t place = 0; place < along.size(); ++place) {
            const NamedPoint& point = probePoints.Points[along[place]];
            if (Counts(along[place])) {
                // A point that is no mark is found by its time alone.
                marks.push_back(point.Mark ? *point.Mark
                                           : FlightMark{MarkKind::TimeMark, FlightState{point.T}});
                places.push_back(place);
            }
        }
        // From a point that is no mark there is no kind to prefer, and the time alone decides.
        const std::optional<MarkKind> kind =
            from.Mark ? std::optional<MarkKind>(from.Mark->Kind) : std::nullopt;
        if (const std::optional<std::size_t> nearest = NearestMarkInTime(marks, from.T, kind)) {
            to = Probe{walk, places[*nearest]};
        }
    }
    // Nowhere to go leaves the probe in place and says nothing.
    if (to) {
        ShowProbe(*to);
    }
}

void PlotLesson::StepReplay(int key) {
    // Called for its effect: it fills `markTimes` if a new press or a change of the points has
    // emptied them.
    Points();
    const double now = replay.Time();
    double to = 0;
    if (key == Qt::Key_Right) {
        // Both searches pass over the present time itself. With times 0, 1, 2 and the replay at 1,
        // Right finds 2 and Left finds 0; at 1.5 they find 2 and 1. Past either end the replay
        // stays as it is.
        const auto after = std::upper_bound(markTimes.begin(), markTimes.end(), now);
        if (after == markTimes.end()) {
            return;
        }
        to = *after;
    } else {
        const auto before = std::lower_bound(markTimes.begin(), markTimes.end(), now);
        if (before == markTimes.begin()) {
            return;
        }
        to = *std::prev(before);
    }
    replay.ShowUpTo(to);
    // "t 3,2"
    SetDescription(QStringLiteral("t ") + format.Text(replay.Time()));
}

void PlotLesson::ShowProbe(Probe at, bool anew) {
    // A key that leads back to the same place repeats neither speech nor signal. `anew` passes
    // this test because the points may have been rebuilt with another text at that place.
    if (!anew && probe && probe->walk == at.walk && probe->place == at.place) {
        return;
    }
    // Set before the description is made, as Description reads the probe from here.
    probe = at;
    const NamedPoint& point = PointAt(at);
    const auto x = static_cast<float>(point.X);
    const auto y = static_cast<float>(point.Y);
    const Rgb colour = ColourOf(point);
    // The note beside the rings, clear of them by the note's own offset.
    const auto reach = static_cast<float>((kProbeRingRadius + 1) * toolkit::kTwipsPerPixel);
    // The centres are in twips and the radii in pixels. The note's box is placed against a square
    // that reaches 6 + 1 = 7 pixels, turned into twips, to each side of the point.
    probeFigures.SetFigures(
        {{},
         {{x, y, kProbeRingRadius, colour}, {x, y, kProbeRingRadius + 1, colour}},
         {},
         {{x - reach, y - reach, x + reach, y + reach, NoteText(point.Text)}}});
    probeFigures.SetShown(true);
    ShowVectors();
    // Shown anew, its description changes without a word: the probe has not moved.
    SetDescription(anew ? QString() : point.Spoken);
    // Emitted last, so a listener finds the ring, arrows and description already in their new
    // state.
    emit ProbeChanged();
}

void PlotLesson::HideProbe(bool describe) {
    // Hiding a hidden probe does nothing and emits nothing, so callers need not ask first.
    if (!probe) {
        return;
    }
    // Cleared before the arrows and the description are made, since both would still include the
    // probe.
    probe.reset();
    probeFigures.SetShown(false);
    ShowVectors();
    if (describe) {
        SetDescription(QString()); // said by nothing: the plot has not changed
    }
    emit ProbeChanged();
}

void PlotLesson::ShowTimeMarks() {
    // Returns before Points is called, so a press costs no work on its points while this switch is
    // off.
    if (!MenuTimeMarks->isChecked() || !input) {
        timeMarks.SetShown(false);
        tenthTimeMarks.SetShown(false);
        return;
    }
    // Every tenth time mark: a multiple of ten intervals, in whole tenths of the program's time.
    const int tenth = 10 * MarkIntervalTenths(*input);
    // Two lists because a DiscsOverlay here has one radius for all its dots, given when it is
    // made.
    std::vector<toolkit::DiscsOverlay::Disc> dots;
    std::vector<toolkit::DiscsOverlay::Disc> tenths;
    for (const NamedPoint& point : Points().Points) {
        if (point.IsTimeMark()) {
            // With an interval of 2 tenths, `tenth` is 20: time 4.0 gives 40, a multiple, and a
            // large dot; 3.8 gives 38 and a small one. Rounding is needed because a time such as
            // 0.3 is not exact in binary. The interval must not be 0, or the remainder has no
            // value.
            const bool large = std::lround(point.T * 10) % tenth == 0;
            (large ? tenths : dots)
                .push_back(
                    {static_cast<float>(point.X), static_cast<float>(point.Y), ColourOf(point)});
        }
    }
    timeMarks.SetDiscs(std::move(dots));
    tenthTimeMarks.SetDiscs(std::move(tenths));
    timeMarks.SetShown(true);
    tenthTimeMarks.SetShown(true);
}

void PlotLesson::ShowKeyPoints() {
    if (!MenuKeyPoints->isChecked() || !input) {
        keyPoints.SetShown(false);
        return;
    }
    toolkit::FiguresOverlay::Figures rings;
    for (const NamedPoint& point : Points().Points) {
        // Added points without a mark get no ring, since they have no kind to test.
        if (point.Mark && IsKeyPoint(point.Mark->Kind)) {
            rings.Rings.push_back({static_cast<float>(point.X), static_cast<float>(point.Y),
                                   kKeyPointRadius, ColourOf(point)});
        }
    }
    keyPoints.SetFigures(std::move(rings));
    keyPoints.SetShown(true);
}

// One scale for the whole press in both directions, so arrows compare between points and
// projectiles and point where the velocity does, as the readouts' angle says. The plot scales x
// and y apart, so an arrow is tangent to the drawn path only where both scales agree.
void PlotLesson::ShowVectors() {
    if (!MenuVectors->isChecked() || !input) {
        vectors.SetShown(false);
        return;
    }
    std::vector<toolkit::ArrowsOverlay::Arrow> arrows;
    // Each call adds three arrows from one point. At a scale of 100, a velocity of (3, 4) gives
    // (300, 0) and (0, -400) as thin components and (300, -400) as the thick one.
    const auto velocity = [&](double x, double y, double vx, double vy, Rgb colour) {
        const auto sx = static_cast<float>(x);
        const auto sy = static_cast<float>(y);
        const auto dx = static_cast<float>(vx * arrowScale);
        const auto dy = static_cast<float>(-(vy * arrowScale)); // y grows downwards
        arrows.push_back({sx, sy, dx, 0, colour, kComponentWidth});
        arrows.push_back({sx, sy, 0, dy, colour, kComponentWidth});
        arrows.push_back({sx, sy, dx, dy, colour, kVelocityWidth});
    };
    const auto atPoint = [&](std::size_t index) {
        const NamedPoint& point = Points().Points[index];
        // A point without a mark carries no velocity, so it gets no arrows even when it is probed.
        if (point.Mark) {
            velocity(point.X, point.Y, point.Mark->State.Vx, point.Mark->State.Vy, ColourOf(point));
        }
    };
    const std::optional<std::size_t> probed = Probed();
    if (probed) {
        atPoint(*probed);
    }
    // With both probes on one point, its arrows are drawn once.
    if (mouseProbed && mouseProbed != probed) {
        atPoint(*mouseProbed);
    }
    for (int projectile = 1; projectile <= 2; ++projectile) {
        if (const FlightPoint* step = replay.MarkedStep(projectile)) {
            // The step gives the marker's place on the screen and its time; the velocity is worked
            // out from the input of the press at that time.
            const FlightState state =
                StateAt(projectile == 1 ? input->Projectile1 : input->Projectile2, step->T);
            velocity(step->ScreenX, step->ScreenY, state.Vx, state.Vy, ColourOf(projectile));
        }
    }
    // Set even when the list is empty, which clears the arrows of the last call.
    vectors.SetArrows(std::move(arrows));
    vectors.SetShown(true);
}

void PlotLesson::Replay_Started() {
    HideProbe(false); // the form describes the replay next
    replayTime.SetShown(true);
    // Puts up the time and the arrows at once, without waiting for the first Moved signal.
    Replay_Moved();
}

void PlotLesson::Replay_Moved() {
    // "t = 3,2"
    const auto left = static_cast<float>(PlotArea::Left);
    const auto top = static_cast<float>(PlotArea::Top);
    replayTime.SetFigures(
        {{},
         {},
         {},
         {{left, top, left, top, QStringLiteral("t = ") + format.Text(replay.Time())}}});
    // The probe may be placed during a replay, and a step back can then take the time to before
    // its point, which no longer counts.
    if (const std::optional<std::size_t> probed = Probed(); probed && !Counts(*probed)) {
        HideProbe(true);
    }
    // Needed even when no probe was hidden, because the replay's markers have their own arrows.
    ShowVectors();
}

void PlotLesson::Replay_Finished() {
    replayTime.SetShown(false);
    // The arrows are gathered again, so that they match the markers the replay now reports.
    ShowVectors();
}

} // namespace quiravel::ui
