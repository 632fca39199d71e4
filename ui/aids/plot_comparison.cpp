/*
 * Compares the two projectiles of the last press that drew, and sets earlier presses beside it.
 * Pressed stores that press in `shown`, and the overlay figures, the extra probe points, the
 * copied data and what is announced are worked out from there, so nothing is offered until a first
 * press has drawn. The kept presses live apart in `kept`, which changes by a press or by the two
 * menu entries on earlier shots. A change to what the probe can name goes to the lesson first and
 * to ShowApart after it, as ShowApart looks up the lesson's points by index.
 */
#include "ui/aids/plot_comparison.h"

#include "model/frame.h"
#include "model/sweep.h"
#include "toolkit/picture_box.h"
#include "ui/aids/encounter_texts.h"
#include "ui/aids/flight_data_copy.h"
#include "ui/aids/plot_copy.h"
#include "ui/aids/plot_lesson.h"
#include "ui/aids/plot_probe.h"
#include "ui/aids/replay.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace quiravel::ui {

namespace {

// In pixels of the drawing.
constexpr double kRingRadius = 5;
constexpr double kCrossHalf = 3;
constexpr Rgb kJoiningLineColour{96, 96, 96};
constexpr Rgb kApartLineColour{128, 128, 128};
constexpr Rgb kCrossColour{200, 0, 0};

// A world position at the plot's extents, in twips of the picture.
QPointF OnPlot(const PlotExtents& extents, const WorldPoint& at) {
    return {ScreenX(extents, at.x), ScreenY(extents, at.y)};
}

// The form is the action's parent and so deletes it. With WidgetShortcut a bare letter such as E
// acts only while a widget that holds the action has the focus, so it can still be typed elsewhere
// in the form. An empty key sequence leaves the action without a shortcut.
QAction* MakeAction(QWidget& form, const char* text, const QKeySequence& key, bool checkable) {
    auto* action = new QAction(QString::fromUtf8(text), &form);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut); // on the focused plot
    action->setCheckable(checkable);
    return action;
}

} // namespace

PlotComparison::PlotComparison(toolkit::PictureBox& picture, QWidget& form,
                               const toolkit::LocaleNumberFormat& numberFormat,
                               PlotLesson& plotLesson, FlightReplay& flightReplay,
                               std::function<void()> redrawPress)
    : QObject(&form)
    , box(picture)
    , format(numberFormat)
    , lesson(plotLesson)
    , replay(flightReplay)
    , redraw(std::move(redrawPress)) {
    setObjectName(QStringLiteral("PlotComparison"));
    auto* separator = new QAction(&form);
    separator->setSeparator(true);
    MenuEncounter = MakeAction(form, "Encuentro", QKeySequence(Qt::Key_E), true);
    MenuKeepShots =
        MakeAction(form, "Conservar disparos anteriores", QKeySequence(Qt::Key_A), true);
    MenuClearShots = MakeAction(form, "Borrar disparos anteriores", QKeySequence(), false);
    MenuCopyData =
        MakeAction(form, "Copiar datos", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), false);
    actions = {separator, MenuEncounter, MenuKeepShots, MenuClearShots, MenuCopyData};
    connect(MenuEncounter, &QAction::triggered, this, &PlotComparison::MenuEncounter_Click);
    connect(MenuKeepShots, &QAction::triggered, this, &PlotComparison::MenuKeepShots_Click);
    connect(MenuClearShots, &QAction::triggered, this, &PlotComparison::MenuClearShots_Click);
    connect(MenuCopyData, &QAction::triggered, this, &PlotComparison::MenuCopyData_Click);
    // Under the keyboard probe's ring and box.
    box.AddOverlay(encounter, &lesson.ProbeOverlay());
    box.AddOverlay(apart, &lesson.ProbeOverlay());
    lesson.ExtendPoints([this](ProbePoints& points) { AddProbePoints(points); });
    connect(&lesson, &PlotLesson::ProbeChanged, this, &PlotComparison::ShowApart);
    // The list can hold the three signals only because they have the same member pointer type; one
    // with other parameters would need a connect of its own.
    for (const auto changed :
         {&FlightReplay::Started, &FlightReplay::Moved, &FlightReplay::Finished}) {
        connect(&replay, changed, this, &PlotComparison::ShowApart);
    }
    EnableActions();
}

// The order matters: `kept` and `shown` must hold the new press before PointsChanged, since
// AddProbePoints reads both, and ShowApart comes last because it reads the lesson's points.
// EnableActions then sees the final state.
void PlotComparison::Pressed(const SimulationInput& input, const PressResult& result) {
    kept.Drew({input, result.Readouts}, result.Extents, result.Flight);
    shown = Compared{input, result.Extents, NearestApproachOf(input), CrossingsOf(input)};
    SetEncounterFigures();
    lesson.PointsChanged();
    ShowApart();
    EnableActions();
}

