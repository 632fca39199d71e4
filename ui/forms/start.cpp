/*
 * Sets up the Qt application and then hands control to RunProgram. ProgramMain keeps the
 * QApplication in a local variable, so it lives through the look, the translations and the whole
 * run, and is destroyed as the function returns. A translation that cannot be installed costs one
 * line on standard error and the start goes on.
 */
#include "ui/forms/start.h"

#include "toolkit/application.h"
#include "ui/forms/forms.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace quiravel::ui {

namespace {

// Passed to toolkit::OpenDisplay as a function. An empty list of platforms reads "ninguna", so the
// sentence stays whole.
QByteArray UnknownPlatformLine(const QByteArray& asked, const QStringList& available) {
    return "quiravel: no está disponible la plataforma gráfica «" + asked +
           "» que pide QT_QPA_PLATFORM. Plataformas disponibles: " +
           (available.isEmpty() ? QByteArray("ninguna") : available.join(u", ").toUtf8()) + ".\n";
}

} // namespace

std::unique_ptr<QApplication> OpenDisplay(char* programName) {
    // Static because QApplication keeps referring to its argument strings for as long as it lives;
    // an array because the parameter is a non-const char*.
    static char fallbackName[] = "quiravel";
    return toolkit::OpenDisplay(
        programName ? programName : fallbackName,
        {"quiravel: no se encontró ninguna pantalla gráfica. Inicie el programa en una sesión "
         "gráfica (DISPLAY o WAYLAND_DISPLAY) o, en una máquina sin pantalla, con "
         "QT_QPA_PLATFORM=offscreen.\n",
         1, UnknownPlatformLine});
}

QTranslator* LoadQtTranslations(const QString& folder) {
    const QString file = QDir(folder).filePath(QStringLiteral("qtbase_es.qm"));
    QTranslator* translator = toolkit::InstallQtTranslation(file);
    if (!translator) {
        // The file may be missing, or there but not read (empty, damaged, without permission,
        // not a regular file).
        const char* fault = QFileInfo::exists(file) ? "no se pudo leer" : "no se encontró";
        std::fprintf(stderr, "quiravel: %s %s; los menús de Qt se muestran en inglés.\n", fault,
                     qUtf8Printable(QDir::toNativeSeparators(file)));
    }
    return translator;
}

int ProgramMain(int argc, char* argv[], const std::function<void()>& beforeFirstForm) {
    // The program takes no command line: Qt sees its name alone.
    const auto app = OpenDisplay(argc > 0 ? argv[0] : nullptr);
    toolkit::UseProgramLook();
    LoadQtTranslations();
    QApplication::setDesktopFileName(QStringLiteral(QUIRAVEL_APP_ID));
    // Calling an empty std::function throws, and empty is the default.
    if (beforeFirstForm) {
        beforeFirstForm();
    }
    return RunProgram();
}

} // namespace quiravel::ui
