/*
 * Keeps earlier presses so that later ones can be compared with them, and names their marks for
 * the probe. Drew hands each drawn press to `kept` and returns the earlier ones shown with it,
 * while the two menu actions change or empty that store. Forgetting redraws the plot if it shows
 * earlier presses, and each of these paths refreshes whether clearing is on offer.
 */
#include "ui/aids/earlier_shots.h"

#include "model/press_analysis.h"
#include "ui/actions.h"
#include "ui/aids/announcements.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_probe.h"
#include "ui/aids/plot_speech.h"

#include <QAction>
#include <QWidget>

#include <iterator>
#include <utility>

namespace quiravel::ui {

EarlierShots::EarlierShots(PlotPoints& points, PlotSpeech& plotSpeech, QWidget& form,
                           std::function<void()> redrawPress)
    : QObject(&form)
    , speech(plotSpeech)
    , redraw(std::move(redrawPress)) {
    setObjectName(QStringLiteral("EarlierShots"));
    keepShots = MakeAction(form, {.Name = "MenuKeepShots",
                                  .Text = QStringLiteral("Conservar disparos anteriores"),
                                  .Keys = {QKeySequence(Qt::Key_A)},
                                  .Checkable = true});
    clearShots = MakeAction(
        form, {.Name = "MenuClearShots", .Text = QStringLiteral("Borrar disparos anteriores")});
    connect(keepShots, &QAction::triggered, this, &EarlierShots::SwitchKeeping);
    connect(clearShots, &QAction::triggered, this, &EarlierShots::ClearKept);
    // The marks of the earlier presses shown, a walk for each of their flights.
    points.Extend([&points](const PressAnalysis& press, ProbePoints& named) {
        // Shot 0 is the press itself, so the earlier ones count from 1.
        for (std::size_t k = 1; k <= press.Earlier().size(); ++k) {
            ProbePoints marks = MarkPoints(press, static_cast<int>(k), points.View());
            // A walk's indices refer to its own list of marks and must be shifted once that list
            // is appended. With 6 points already named, the walk {0, 1} becomes {6, 7}. The offset
            // has to be read before the append.
            const std::size_t offset = named.Points.size();
            std::move(marks.Points.begin(), marks.Points.end(), std::back_inserter(named.Points));
            for (std::vector<std::size_t>& walk : marks.Walks) {
                for (std::size_t& point : walk) {
                    point += offset;
                }
                named.Walks.push_back(std::move(walk));
            }
        }
    });
    EnableActions();
}

void EarlierShots::Drawn(const PressAnalysis& /*press*/) {
    EnableActions();
}

std::vector<Shot> EarlierShots::Drew(const Shot& press, const PlotExtents& extents,
                                     const FlightRecord& flight) {
    kept.Drew(press, extents, flight);
    return kept.ShownEarlier();
}

void EarlierShots::SwitchKeeping(bool checked) {
    kept.SetOn(checked);
    if (!checked) {
        ForgetKept();
    }
    EnableActions();
    speech.Announce(SwitchText(Announcement::KeepShotsOn, checked));
}

void EarlierShots::ClearKept() {
    ForgetKept();
    EnableActions();
    speech.Announce(AnnouncementText(Announcement::ShotsCleared));
}

void EarlierShots::ForgetKept() {
    kept.Clear();
    // Asked after the first Clear, since the plot can still show earlier presses once the store is
    // empty. Clearing first leaves the redraw none to draw.
    if (kept.ShowsEarlier()) {
        redraw();
        kept.Clear(); // the press drawn again was kept as a press is
    }
}

void EarlierShots::EnableActions() {
    // Either is enough: presses kept for the next plot, or earlier ones still visible on this one.
    clearShots->setEnabled(!kept.IsEmpty() || kept.ShowsEarlier());
}

} // namespace quiravel::ui
