/*
 * Shows where two projectiles come nearest and where their paths cross, as figures over the plot,
 * as extra points for the probe and as speech. The constructor registers two extensions with
 * PlotPoints that check the switch themselves, so they stay registered while it is off. SetFigures
 * rebuilds the rings, crosses and note after a press or a switch; ShowApart rebuilds the thin
 * lines then too, and whenever the shown time moves. Both take the press from `points`, not from
 * Drawn's argument, so `points` must already hold the new press when Drawn is called.
 */
#include "ui/aids/encounter.h"

#include "model/press_analysis.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "ui/actions.h"
#include "ui/aids/announcements.h"
#include "ui/aids/encounter_texts.h"
#include "ui/aids/note_layout.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_speech.h"
#include "ui/aids/plot_view.h"

#include <QAction>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace quiravel::ui {

namespace {

// In pixels of the drawing.
constexpr double kRingRadius = 5;
constexpr double kCrossHalf = 3;
constexpr Rgb kJoiningLineColour{96, 96, 96};
constexpr Rgb kApartLineColour{128, 128, 128};
constexpr Rgb kCrossColour{200, 0, 0};

// Where the view places a projectile at `position` at time t.
QPointF Placed(const PlotView& view, double t, const WorldPoint& position) {
    FlightState state;
    state.T = t;
    state.X = position.x;
    state.Y = position.y;
    return view.Place(state);
}

float X(const QPointF& p) {
    return static_cast<float>(p.x());
}
float Y(const QPointF& p) {
    return static_cast<float>(p.y());
}

} // namespace

Encounter::Encounter(PlotPoints& plotPoints, PlotSpeech& plotSpeech,
                     const toolkit::LocaleNumberFormat& numberFormat, QWidget& form)
    : QObject(&form)
    , points(plotPoints)
    , speech(plotSpeech)
    , format(numberFormat) {
    setObjectName(QStringLiteral("Encounter"));
    encounterAction = MakeAction(form, {.Name = "encounterAction",
                                        .Text = QStringLiteral("Encuentro"),
                                        .Keys = {QKeySequence(Qt::Key_E)},
                                        .Checkable = true});
    connect(encounterAction, &QAction::triggered, this, &Encounter::Switched);
    figures.SetName(QStringLiteral("encounter"));
    apart.SetName(QStringLiteral("apart"));
    toolkit::PictureBox& box = points.View().Box();
    // Looked up by name to place both overlays relative to it, so the probe's overlay must be in
    // the box before this aid is made.
    const toolkit::Overlay* probe = box.OverlayNamed(QStringLiteral("probe"));
    box.AddOverlay(figures, probe);
    box.AddOverlay(apart, probe);
    NoteLayout::Of(box).Add(NoteLayout::Rank::Encounter, figures, *this);
    points.Extend(
        [this](const PressAnalysis& drawn, ProbePoints& named) { AddPoints(drawn, named); });
    // The press's marks at a time both fly: the distance between the two then.
    points.ExtendWording([this](const PressAnalysis& drawn, NamedPoint& point) {
        if (encounterAction->isChecked() && point.Shot == 0) {
            if (const std::optional<NearestApproach> both = ApartAt(drawn.Input(), point.T)) {
                const QString distance = format.Text(both->Distance);
                point.Text += QStringLiteral("; distancia = ") + distance;
                point.Spoken += QStringLiteral(", distancia ") + distance;
            }
        }
    });
}

void Encounter::Drawn(const PressAnalysis& /*drawn*/) {
    // The probed indices belong to the previous press's points, so they go before ShowApart could
    // look them up in the new ones.
    time = {};
    SetFigures(); // nothing worked out while it is off
    ShowApart();
}

void Encounter::TimeMoved(const SharedTime& now) {
    time = now;
    ShowApart();
}

void Encounter::Switched(bool on) {
    // QAction has changed its checked state before it emits triggered, so isChecked() inside these
    // calls already agrees with `on`.
    SetFigures();
    figures.SetShown(on);
    // SetFigures arranged the notes before this overlay was shown or hidden, so they are laid out
    // once more.
    NoteLayout::Of(points.View().Box()).Arrange();
    // Both extensions depend on the switch, so the points and their texts have to be made again.
    points.ExtensionsChanged();
    ShowApart();
    speech.Announce(on ? Spoken()
                       : SwitchText(Announcement::EncounterOn, false, points.Press() != nullptr));
}

void Encounter::AddPoints(const PressAnalysis& drawn, ProbePoints& named) const {
    if (!encounterAction->isChecked()) {
        return;
    }
    const PathCrossings& crossings = drawn.Crossings();
    // Leaves before a walk is added, so the keyboard's probe never gets an empty one from here.
    if (crossings.Count == 0) {
        return;
    }
    // The reference stays valid through the loop because only named.Points grows there, not
    // named.Walks.
    std::vector<std::size_t>& walk = named.Walks.emplace_back();
    for (const PathCrossing& crossing : crossings.List()) {
        const QPointF at = Placed(points.View(), crossing.T1, crossing.Point);
        walk.push_back(named.Points.size());
        // A crossing of the paths is there once both have passed.
        named.Points.push_back({.X = at.x(),
                                .Y = at.y(),
                                .Text = CrossingText(crossing, format, Wording::Shown),
                                .Spoken = CrossingText(crossing, format, Wording::Spoken),
                                .Projectile = 0,
                                .T = std::max(crossing.T1, crossing.T2),
                                .Mark = std::nullopt,
                                .Shot = 0,
                                .Worded = true});
    }
    // Sorts the indices and leaves the points in place: if points 10 and 11 have times 2.4 and
    // 1.1, the walk becomes {11, 10}.
    std::sort(walk.begin(), walk.end(), [&named](std::size_t a, std::size_t b) {
        return named.Points[a].T < named.Points[b].T;
    });
}

