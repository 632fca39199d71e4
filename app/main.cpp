#include "toolkit/application.h"
#include "ui/forms.h"
#include "ui/start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The program takes no command line: Qt sees its name alone.
    const auto app = quiravel::ui::OpenDisplay(argc > 0 ? argv[0] : nullptr);
    quiravel::toolkit::UseProgramLook();
    quiravel::ui::LoadQtTranslations();
    QApplication::setDesktopFileName(QStringLiteral(QUIRAVEL_APP_ID));
    return quiravel::ui::RunProgram();
}
