#include "ui/program.h"

#include "toolkit/application.h"
#include "ui/forms.h"

#include <QApplication>

namespace quiravel::ui {

int ProgramMain(int argc, char* argv[], const std::function<void()>& beforeFirstForm) {
    // The program takes no command line: Qt sees its name alone.
    const auto app = toolkit::OpenDisplay(argc > 0 ? argv[0] : nullptr);
    toolkit::UseProgramLook();
    toolkit::LoadQtTranslations();
    QApplication::setDesktopFileName(QStringLiteral(QUIRAVEL_APP_ID));
    if (beforeFirstForm) {
        beforeFirstForm();
    }
    return RunProgram();
}

} // namespace quiravel::ui
