#include "toolkit/module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QStringList>

namespace quiravel::toolkit {

QObject* LoadModule(const QString& fileName, QString& error) {
    // Every module loaded, by its file's name, with its loader: kept, never unloaded, nor
    // destroyed at the program's end, when what the modules made may still be in use.
    static auto* const loaded = new QHash<QString, QPluginLoader*>;
    if (QPluginLoader* loader = loaded->value(fileName)) {
        return loader->instance();
    }
    const QString app = QCoreApplication::applicationDirPath();
    QStringList folders{app, app + QStringLiteral("/" QUIRAVEL_MODULE_DIR)};
    folders += QCoreApplication::libraryPaths();
    for (const QString& folder : folders) {
        const QString file = folder + QLatin1Char('/') + fileName;
        if (!QFileInfo::exists(file)) {
            continue;
        }
        auto* loader = new QPluginLoader(file);
        if (QObject* instance = loader->instance()) {
            loaded->insert(fileName, loader);
            return instance;
        }
        error = loader->errorString();
        delete loader;
    }
    if (error.isEmpty()) {
        error = QStringLiteral("no ") + fileName + QStringLiteral(" in ") + folders.join(u", ");
    }
    return nullptr;
}

} // namespace quiravel::toolkit
