#include "ui/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    quiravel::ui::Form1 form1;
    form1.Show();
    return QApplication::exec();
}
