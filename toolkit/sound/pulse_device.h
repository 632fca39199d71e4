#pragma once

#include "toolkit/sound_device.h"

#include <QObject>

namespace quiravel::toolkit {

// The sound device over PulseAudio's client library, which PipeWire desktops serve too: its
// asynchronous API, on a main loop thread of its own.
class PulseDevice : public QObject, public SoundDevice {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUIRAVEL_SOUND_DEVICE_IID)
    Q_INTERFACES(quiravel::toolkit::SoundDevice)
public:
    std::unique_ptr<SoundConnection> Connect(const std::string& clientName,
                                             std::chrono::milliseconds timeout,
                                             std::string& error) override;
};

} // namespace quiravel::toolkit
