#include "toolkit/application.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Texts of numbers are checked in the C locale unless a test pins another.
    QLocale::setDefault(QLocale::c());
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The program's own look, its style and default font, as the program sets them at start.
    quiravel::toolkit::UseProgramLook();
    return RUN_ALL_TESTS();
}
