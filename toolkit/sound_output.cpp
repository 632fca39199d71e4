#include "toolkit/sound_output.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

namespace quiravel::toolkit {

namespace {

// The module, loaded once and kept, its loader never deleted: objects of it may live until the
// program ends.
SoundDevice* Device(QString& error) {
    // Both kept for the program's life: the module stays loaded while its device is in use.
    static QPluginLoader* loader = nullptr;
    static SoundDevice* device = nullptr;
    if (device) {
        return loader ? device : nullptr;
    }
    const QString app = QCoreApplication::applicationDirPath();
    // Beside the program in the build tree, in its library folder once installed, or in a folder
    // the caller added to the library paths.
    QStringList folders{app, app + QStringLiteral("/" QUIRAVEL_SOUND_MODULE_DIR)};
    folders += QCoreApplication::libraryPaths();
    for (const QString& folder : folders) {
        const QString file = folder + QStringLiteral("/" QUIRAVEL_SOUND_MODULE_FILE);
        if (!QFileInfo::exists(file)) {
            continue;
        }
        auto* candidate = new QPluginLoader(file);
        if (auto* found = qobject_cast<SoundDevice*>(candidate->instance())) {
            loader = candidate;
            device = found;
            return device;
        }
        error = candidate->errorString();
        delete candidate;
    }
    if (error.isEmpty()) {
        error = QStringLiteral("no " QUIRAVEL_SOUND_MODULE_FILE " in ") + folders.join(u", ");
    }
    return nullptr;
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
    if (!connection) {
        error = QString::fromStdString(reason);
        return nullptr;
    }
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(connection)));
}

bool SoundOutput::Open(const SoundStreamSettings& settings, SoundPull pull, QString& error) {
    std::string reason;
    const bool opened = connection->OpenStream(
        settings, std::move(pull),
        [this](const std::string& why) {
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

void SoundOutput::FadeOut(std::size_t frames) {
    connection->FadeOut(frames);
}

double SoundOutput::LatencySeconds() const {
    return connection->LatencySeconds();
}

std::size_t SoundOutput::Underruns() const {
    return connection->Underruns();
}

} // namespace quiravel::toolkit
