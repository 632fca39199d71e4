#pragma once

#include "model/extents.h"
#include "model/flight_sound.h"
#include "model/motion.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quiravel::toolkit {
class SoundOutput;
}

namespace quiravel::ui {

// The flight heard (model/flight_sound.h) through the desktop's sound server: the replay's flight
// as it moves, a blip for each step of the keyboard's probe, and the whole flight of both in three
// seconds. Nothing is loaded and nothing sounds until the first call that needs sound; where there
// is no sound output, every such call does nothing.
//
// The sound is rendered on the output's own thread, a few milliseconds ahead of what is heard.
// During a replay it runs on at the replay's pace by itself, and the replay's times keep it in
// step: when the time the replay reached is further from the sound than a few hundredths of a
// second (a step, a jump), the sound goes on from the replay's time.
class FlightSound : public QObject {
    Q_OBJECT
public:
    explicit FlightSound(QObject* parent = nullptr);
    ~FlightSound() override;

    // Whether sound can be heard: connects to the sound server the first time (waiting half a
    // second at the most), and again after the output was lost.
    bool Available();
    // What the user is told when it cannot.
    static QString UnavailableText();

    // The press heard from now on; what sounds of the earlier one stops.
    void SetPress(const SimulationInput& input, const PlotExtents& extents);

    // The replay starts, or goes on after a pause or a change of pace, from `fromTime` of the
    // flight at `flightSecondsPerSecond`.
    void ReplayStarted(double fromTime, double flightSecondsPerSecond);
    // The time the replay has reached at a frame.
    void ReplayMoved(double t);
    // Silent until the replay starts again; ReplayMoved while paused sounds nothing.
    void ReplayPaused();
    void ReplayStopped();

    // A short tone at a point of projectile 1's or 2's flight, in world coordinates.
    void Blip(int projectile, double worldX, double worldY);
    // The whole flight of both projectiles in three seconds, without the replay.
    void PlayWhole();
    // Everything that sounds fades out.
    void Stop();

    // How many times the output ran dry while it played, and the latency of its stream in
    // seconds; 0 without an output (for the benchmarks).
    std::size_t Underruns() const;
    double LatencySeconds() const;

signals:
    // The sound server went away, or the stream broke: the sound has stopped.
    void Lost();

private:
    struct Shared;

    bool EnsureOutput();
    void Wake();
    void OnFailed();

    std::shared_ptr<Shared> shared;
    std::unique_ptr<toolkit::SoundOutput> output;
    SimulationInput input;
    PlotExtents extents;
    bool hasPress = false;
    // The renderer is the press's anew at the next replay's start.
    bool pressChanged = false;
};

} // namespace quiravel::ui