// At the keyboard's and the mouse's probed marks of the press, and at the replay's time.
void Encounter::ShowApart() {
    const PressAnalysis* press = points.Press();
    toolkit::FiguresOverlay::Figures lines;
    if (press && encounterAction->isChecked()) {
        std::vector<double> times;
        for (const std::optional<std::size_t> probed : {time.Probed, time.MouseProbed}) {
            if (probed) {
                const NamedPoint& point = points.Places().Points[*probed];
                // Crossings carry no Mark and earlier presses have a Shot above 0; neither gets a
                // line, as the distance is worked out from the current press's input.
                if (point.Shot == 0 && point.Mark) {
                    times.push_back(point.T);
                }
            }
        }
        if (time.Replay) {
            times.push_back(*time.Replay);
        }
        std::sort(times.begin(), times.end());
        // std::unique drops only equal neighbours, hence the sort: {2, 1, 2} becomes {1, 2}. Both
        // probes on one mark thus draw one line, not two on top of each other.
        times.erase(std::unique(times.begin(), times.end()), times.end());
        for (const double t : times) {
            // A time at which the two are not both flying yields no value and is passed over.
            if (const std::optional<NearestApproach> both = ApartAt(press->Input(), t)) {
                const QPointF first = Placed(points.View(), t, both->Position1);
                const QPointF second = Placed(points.View(), t, both->Position2);
                lines.Lines.push_back({X(first), Y(first), X(second), Y(second), kApartLineColour});
            }
        }
    }
    // Read before `lines` is moved from, as its contents cannot be relied on afterwards.
    const bool any = !lines.Lines.empty();
    apart.SetFigures(std::move(lines));
    apart.SetShown(any);
}

// Builds the figures from scratch. With the switch off, no press or no nearest approach, the empty
// set replaces the old one, so nothing stale remains.
void Encounter::SetFigures() {
    const PressAnalysis* press = points.Press();
    toolkit::FiguresOverlay::Figures shown;
    if (press && encounterAction->isChecked() && press->Nearest()) {
        const NearestApproach& nearest = *press->Nearest();
        const QPointF first = Placed(points.View(), nearest.T, nearest.Position1);
        const QPointF second = Placed(points.View(), nearest.T, nearest.Position2);
        shown.Lines.push_back({X(first), Y(first), X(second), Y(second), kJoiningLineColour});
        shown.Rings.push_back({X(first), Y(first), kRingRadius, kProjectile1Colour});
        shown.Rings.push_back({X(second), Y(second), kRingRadius, kProjectile2Colour});
        for (const PathCrossing& crossing : press->Crossings().List()) {
            const QPointF at = Placed(points.View(), crossing.T1, crossing.Point);
            shown.Crosses.push_back({X(at), Y(at), kCrossHalf, kCrossColour});
        }
        // The note clear of the rings and the crosses (placed by NoteLayout).
        toolkit::FiguresOverlay::Note note{X(first), Y(first), X(first), Y(first), {}};
        // Widens the note's rectangle, which starts as the single point of the first ring, until
        // it holds the given point too.
        const auto hold = [&note](float px, float py) {
            note.x1 = std::min(note.x1, px);
            note.y1 = std::min(note.y1, py);
            note.x2 = std::max(note.x2, px);
            note.y2 = std::max(note.y2, py);
        };
        hold(X(second), Y(second));
        for (const toolkit::FiguresOverlay::Cross& cross : shown.Crosses) {
            hold(cross.x, cross.y);
        }
        // The ring's radius is in pixels but the rectangle is in twips. Six pixels, the radius of
        // 5 and one to spare, clear the rings and also cover the crosses' half-width of 3.
        const auto reach = static_cast<float>((kRingRadius + 1) * toolkit::kTwipsPerPixel);
        note.x1 -= reach;
        note.y1 -= reach;
        note.x2 += reach;
        note.y2 += reach;
        QStringList lines{NearestApproachText(nearest, format, Wording::Shown)};
        // Given `nearest`, PathsTexts leaves out a crossing that the first line already tells as
        // the meeting.
        lines << PathsTexts(press->Crossings(), format, Wording::Shown, nearest);
        note.text = lines.join(QLatin1Char('\n'));
        shown.Notes.push_back(std::move(note));
    }
    figures.SetFigures(std::move(shown));
    NoteLayout::Of(points.View().Box()).Arrange();
}

// Speaks the same facts as the note, as sentences. Without a press, SwitchText adds that there is
// no plot yet; with a press but no nearest approach, only the switch's own text is heard.
QString Encounter::Spoken() const {
    const PressAnalysis* press = points.Press();
    if (!press || !press->Nearest()) {
        return SwitchText(Announcement::EncounterOn, true, press != nullptr);
    }
    QStringList sentences{NearestApproachText(*press->Nearest(), format, Wording::Spoken)};
    sentences << PathsTexts(press->Crossings(), format, Wording::Spoken, *press->Nearest());
    return sentences.join(QLatin1Char(' '));
}

} // namespace quiravel::ui