// Only appends to the points, so indices already held in the walks keep their meaning. Shot 0
// stands for the press itself, and 1 and up for the earlier ones.
void PlotComparison::AddProbePoints(ProbePoints& points) const {
    if (!shown) {
        return;
    }
    if (MenuEncounter->isChecked()) {
        // The press's marks at a time both fly: the distance between the two then.
        for (NamedPoint& point : points.Points) {
            if (point.Shot == 0 && point.Mark) {
                // ApartAt gives nothing for a time at which the two do not both fly, and the mark
                // then keeps its plain text.
                if (const std::optional<NearestApproach> both = ApartAt(shown->Input, point.T)) {
                    const QString distance = format.Text(both->Distance);
                    point.Text += QStringLiteral("; distancia = ") + distance;
                    point.Spoken += QStringLiteral(", distancia ") + distance;
                }
            }
        }
        if (shown->Crossings.Count > 0) {
            // The reference into Walks holds because only Points grows while it is in use; adding
            // another walk before the sort could leave it dangling.
            std::vector<std::size_t>& walk = points.Walks.emplace_back();
            for (const PathCrossing& crossing : shown->Crossings.List()) {
                const QPointF at = OnPlot(shown->Extents, crossing.Point);
                // Taken before the push, the size is the index the new point is about to get.
                walk.push_back(points.Points.size());
                // A crossing of the paths is there once both have passed.
                points.Points.push_back({at.x(), at.y(),
                                         CrossingText(crossing, format, Wording::Shown),
                                         CrossingText(crossing, format, Wording::Spoken), 0,
                                         std::max(crossing.T1, crossing.T2), std::nullopt});
            }
            // Sorts the indices and leaves the points where they are. A crossing passed at 2 and 5
            // has the time 5, so it follows one passed at 4 and 3, whose time is 4.
            std::sort(walk.begin(), walk.end(), [&points](std::size_t a, std::size_t b) {
                return points.Points[a].T < points.Points[b].T;
            });
        }
    }
    const std::vector<Shot> earlier = kept.ShownEarlier();
    for (std::size_t k = 0; k < earlier.size(); ++k) {
        // The marks of an earlier press are placed at the extents of the plot now shown, not at
        // those of its own press, so that they match the scale on screen.
        ProbePoints marks =
            MarkPoints(earlier[k].Input, shown->Extents, format, static_cast<int>(k + 1));
        // MarkPoints numbers its walks from the start of its own list, so each index is shifted by
        // the points already there: with 12 of them, index 3 becomes 15. The offset has to be read
        // before the new points are moved in.
        const std::size_t offset = points.Points.size();
        std::move(marks.Points.begin(), marks.Points.end(), std::back_inserter(points.Points));
        for (std::vector<std::size_t>& walk : marks.Walks) {
            for (std::size_t& point : walk) {
                point += offset;
            }
            points.Walks.push_back(std::move(walk));
        }
    }
}

// At the keyboard's and the mouse's probed marks of the press, and at the replay's time.
void PlotComparison::ShowApart() {
    // Starts from empty figures, so that switching the encounter off, or having no suitable time,
    // ends in an overlay that is hidden.
    toolkit::FiguresOverlay::Figures figures;
    if (shown && MenuEncounter->isChecked()) {
        std::vector<double> times;
        for (const std::optional<std::size_t> probed : {lesson.Probed(), lesson.MouseProbed()}) {
            if (probed) {
                const NamedPoint& point = lesson.Points().Points[*probed];
                // Crossings and marks of earlier presses can be probed too, but they give no line:
                // the distance is worked out from the input of the press shown.
                if (point.Shot == 0 && point.Mark) {
                    times.push_back(point.T);
                }
            }
        }
        if (replay.IsRunning()) {
            times.push_back(replay.Time());
        }
        std::sort(times.begin(), times.end());
        // std::unique removes only neighbours that are equal, hence the sort before it. With the
        // probes both at 3 and the replay at 1.5, two lines remain, for 1.5 and 3.
        times.erase(std::unique(times.begin(), times.end()), times.end());
        for (const double t : times) {
            if (const std::optional<NearestApproach> both = ApartAt(shown->Input, t)) {
                const QPointF first = OnPlot(shown->Extents, both->Position1);
                const QPointF second = OnPlot(shown->Extents, both->Position2);
                figures.Lines.push_back({static_cast<float>(first.x()),
                                         static_cast<float>(first.y()),
                                         static_cast<float>(second.x()),
                                         static_cast<float>(second.y()), kApartLineColour});
            }
        }
    }
    // Read before the figures are moved from below, after which their lines can no longer be
    // relied on.
    const bool any = !figures.Lines.empty();
    // This runs at every move of the replay and the probes, so figures that have not changed are
    // not set again.
    if (apart.Shown() != figures) {
        apart.SetFigures(std::move(figures));
    }
    apart.SetShown(any);
}

