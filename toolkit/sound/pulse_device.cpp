/*
 * Plays stereo float sound through a PulseAudio server by asking a caller's function for samples
 * whenever the server has room. Connect starts a threaded main loop and waits until the context is
 * ready; OpenStream then attaches one playback stream. From there the loop's thread drives the
 * work: a write request reaches Fill, which pulls samples until the room is used up or the source
 * says it has no more. The stream then drains and is corked until Wake resumes it. The main loop's
 * lock guards the shared state, except the two atomics.
 */
#include "toolkit/sound/pulse_device.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace quiravel::toolkit {

namespace {

constexpr std::size_t kFrameBytes = 2 * sizeof(float);

// Every call into the library but the main loop's start and stop is made with the main loop's
// lock held; the callbacks run on its thread with the lock held.
class Lock {
public:
    explicit Lock(pa_threaded_mainloop* loop)
        : loop(loop) {
        // The library refuses this lock on the loop's own thread, so `pull` and `failed`, which
        // run there, must not call Wake or OpenStream or destroy the connection.
        pa_threaded_mainloop_lock(loop);
    }
    ~Lock() { pa_threaded_mainloop_unlock(loop); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pa_threaded_mainloop* loop;
};

class PulseConnection final : public SoundConnection {
public:
    PulseConnection() = default;
    ~PulseConnection() override;
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    bool Start(const std::string& clientName, std::chrono::milliseconds timeout,
               std::string& error);

    bool OpenStream(const SoundStreamSettings& settings, SoundPull pull, SoundFailed failed,
                    std::string& error) override;
    void Wake() override;
    // Readable from any thread without the lock. The value is the one taken after the latest
    // write, so it stands still while nothing is written.
    double LatencySeconds() const override { return latency.load(); }
    std::size_t Underruns() const override { return underruns.load(); }

private:
    // Pulling, playing out what was pulled before resting, resting, or broken.
    enum class Flow : std::uint8_t { Playing, Draining, Resting, Broken };

    static void ContextState(pa_context* context, void* self);
    static void Timeout(pa_mainloop_api* api, pa_time_event* event, const struct timeval* tv,
                        void* self);
    static void StreamState(pa_stream* stream, void* self);
    static void Write(pa_stream* stream, std::size_t bytes, void* self);
    static void Underflow(pa_stream* stream, void* self);
    static void Drained(pa_stream* stream, int success, void* self);

    // Needs the lock held. It runs on the loop's thread from Write, but on the caller's thread
    // from Wake, so `pull` must cope with both.
    void Fill(std::size_t bytes);
    void Fail(const char* reason);

    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    bool ready = false;
    bool timedOut = false;
    SoundPull pull;
    SoundFailed failed;
    bool told = false;
    Flow flow = Flow::Resting;
    std::atomic<double> latency{0};
    std::atomic<std::size_t> underruns{0};
};

PulseConnection::~PulseConnection() {
    if (!loop) {
        return;
    }
    {
        Lock lock(loop);
        if (stream) {
            // Callbacks are cleared before disconnecting, because the disconnection itself changes
            // the state and would otherwise be reported as a failure to an owner that is going
            // away.
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_set_underflow_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
    }
    // Stopping joins the loop's thread, which may need the lock to finish, so the lock's scope has
    // to end before this.
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

bool PulseConnection::Start(const std::string& clientName, std::chrono::milliseconds timeout,
                            std::string& error) {
    loop = pa_threaded_mainloop_new();
    if (!loop) {
        error = "pa_threaded_mainloop_new failed";
        return false;
    }
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop);
    // Held from before the thread starts, so no callback can run until the wait below lets go of
    // the lock.
    Lock lock(loop);
    context = pa_context_new(api, clientName.c_str());
    if (!context) {
        error = "pa_context_new failed";
        return false;
    }
    pa_context_set_state_callback(context, ContextState, this);
    // No server is started where none runs: the desktop's is the one to use.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop) < 0) {
        error = pa_strerror(pa_context_errno(context));
        return false;
    }
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
    pa_time_event* deadline = pa_context_rttime_new(
        context, pa_rtclock_now() + static_cast<pa_usec_t>(micros), Timeout, this);
    // The wait releases the lock while it sleeps and takes it again on waking. A signal says only
    // that something happened, so the state and the timeout are read anew on each round.
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) {
            ready = true;
            break;
        }
        if (!PA_CONTEXT_IS_GOOD(state)) {
            error = pa_strerror(pa_context_errno(context));
            break;
        }
        if (timedOut) {
            error = "the sound server did not answer in time";
            break;
        }
        pa_threaded_mainloop_wait(loop);
    }
    if (deadline) {
        api->time_free(deadline);
    }
    return ready;
}

void PulseConnection::ContextState(pa_context* context, void* self) {
    auto* me = static_cast<PulseConnection*>(self);
    // Before `ready` is set, Start reads a failure from the state itself and returns it as its
    // error; only a later loss goes through Fail.
    if (me->ready && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
        me->Fail(pa_strerror(pa_context_errno(context)));
    }
    pa_threaded_mainloop_signal(me->loop, 0);
}

void PulseConnection::Timeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto* me = static_cast<PulseConnection*>(self);
    me->timedOut = true;
    pa_threaded_mainloop_signal(me->loop, 0);
}

