/*
 * Sounds the flight in step with the replay and the probe while the switch is on, and whole on
 * request. The replay's signals end in FollowReplay, which compares the replay's state with
 * heardRate to choose between starting, moving and silencing the player. An empty heardRate makes
 * the next frame of a running replay start the player anew. Sound makes the player on first use,
 * so code that may run earlier checks for it.
 */
#include "ui/aids/flight_sound_aid.h"

#include "model/frame.h"
#include "model/press_analysis.h"
#include "ui/actions.h"
#include "ui/aids/announcements.h"
#include "ui/aids/flight_sound.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_speech.h"
#include "ui/aids/replay.h"

#include <QAction>
#include <QWidget>

namespace quiravel::ui {

FlightSoundAid::FlightSoundAid(PlotPoints& plotPoints, FlightReplay& flightReplay,
                               PlotSpeech& plotSpeech, QWidget& form)
    : QObject(&form)
    , points(plotPoints)
    , replay(flightReplay)
    , speech(plotSpeech) {
    setObjectName(QStringLiteral("FlightSoundAid"));
    sounding = MakeAction(form, {.Name = "MenuFlightSound",
                                 .Text = QStringLiteral("Sonido del vuelo"),
                                 .Keys = {QKeySequence(Qt::Key_S)},
                                 .Checkable = true});
    listen = MakeAction(form, {.Name = "MenuListenFlight",
                               .Text = QStringLiteral("Escuchar la trayectoria"),
                               .Keys = {QKeySequence(Qt::SHIFT | Qt::Key_S)}});
    listen->setEnabled(false);
    connect(sounding, &QAction::triggered, this, &FlightSoundAid::Switched);
    connect(listen, &QAction::triggered, this, &FlightSoundAid::Listen);
    connect(&replay, &FlightReplay::Started, this, [this] {
        heardRate.reset(); // from the start again, when it was running
        FollowReplay();
    });
    // Queued: a pause or a new pace shows its first frame before it holds, and the replay tells
    // of nothing after.
    connect(&replay, &FlightReplay::Moved, this, &FlightSoundAid::FollowReplay,
            Qt::QueuedConnection);
    connect(&replay, &FlightReplay::Finished, this, &FlightSoundAid::FollowReplay);
}

bool FlightSoundAid::IsOn() const {
    return sounding->isChecked() && sound;
}

void FlightSoundAid::Drawn(const PressAnalysis& drawn) {
    heardRate.reset();
    if (sound) {
        sound->SetPress(drawn.Input(), drawn.Extents());
    }
    // Sound disables both entries when there is no output; following the switch's state keeps a
    // new press from enabling this one again.
    listen->setEnabled(sounding->isEnabled());
}

void FlightSoundAid::TimeMoved(const SharedTime& now) {
    if (now.Probed == probed) {
        return;
    }
    // Remembered even while the sound is off, so switching it on does not sound a point reached
    // earlier.
    probed = now.Probed;
    const PressAnalysis* press = points.Press();
    if (!IsOn() || !probed || !press) {
        return;
    }
    const NamedPoint& point = points.Places().Points[*probed];
    const PlotExtents& extents = press->Extents();
    // A mark carries its own state in world coordinates; another point has only its place in the
    // drawing, converted back here.
    const double x = point.Mark ? point.Mark->State.X : WorldX(extents, point.X);
    const double y = point.Mark ? point.Mark->State.Y : WorldY(extents, point.Y);
    sound->Blip(point.Projectile == 2 ? 2 : 1, x, y);
}

FlightSound* FlightSoundAid::Sound() {
    if (!sound) {
        sound = new FlightSound(this);
        connect(sound, &FlightSound::Lost, this, &FlightSoundAid::Lost);
        // A press may have been drawn before the player was made, so the player is given it here.
        if (const PressAnalysis* press = points.Press()) {
            sound->SetPress(press->Input(), press->Extents());
        }
    }
    if (sound->Available()) {
        return sound;
    }
    const QString reason = FlightSound::UnavailableText();
    // setChecked emits toggled, not triggered, so this does not call Switched again.
    sounding->setChecked(false);
    for (QAction* entry : {sounding, listen}) {
        entry->setEnabled(false);
        entry->setToolTip(reason);
        entry->setStatusTip(reason);
        entry->setWhatsThis(reason);
    }
    speech.Announce(reason);
    return nullptr;
}

void FlightSoundAid::Switched(bool on) {
    if (on && !Sound()) {
        return;
    }
    speech.Announce(SwitchText(Announcement::FlightSoundOn, on));
    // Cleared in both directions, so switching on amid a replay starts the player from where the
    // replay stands.
    heardRate.reset();
    if (on) {
        FollowReplay();
    } else if (sound) {
        sound->Stop();
    }
}

void FlightSoundAid::Listen() {
    // A replay that runs meanwhile is heard again when it next goes on or starts.
    if (points.Press() && Sound()) {
        sound->PlayWhole();
    }
}

void FlightSoundAid::Lost() {
    heardRate.reset();
    sounding->setChecked(false);
    speech.Announce(AnnouncementText(Announcement::SoundLost));
}

// Needs a drawn press, which FollowReplay checks first. A span of 6 s shown in 3000 ms gives 6 *
// 1000 / 3000 = 2, and a pace of 0.5 makes it 1; without a duration the usual rate is 1.
double FlightSoundAid::FlightSecondsPerSecond() const {
    const FlightRecord& flight = points.Press()->Flight();
    const double span = flight.empty() ? 0 : flight.back().T - flight.front().T;
    const qint64 ms = FlightReplay::DurationMs(span);
    const double usual = ms > 0 ? span * 1000 / static_cast<double>(ms) : 1;
    return usual * replay.Pace();
}

void FlightSoundAid::FollowReplay() {
    if (!IsOn() || !points.Press()) {
        return;
    }
    if (!replay.IsRunning() || replay.IsPaused()) {
        // Only a player that was told of a start is silenced, and once: later signals find
        // heardRate empty.
        if (heardRate) {
            heardRate.reset();
            if (replay.IsRunning()) {
                sound->ReplayPaused();
            } else {
                sound->ReplayStopped();
            }
        }
        return;
    }
    const double rate = FlightSecondsPerSecond();
    // An empty heardRate differs from every number, so a start, a resumption and a new pace all
    // take this branch.
    if (heardRate != rate) {
        // Started, gone on after a pause, or at a new pace: from where it stands.
        sound->ReplayStarted(replay.Time(), rate);
        heardRate = rate;
    } else {
        sound->ReplayMoved(replay.Time());
    }
}

} // namespace quiravel::ui
