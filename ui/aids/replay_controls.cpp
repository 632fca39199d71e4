/*
 * Turns key presses on the plot's box and picks in a menu into calls on the replay, and tells the
 * result on the plot and in speech. Space and the arrows come in through an event filter on the
 * box; the pace entries call the replay directly. The clock note follows TimeMoved instead, so it
 * also tracks changes made elsewhere, such as a replay running to its end. The spoken texts read
 * the replay's time when they are built, so the replay has to be moved first.
 */
#include "ui/aids/replay_controls.h"

#include "model/frame.h"
#include "model/marks.h"
#include "toolkit/picture_box.h"
#include "ui/aids/announcements.h"
#include "ui/aids/note_layout.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_speech.h"
#include "ui/aids/plot_view.h"
#include "ui/aids/replay.h"
#include "ui/aids/spoken_words.h"

#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace quiravel::ui {

namespace {

// The replay's paces, as fractions of the usual one, and their entries.
struct Pace {
    double fraction;
    const char* text;   // UTF-8
    const char* spoken; // in words: espeak-ng says "½" in English
};
constexpr Pace kPaces[] = {{1, "1", "1"}, {0.5, "½", "la mitad"}, {0.25, "¼", "un cuarto"}};

} // namespace

ReplayControls::ReplayControls(PlotPoints& plotPoints, FlightReplay& flightReplay,
                               PlotSpeech& plotSpeech, const toolkit::LocaleNumberFormat& numbers,
                               QWidget& form)
    : QObject(&form)
    , points(plotPoints)
    , replay(flightReplay)
    , speech(plotSpeech)
    , format(numbers) {
    setObjectName(QStringLiteral("ReplayControls"));
    paceMenu = new QMenu(QString::fromUtf8("Velocidad de la repetición"), &form);
    paceMenu->setObjectName(QStringLiteral("MenuPace"));
    auto* paces = new QActionGroup(paceMenu);
    for (const Pace& pace : kPaces) {
        QAction* entry = paceMenu->addAction(QString::fromUtf8(pace.text));
        entry->setCheckable(true);
        // Matches the pace a FlightReplay starts with, 1, so the menu is right before anything is
        // picked.
        entry->setChecked(pace.fraction == 1);
        paces->addAction(entry);
        const double fraction = pace.fraction;
        const QString told = AnnouncementText(Announcement::ReplayPace) + QStringLiteral(", ") +
                             QString::fromUtf8(pace.spoken);
        connect(entry, &QAction::triggered, this, [this, fraction, told] {
            replay.SetPace(fraction);
            speech.Announce(told);
        });
    }
    time.SetName(QStringLiteral("replay time"));
    points.View().Box().AddOverlay(time);
    NoteLayout::Of(points.View().Box()).Add(NoteLayout::Rank::ReplayClock, time, *this);
    points.View().Box().installEventFilter(this);
}

QList<QAction*> ReplayControls::Actions() {
    return {paceMenu->menuAction()};
}

void ReplayControls::Drawn(const PressAnalysis& /*press*/) {}

void ReplayControls::TimeMoved(const SharedTime& now) {
    // Also true once a replay has ended, so a pause left by stopping the replay does not linger in
    // the speech.
    if (!replay.IsPaused()) {
        speech.SetPaused(QString());
    }
    if (!now.Replay) {
        // Notes are arranged again only if the clock was there to leave a gap.
        if (time.IsShown()) {
            time.SetShown(false);
            NoteLayout::Of(points.View().Box()).Arrange();
        }
        return;
    }
    // "t = 3,2"
    const auto left = static_cast<float>(PlotArea::Left);
    const auto top = static_cast<float>(PlotArea::Top);
    toolkit::FiguresOverlay::Figures shown;
    shown.Notes = {{left, top, left, top, QStringLiteral("t = ") + TimeText(*now.Replay, format)}};
    time.SetFigures(std::move(shown));
    time.SetShown(true);
    NoteLayout::Of(points.View().Box()).Arrange();
}

QString ReplayControls::PausedText() const {
    return QString::fromUtf8("Repetición en pausa, ") + SpokenTime(replay.Time(), format);
}

QString ReplayControls::StepText() const {
    const double t = replay.Time();
    QStringList sentences{SpokenTime(t, format)};
    const SimulationInput& input = points.Press()->Input();
    for (const auto& [projectile, launch] :
         {std::pair{1, input.Projectile1}, std::pair{2, input.Projectile2}}) {
        // At exactly the launch time the projectile counts as launched: with a launch at 2, t =
        // 1.9 says it has not left and t = 2 gives its position.
        if (t < launch.LaunchTime) {
            sentences << QString::fromUtf8("Proyectil %1 aún no sale").arg(projectile);
        } else {
            const FlightState state = StateAt(launch, t);
            sentences << QStringLiteral("Proyectil %1 %2")
                             .arg(QString::number(projectile),
                                  SpokenPoint(state.X, state.Y, format));
        }
    }
    return sentences.join(QStringLiteral(". "));
}

bool ReplayControls::eventFilter(QObject* /*watched*/, QEvent* event) {
    // StepText dereferences the press, so no key is handled without one.
    if (event->type() != QEvent::KeyPress || !points.Press()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's arrows count as plain ones; with Shift, Ctrl or Alt the key passes on.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Space:
        if (!replay.IsRunning()) {
            return false;
        }
        if (replay.IsPaused()) {
            replay.Resume();
        } else {
            replay.Pause();
        }
        // Either call can end the replay instead. Pausing first draws a frame, which finishes if
        // the clock is past the end; resuming after stepping to the last time of a 4 s flight
        // starts at 4000 of 4000 ms and finishes at once. Nothing is said of a pause or replay
        // then.
        if (replay.IsRunning()) {
            speech.SetPaused(replay.IsPaused() ? PausedText() : QString());
            speech.Update(replay.IsPaused() ? PausedText()
                                            : AnnouncementText(Announcement::Replaying));
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!replay.IsPaused()) {
            return false; // the keyboard probe's
        }
        Step(key->key());
        return true;
    default:
        return false;
    }
}

void ReplayControls::Step(int key) {
    const std::vector<double>& times = points.Times();
    const double now = replay.Time();
    double to = 0;
    if (key == Qt::Key_Right) {
        const auto after = std::upper_bound(times.begin(), times.end(), now);
        if (after == times.end()) {
            return;
        }
        to = *after;
    } else {
        const auto before = std::lower_bound(times.begin(), times.end(), now);
        if (before == times.begin()) {
            return;
        }
        to = *std::prev(before);
    }
    // Comes before the speech, as both texts take their time from the replay.
    replay.ShowUpTo(to);
    speech.SetPaused(PausedText());
    speech.Update(StepText());
}

} // namespace quiravel::ui
