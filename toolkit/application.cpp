#include "toolkit/application.h"

#include "toolkit/fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quiravel::toolkit {

namespace {

// A message of Qt's kept while the application object is being made. The context's strings are
// Qt's literals, which live as long as the process.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<HeldMessage> heldMessages;
NoDisplay whenNoDisplay; // while the application object is being made

// The interface that Qt's platform plugins implement, up to its version.
constexpr QLatin1StringView kPlatformInterface("org.qt-project.Qt.QPA.QPlatformIntegrationFactory");

// The platforms Qt can load, by the names a plugin gives itself, sorted: the platform plugins in
// the folder QT_QPA_PLATFORM_PLUGIN_PATH and in the folder "platforms" of each library path, where
// Qt looks for them. Their names are read from the files without loading them.
QStringList AvailablePlatforms() {
    QStringList folders = QCoreApplication::libraryPaths();
    for (QString& folder : folders) {
        folder += QLatin1String("/platforms");
    }
    folders.prepend(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    QStringList names;
    for (const QString& folder : folders) {
        if (folder.isEmpty()) {
            continue;
        }
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (!QLibrary::isLibrary(file.fileName())) {
                continue;
            }
            const QJsonObject data = QPluginLoader(file.filePath()).metaData();
            if (!data.value(QLatin1String("IID")).toString().startsWith(kPlatformInterface)) {
                continue;
            }
            const QJsonArray keys = data.value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const QJsonValue& key : keys) {
                names << key.toString().toLower();
            }
        }
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

// The line for a QT_QPA_PLATFORM that asks only for platforms Qt does not have; empty when it is
// not set, or names a platform that is there (which then found no display). Qt reads the variable
// as names separated by ";", each followed by its arguments after ":", case ignored.
QByteArray UnknownPlatformLine() {
    QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!whenNoDisplay.unknownPlatform || asked.isEmpty()) {
        return {};
    }
    const QStringList available = AvailablePlatforms();
    for (const QString& entry : QString::fromLocal8Bit(asked).split(u';', Qt::SkipEmptyParts)) {
        if (available.contains(entry.section(u':', 0, 0).toLower())) {
            return {};
        }
    }
    for (char& c : asked) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?'; // the line stays one
        }
    }
    return whenNoDisplay.unknownPlatform(asked, available);
}

// Qt reports a platform it cannot start with a fatal message, after which it aborts: end the
// process first, with the program's own line instead of Qt's.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray unknown = UnknownPlatformLine();
        std::fputs(unknown.isEmpty() ? whenNoDisplay.message : unknown.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(whenNoDisplay.status);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> OpenDisplay(char* programName, NoDisplay noDisplay) {
    static int argc = 1;
    static char* argv[] = {programName, nullptr};

    whenNoDisplay = noDisplay;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        qt_message_output(
            message.type,
            QMessageLogContext(message.file, message.line, message.function, message.category),
            message.text);
    }
    heldMessages.clear();
    heldMessages.shrink_to_fit();
    return app;
}

void UseProgramLook() {
    // The style stays the one Qt made with the application: setting one would drop the fonts set
    // here for classes.
    // The desktop's font, which the application starts with, whatever it has been set to since.
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QApplication::setFont(FormFont());
    QApplication::setFont(desktop, "QMenu");
    QApplication::setFont(desktop, "QTipLabel");
}

QTranslator* InstallQtTranslation(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // That file alone: with no delimiters and no suffix, Qt tries no other names, as it would
    // otherwise (cut at each "_" and ".", such as qtbase.qm beside qtbase_es.qm).
    if (!translator->load(file, QString(), QStringLiteral(""), QStringLiteral(""))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace quiravel::toolkit
