#include "ui/forms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral(QUIRAVEL_APP_ID));
    return quiravel::ui::RunProgram();
}
