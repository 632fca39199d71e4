#include "toolkit/application.h"
#include "ui/forms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The program takes no command line: Qt sees its name alone.
    const auto app = quiravel::toolkit::OpenDisplay(argc > 0 ? argv[0] : nullptr);
    quiravel::toolkit::UseProgramLook();
    quiravel::toolkit::LoadQtTranslations();
    QApplication::setDesktopFileName(QStringLiteral(QUIRAVEL_APP_ID));
    return quiravel::ui::RunProgram();
}
