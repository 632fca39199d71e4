#include "ui/aids/flight_sound.h"

#include "model/marks.h"
#include "toolkit/sound_output.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace quiravel::ui {

namespace {

constexpr std::chrono::milliseconds kConnectTimeout{500};
// Queued ahead of what is heard; with the server's own, the sound of a replay's frame is heard
// within 50 ms of it.
constexpr std::chrono::milliseconds kStreamLatency{30};
// How far, in seconds of sound, the sound may be from the replay before it follows it anew.
constexpr double kResyncSeconds = 0.06;
// A replay that was not stopped ends its sound this long after the final time.
constexpr double kAfterFinalSeconds = 0.2;

struct Clip {
    std::vector<float> Samples;
    std::size_t At = 0;       // frames played
    std::size_t FadeLeft = 0; // frames of its fade-out still to play, when Fading
    bool Fading = false;
};

} // namespace

// What the output's thread renders from, set from the GUI thread under the lock.
struct FlightSound::Shared {
    enum class Mode { Silent, Replay, Whole };

    std::mutex lock;
    std::optional<FlightSoundRenderer> renderer;
    Mode mode = Mode::Silent;
    double head = 0; // the flight's time at the next frame rendered
    double rate = 1; // flight seconds per second of sound
    double end = 0;  // the flight's time at which the mode falls silent
    std::vector<Clip> clips;

    bool Pull(std::span<float> stereo);
    void FadeClips() {
        for (Clip& clip : clips) {
            if (!clip.Fading) {
                clip.Fading = true;
                clip.FadeLeft = kFadeFrames;
            }
        }
    }
};

bool FlightSound::Shared::Pull(std::span<float> stereo) {
    std::lock_guard guard(lock);
    const std::size_t frames = stereo.size() / 2;
    if (renderer && mode != Mode::Silent) {
        const double next = head + (rate * static_cast<double>(frames)) / kSoundRate;
        renderer->Render(head, next, stereo);
        head = next;
        if (head >= end) {
            mode = Mode::Silent;
        }
    } else if (renderer && !renderer->IsSilent()) {
        renderer->RenderRelease(stereo);
    } else {
        std::fill(stereo.begin(), stereo.end(), 0.0f);
    }
    for (Clip& clip : clips) {
        for (std::size_t i = 0; i < frames && clip.At < clip.Samples.size() / 2; ++i) {
            float gain = 1;
            if (clip.Fading) {
                gain = static_cast<float>(clip.FadeLeft) / static_cast<float>(kFadeFrames);
                if (clip.FadeLeft == 0) {
                    clip.At = clip.Samples.size() / 2;
                    break;
                }
                --clip.FadeLeft;
            }
            stereo[2 * i] += gain * clip.Samples[2 * clip.At];
            stereo[2 * i + 1] += gain * clip.Samples[2 * clip.At + 1];
            ++clip.At;
        }
    }
    std::erase_if(clips, [](const Clip& clip) { return clip.At >= clip.Samples.size() / 2; });
    for (float& s : stereo) {
        s = std::clamp(s, -1.0f, 1.0f);
    }
    return mode != Mode::Silent || (renderer && !renderer->IsSilent()) || !clips.empty();
}

FlightSound::FlightSound(QObject* parent)
    : QObject(parent)
    , shared(std::make_shared<Shared>()) {}

FlightSound::~FlightSound() = default;

QString FlightSound::UnavailableText() {
    return QStringLiteral("No hay salida de sonido");
}

bool FlightSound::Available() {
    return EnsureOutput();
}

bool FlightSound::EnsureOutput() {
    if (output) {
        return true;
    }
    QString error;
    std::unique_ptr<toolkit::SoundOutput> opened =
        toolkit::SoundOutput::Connect(QStringLiteral("Quiravel"), kConnectTimeout, error);
    if (opened) {
        toolkit::SoundStreamSettings settings;
        settings.Rate = kSoundRate;
        settings.Latency = kStreamLatency;
        settings.Name = "Sonido del vuelo";
        std::shared_ptr<Shared> state = shared;
        if (!opened->Open(
                settings, [state](std::span<float> stereo) { return state->Pull(stereo); },
                error)) {
            opened.reset();
        }
    }
    if (!opened) {
        qInfo().noquote() << "No sound output:" << error;
        return false;
    }
    output = std::move(opened);
    connect(output.get(), &toolkit::SoundOutput::Failed, this, &FlightSound::OnFailed);
    return true;
}

