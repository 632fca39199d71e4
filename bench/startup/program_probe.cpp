// The program as app/main.cpp starts it, quitting once its first window is on the screen.

#include "bench/startup/first_frame.h"
#include "toolkit/application.h"
#include "ui/forms.h"
#include "ui/start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const auto app = quiravel::ui::OpenDisplay(argc > 0 ? argv[0] : nullptr);
    quiravel::toolkit::UseProgramLook();
    quiravel::ui::LoadQtTranslations();
    QApplication::setDesktopFileName(QStringLiteral(QUIRAVEL_APP_ID));
    quiravel::bench::QuitAfterFirstFrame();
    return quiravel::ui::RunProgram();
}
