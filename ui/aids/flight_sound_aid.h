#pragma once

#include "ui/aids/aid.h"

#include <QObject>

#include <cstddef>
#include <optional>

class QAction;
class QWidget;

namespace quiravel::ui {

class FlightReplay;
class FlightSound;
class PlotPoints;
class PlotSpeech;

// S, "Sonido del vuelo": the flight heard (FlightSound) while it is on. A replay sounds each
// projectile in flight as it moves, silent while paused, and again from where it stands when it
// goes on or its pace changes; each step of the keyboard's probe sounds a short tone at its
// point's pitch and place. Shift+S, "Escuchar la trayectoria": the whole flight of both in three
// seconds, without the replay; disabled before the first press that draws.
//
// Nothing of the sound is made or loaded before either is first chosen. Where there is no sound
// output then, both entries are disabled and say why in their tooltip and status tip, and screen
// readers are told; an output lost while on switches the sound off, said the same way.
class FlightSoundAid : public QObject, public Aid {
    Q_OBJECT
public:
    FlightSoundAid(PlotPoints& points, FlightReplay& replay, PlotSpeech& speech, QWidget& form);

    QList<QAction*> Actions() override { return {sounding, listen}; }
    void Drawn(const PressAnalysis& press) override;
    void TimeMoved(const SharedTime& now) override;

private:
    bool IsOn() const;
    void Switched(bool on);
    void Listen();
    // The player, made on first use, when there is a sound output; otherwise the entries are
    // disabled with the reason, and null.
    FlightSound* Sound();
    void Lost();
    // Tells the player where the replay stands at its every start, frame, pause and stop.
    void FollowReplay();
    // Seconds of flight the replay shows in a second now, its pace included.
    double FlightSecondsPerSecond() const;

    PlotPoints& points;
    FlightReplay& replay;
    PlotSpeech& speech;
    QAction* sounding;
    QAction* listen;
    FlightSound* sound = nullptr;
    std::optional<std::size_t> probed;
    // The rate the player sounds the replay at, since it was last told the replay started or went
    // on; none while it is silent.
    std::optional<double> heardRate;
};

} // namespace quiravel::ui
