/*
 * Wraps the sound module's connection in a QObject that speaks QString and signals. Connect loads
 * the module, asks its device for a connection and hands that to a new SoundOutput, whose other
 * methods forward to it. Failures reported on the device's thread come back as the Failed signal.
 */
#include "toolkit/sound_output.h"

#include "toolkit/module.h"

namespace quiravel::toolkit {

namespace {

// The module's device, loaded once and kept for the program's life.
SoundDevice* Device(QString& error) {
    // Null both when no module loads and when its root object does not implement SoundDevice.
    return qobject_cast<SoundDevice*>(
        LoadModule(QStringLiteral(QUIRAVEL_SOUND_MODULE_FILE), error));
}

} // namespace

SoundOutput::SoundOutput(std::unique_ptr<SoundConnection> connection)
    : connection(std::move(connection)) {}

SoundOutput::~SoundOutput() {
    // The device's thread ends here, before this object stops taking its calls.
    connection.reset();
}

std::unique_ptr<SoundOutput>
SoundOutput::Connect(const QString& clientName, std::chrono::milliseconds timeout, QString& error) {
    SoundDevice* device = Device(error);
    if (!device) {
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<SoundConnection> connection =
        device->Connect(clientName.toStdString(), timeout, reason);
    // Stopping here keeps `connection` non-null in every SoundOutput, so the other methods use it
    // unchecked.
    if (!connection) {
        error = QString::fromStdString(reason);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(connection)));
}

bool SoundOutput::Open(const SoundStreamSettings& settings, SoundPull pull, QString& error) {
    std::string reason;
    const bool opened = connection->OpenStream(
        settings, std::move(pull),
        [this](const std::string& why) {
            // Queued, so Failed is emitted from this object's event loop; a call still pending
            // when the object is destroyed is dropped.
            QMetaObject::invokeMethod(
                this, [this, why = QString::fromStdString(why)] { emit Failed(why); },
                Qt::QueuedConnection);
        },
        reason);
    if (!opened) {
        error = QString::fromStdString(reason);
    }
    return opened;
}

void SoundOutput::Wake() {
    connection->Wake();
}

double SoundOutput::LatencySeconds() const {
    return connection->LatencySeconds();
}

std::size_t SoundOutput::Underruns() const {
    return connection->Underruns();
}

} // namespace quiravel::toolkit
