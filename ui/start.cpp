#include "ui/start.h"

#include "toolkit/application.h"

#include <QDir>

#include <cstdio>

namespace quiravel::ui {

std::unique_ptr<QApplication> OpenDisplay(char* programName) {
    static char fallbackName[] = "quiravel";
    return toolkit::OpenDisplay(
        programName ? programName : fallbackName,
        {"quiravel: no se encontró ninguna pantalla gráfica. Inicie el programa en una sesión "
         "gráfica (DISPLAY o WAYLAND_DISPLAY) o, en una máquina sin pantalla, con "
         "QT_QPA_PLATFORM=offscreen.\n",
         1});
}

QTranslator* LoadQtTranslations(const QString& folder) {
    const QString file = QDir(folder).filePath(QStringLiteral("qtbase_es.qm"));
    QTranslator* translator = toolkit::InstallQtTranslation(file);
    if (!translator) {
        std::fprintf(stderr,
                     "quiravel: no se encontró %s; los menús de Qt se muestran en inglés.\n",
                     qUtf8Printable(QDir::toNativeSeparators(file)));
    }
    return translator;
}

} // namespace quiravel::ui
