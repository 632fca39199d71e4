/*
 * Sets up the application in a fixed order, then hands control to RunProgram, whose result becomes
 * the exit status. ProgramMain owns the QApplication, so it lives until RunProgram has returned. A
 * missing display ends the process, while a missing translation only prints a warning.
 */
#include "ui/start.h"

#include "toolkit/application.h"
#include "ui/forms.h"

#include <QDir>

#include <cstdio>

namespace quiravel::ui {

std::unique_ptr<QApplication> OpenDisplay(char* programName) {
    // Static, so the name stays valid after this function returns: QApplication needs its argv
    // text for its whole life.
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

int ProgramMain(int argc, char* argv[], const std::function<void()>& beforeFirstForm) {
    // The program takes no command line: Qt sees its name alone.
    const auto app = OpenDisplay(argc > 0 ? argv[0] : nullptr);
    toolkit::UseProgramLook();
    LoadQtTranslations();
    QApplication::setDesktopFileName(QStringLiteral(QUIRAVEL_APP_ID));
    // The default argument is an empty function, and calling one throws std::bad_function_call.
    if (beforeFirstForm) {
        beforeFirstForm();
    }
    return RunProgram();
}

} // namespace quiravel::ui
