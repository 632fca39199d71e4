// The program as app/main.cpp starts it, quitting once its first window is on the screen.

#include "bench/startup/first_frame.h"
#include "ui/forms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral(QUIRAVEL_APP_ID));
    quiravel::bench::QuitAfterFirstFrame();
    return quiravel::ui::RunProgram();
}
