#pragma once

// What a sound device module offers (toolkit/sound/), loaded by SoundOutput on first use so that
// neither the program nor the toolkit links the sound server's library.

#include <QtPlugin>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace quiravel::toolkit {

// Fills `stereo` (interleaved left and right floats in [-1, 1]) and says whether more is to come
// after it; called on the device's own thread.
using SoundPull = std::function<bool(std::span<float> stereo)>;
// Told, once and on the device's own thread, that the stream or the connection ended by itself.
using SoundFailed = std::function<void(const std::string& reason)>;

struct SoundStreamSettings {
    int Rate = 48000;
    // How much sound the stream keeps queued ahead of what is heard.
    std::chrono::milliseconds Latency{30};
    std::string Name;
};

// A connection to the sound server, with at most one playback stream.
class SoundConnection {
public:
    virtual ~SoundConnection() = default;

    // Opens the stream, which pulls from `pull` at once and until the pull says nothing more is to
    // come; then it plays out what it has and rests until Wake. False with `error` when it cannot.
    virtual bool OpenStream(const SoundStreamSettings& settings, SoundPull pull, SoundFailed failed,
                            std::string& error) = 0;
    // Makes a resting stream pull again; nothing when it pulls already.
    virtual void Wake() = 0;
    // Seconds from a frame pulled now to its being heard, as the server last told.
    virtual double LatencySeconds() const = 0;
    // How often the stream ran dry while it was meant to play.
    virtual std::size_t Underruns() const = 0;
};

// The module's root object.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Connects to the desktop's sound server, giving up after `timeout`; nothing, with `error`,
    // when there is none or it does not answer.
    virtual std::unique_ptr<SoundConnection> Connect(const std::string& clientName,
                                                     std::chrono::milliseconds timeout,
                                                     std::string& error) = 0;
};

} // namespace quiravel::toolkit

#define QUIRAVEL_SOUND_DEVICE_IID "io.github.quiravel.SoundDevice/2"
Q_DECLARE_INTERFACE(quiravel::toolkit::SoundDevice, QUIRAVEL_SOUND_DEVICE_IID)