bool PulseConnection::OpenStream(const SoundStreamSettings& settings, SoundPull source,
                                 SoundFailed onFailed, std::string& error) {
    Lock lock(loop);
    if (stream) {
        error = "a stream is open already";
        return false;
    }
    const pa_sample_spec sampleFormat{PA_SAMPLE_FLOAT32NE,
                                      static_cast<std::uint32_t>(settings.Rate), 2};
    stream = pa_stream_new(context, settings.Name.c_str(), &sampleFormat, nullptr);
    if (!stream) {
        error = pa_strerror(pa_context_errno(context));
        return false;
    }
    pull = std::move(source);
    failed = std::move(onFailed);
    pa_stream_set_state_callback(stream, StreamState, this);
    pa_stream_set_write_callback(stream, Write, this);
    pa_stream_set_underflow_callback(stream, Underflow, this);
    // The server keeps about `Latency` queued and asks for more a third of it at a time.
    const auto micros = static_cast<pa_usec_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(settings.Latency).count());
    // The value -1 leaves a field to the server. With a Latency of 60 ms at a Rate of 48000,
    // tlength is 2880 frames or 23040 bytes, and minreq is 20 ms, 960 frames or 7680 bytes.
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(micros, &sampleFormat));
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(micros / 3, &sampleFormat));
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    // Set before connecting, since Fill ignores write requests in any other flow.
    flow = Flow::Playing;
    if (pa_stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) < 0) {
        error = pa_strerror(pa_context_errno(context));
        flow = Flow::Broken;
        return false;
    }
    return true;
}

void PulseConnection::StreamState(pa_stream* stream, void* self) {
    auto* me = static_cast<PulseConnection*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) {
        me->Fail(pa_strerror(pa_context_errno(me->context)));
    }
}

void PulseConnection::Write(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulseConnection*>(self)->Fill(bytes);
}

void PulseConnection::Underflow(pa_stream*, void* self) {
    auto* me = static_cast<PulseConnection*>(self);
    // Running dry while draining is the expected end of the sound, so it is not counted.
    if (me->flow == Flow::Playing) {
        ++me->underruns;
    }
}

void PulseConnection::Drained(pa_stream* stream, int, void* self) {
    auto* me = static_cast<PulseConnection*>(self);
    // Wake may have set the flow back to Playing while the drain was under way; corking then would
    // silence the resumed sound.
    if (me->flow == Flow::Draining) {
        pa_operation* cork = pa_stream_cork(stream, 1, nullptr, nullptr);
        if (cork) {
            pa_operation_unref(cork);
        }
        me->flow = Flow::Resting;
    }
}

void PulseConnection::Fill(std::size_t bytes) {
    while (flow == Flow::Playing && bytes >= kFrameBytes) {
        void* data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || !data) {
            return;
        }
        // The library may offer less than was asked, and only whole frames are written. With 20
        // bytes of room, 2 frames of 8 bytes go out, and the remaining 4 end the loop.
        const std::size_t frames = std::min(size, bytes) / kFrameBytes;
        const std::span<float> stereo(static_cast<float*>(data), 2 * frames);
        // The whole span is written whatever the answer, so `pull` must fill all of it, even when
        // it returns false.
        const bool more = pull(stereo);
        pa_stream_write(stream, data, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= frames * kFrameBytes;
        pa_usec_t micros = 0;
        int negative = 0;
        // Fails while no timing data has arrived yet, and the earlier value then stays.
        if (pa_stream_get_latency(stream, &micros, &negative) == 0) {
            latency = negative ? 0.0 : static_cast<double>(micros) / 1e6;
        }
        if (!more) {
            flow = Flow::Draining;
            pa_operation* drain = pa_stream_drain(stream, Drained, this);
            if (drain) {
                pa_operation_unref(drain);
            }
        }
    }
}

void PulseConnection::Wake() {
    Lock lock(loop);
    if (!stream || flow == Flow::Broken || flow == Flow::Playing) {
        return;
    }
    // A draining stream has not been corked yet, so changing the flow is enough to keep it
    // running.
    if (flow == Flow::Resting) {
        pa_operation* uncork = pa_stream_cork(stream, 0, nullptr, nullptr);
        if (uncork) {
            pa_operation_unref(uncork);
        }
    }
    flow = Flow::Playing;
    if (pa_stream_get_state(stream) == PA_STREAM_READY) {
        // Fill left requests unanswered while the flow was not Playing, so the room is filled now
        // instead of waiting for another request.
        const std::size_t writable = pa_stream_writable_size(stream);
        // This value signals an error; taken as a size, it would make Fill write without end.
        if (writable != static_cast<std::size_t>(-1)) {
            Fill(writable);
        }
    }
}

void PulseConnection::Fail(const char* reason) {
    // Nothing leads out of Broken: Fill stops pulling and Wake returns early. `told` keeps the
    // owner from hearing of one loss twice, as when context and stream both fail.
    flow = Flow::Broken;
    if (!told && failed) {
        told = true;
        failed(reason);
    }
}

} // namespace

std::unique_ptr<SoundConnection> PulseDevice::Connect(const std::string& clientName,
                                                      std::chrono::milliseconds timeout,
                                                      std::string& error) {
    auto connection = std::make_unique<PulseConnection>();
    // Start has released its lock by the time it returns, so a failed connection can be destroyed
    // here, which stops its loop.
    if (!connection->Start(clientName, timeout, error)) {
        return nullptr;
    }
    return connection;
}

} // namespace quiravel::toolkit
