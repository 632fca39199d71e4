#pragma once

#include "toolkit/sound_device.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstddef>
#include <memory>

namespace quiravel::toolkit {

// Sound out through the desktop's sound server: a stream fed by a pull function on the device's
// thread. The device is a module of the program's own (toolkit/sound/), loaded on the first
// Connect from beside the program or from the program's installed library folder.
class SoundOutput : public QObject {
    Q_OBJECT
public:
    ~SoundOutput() override;

    // Loads the module and connects to the server, waiting at most `timeout`; null, with the
    // reason in `error` (for logs, not for the user), when there is no module, no server, or it
    // does not answer.
    static std::unique_ptr<SoundOutput> Connect(const QString& clientName,
                                                std::chrono::milliseconds timeout, QString& error);

    // Opens the stream (SoundConnection::OpenStream); Failed tells of its end afterwards.
    bool Open(const SoundStreamSettings& settings, SoundPull pull, QString& error);
    void Wake();
    double LatencySeconds() const;
    std::size_t Underruns() const;

signals:
    // The stream or the server went away; delivered on the thread that owns this object.
    void Failed(const QString& reason);

private:
    explicit SoundOutput(std::unique_ptr<SoundConnection> connection);

    std::unique_ptr<SoundConnection> connection;
};

} // namespace quiravel::toolkit