void FlightSound::Wake() {
    if (output) {
        output->Wake();
    }
}

void FlightSound::OnFailed() {
    {
        std::lock_guard guard(shared->lock);
        shared->mode = Shared::Mode::Silent;
        shared->clips.clear();
    }
    // The output is the sender: it goes once its signal has been delivered.
    output.release()->deleteLater();
    emit Lost();
}

void FlightSound::SetPress(const SimulationInput& press, const PlotExtents& plot) {
    input = press;
    extents = plot;
    hasPress = true;
    {
        std::lock_guard guard(shared->lock);
        // The earlier press's sound fades out; the next sound is the new press's.
        shared->mode = Shared::Mode::Silent;
        shared->FadeClips();
    }
    pressChanged = true;
}

void FlightSound::ReplayStarted(double fromTime, double flightSecondsPerSecond) {
    if (!hasPress || !EnsureOutput()) {
        return;
    }
    {
        std::lock_guard guard(shared->lock);
        if (!shared->renderer || pressChanged || shared->mode == Shared::Mode::Whole) {
            shared->renderer.emplace(input, extents, MarkIntervalTenths(input));
            pressChanged = false;
        }
        shared->mode = Shared::Mode::Replay;
        shared->head = fromTime;
        shared->rate = flightSecondsPerSecond;
        shared->end =
            static_cast<double>(input.FinalTime) + kAfterFinalSeconds * flightSecondsPerSecond;
        shared->FadeClips();
    }
    Wake();
}

void FlightSound::ReplayMoved(double t) {
    if (!output) {
        return;
    }
    // What is rendered now is heard after the stream's latency: the replay is then further on.
    const double latency = output->LatencySeconds();
    std::lock_guard guard(shared->lock);
    if (shared->mode != Shared::Mode::Replay) {
        return;
    }
    const double expected = t + shared->rate * latency;
    if (std::abs(shared->head - expected) > shared->rate * kResyncSeconds) {
        shared->head = expected;
    }
}

void FlightSound::ReplayPaused() {
    std::lock_guard guard(shared->lock);
    if (shared->mode == Shared::Mode::Replay) {
        shared->mode = Shared::Mode::Silent;
    }
}

void FlightSound::ReplayStopped() {
    ReplayPaused();
}

void FlightSound::Blip(int projectile, double worldX, double worldY) {
    if (!hasPress || !EnsureOutput()) {
        return;
    }
    {
        std::lock_guard guard(shared->lock);
        // One blip at a time: walking quickly, the latest step is heard.
        shared->FadeClips();
        shared->clips.push_back({RenderBlip(projectile, extents, worldX, worldY)});
    }
    Wake();
}

void FlightSound::PlayWhole() {
    if (!hasPress || !EnsureOutput()) {
        return;
    }
    {
        std::lock_guard guard(shared->lock);
        // As RenderWholeFlight: the sweep spread over three seconds less the closing fade.
        const double start = static_cast<double>(SweepStartTime(input));
        const double final = static_cast<double>(input.FinalTime);
        if (!(final > start)) {
            return;
        }
        shared->renderer.emplace(input, extents, MarkIntervalTenths(input));
        pressChanged = true;
        shared->mode = Shared::Mode::Whole;
        shared->head = start;
        shared->rate = (final - start) / (kWholeFlightSeconds - kFadeSeconds);
        shared->end = final;
        shared->FadeClips();
    }
    Wake();
}

void FlightSound::Stop() {
    std::lock_guard guard(shared->lock);
    shared->mode = Shared::Mode::Silent;
    shared->FadeClips();
}

std::size_t FlightSound::Underruns() const {
    return output ? output->Underruns() : 0;
}

double FlightSound::LatencySeconds() const {
    return output ? output->LatencySeconds() : 0;
}

} // namespace quiravel::ui