// Runs at each press even while the encounter is off, so that switching it on only has to show the
// overlay. Without a nearest approach it sets empty figures, which clears those of the press
// before.
void PlotComparison::SetEncounterFigures() {
    toolkit::FiguresOverlay::Figures figures;
    if (shown && shown->Nearest) {
        const NearestApproach& nearest = *shown->Nearest;
        const QPointF first = OnPlot(shown->Extents, nearest.Position1);
        const QPointF second = OnPlot(shown->Extents, nearest.Position2);
        const auto x = [](const QPointF& p) {
            return static_cast<float>(p.x());
        };
        const auto y = [](const QPointF& p) {
            return static_cast<float>(p.y());
        };
        figures.Lines.push_back({x(first), y(first), x(second), y(second), kJoiningLineColour});
        figures.Rings.push_back({x(first), y(first), kRingRadius, kProjectile1Colour});
        figures.Rings.push_back({x(second), y(second), kRingRadius, kProjectile2Colour});
        for (const PathCrossing& crossing : shown->Crossings.List()) {
            const QPointF at = OnPlot(shown->Extents, crossing.Point);
            figures.Crosses.push_back({x(at), y(at), kCrossHalf, kCrossColour});
        }
        // The note beside the rings and the crosses, never over them where there is room.
        toolkit::FiguresOverlay::Note note{x(first), y(first), x(first), y(first), {}};
        // Widens the note's subject from a single point to the rectangle around the centres of all
        // the marks. Rings at (100, 50) and (160, 30) with a cross at (120, 80) give 100 to 160
        // across and 30 to 80 down.
        const auto hold = [&note](float px, float py) {
            note.x1 = std::min(note.x1, px);
            note.y1 = std::min(note.y1, py);
            note.x2 = std::max(note.x2, px);
            note.y2 = std::max(note.y2, py);
        };
        hold(x(second), y(second));
        for (const toolkit::FiguresOverlay::Cross& cross : figures.Crosses) {
            hold(cross.x, cross.y);
        }
        QStringList lines{NearestApproachText(nearest, format, Wording::Shown)};
        lines << PathsTexts(shown->Crossings, format, Wording::Shown);
        note.text = lines.join(QLatin1Char('\n'));
        figures.Notes.push_back(std::move(note));
    }
    encounter.SetFigures(std::move(figures));
}

QString PlotComparison::EncounterSpoken() const {
    if (!shown || !shown->Nearest) {
        return QStringLiteral("Encuentro activado");
    }
    QStringList sentences{NearestApproachText(*shown->Nearest, format, Wording::Spoken)};
    sentences << PathsTexts(shown->Crossings, format, Wording::Spoken);
    return sentences.join(QLatin1Char(' '));
}

// QAction has already changed its checked state when it emits triggered, so AddProbePoints and
// ShowApart see the new state through isChecked.
void PlotComparison::MenuEncounter_Click(bool checked) {
    encounter.SetShown(checked);
    lesson.PointsChanged();
    ShowApart();
    box.Announce(checked ? EncounterSpoken() : QStringLiteral("Encuentro desactivado"));
}

// Keeping is switched off before the presses are forgotten, because ForgetKept may draw the press
// again and that passes through `kept` as well.
void PlotComparison::MenuKeepShots_Click(bool checked) {
    kept.SetOn(checked);
    if (!checked) {
        ForgetKept();
    }
    EnableActions();
    box.Announce(checked ? QStringLiteral("Conservar disparos anteriores activado")
                         : QStringLiteral("Conservar disparos anteriores desactivado"));
}

void PlotComparison::MenuClearShots_Click() {
    ForgetKept();
    EnableActions();
    box.Announce(QStringLiteral("Disparos anteriores borrados"));
}

void PlotComparison::ForgetKept() {
    kept.Clear();
    // Clearing the list does not change the plot already drawn, which may still show earlier
    // presses. Only then is the press drawn again, now with nothing to put under it.
    if (kept.ShowsEarlier()) {
        redraw();
        kept.Clear(); // the press drawn again was kept as a press is
    }
}

void PlotComparison::MenuCopyData_Click() {
    if (!shown) {
        return;
    }
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(TableMimeData(FlightDataTable(shown->Input, format)));
}

void PlotComparison::EnableActions() {
    // Stays enabled with an empty list while the plot still shows earlier presses, as there is
    // then something to remove.
    MenuClearShots->setEnabled(!kept.IsEmpty() || kept.ShowsEarlier());
    MenuCopyData->setEnabled(shown.has_value());
}

} // namespace quiravel::ui
