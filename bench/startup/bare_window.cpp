// What the program's start is measured against: a bare Qt window of the main form's size
// (725 x 531) showing one label, quitting once it is on the screen.

#include "bench/startup/first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quiravel::bench::QuitAfterFirstFrame();
    QWidget window;
    window.resize(725, 531);
    QLabel label(QStringLiteral("Quiravel"), &window);
    label.move(10, 10);
    window.show();
    return QApplication::exec();
}
