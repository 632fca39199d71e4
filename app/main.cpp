#include "ui/forms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return quiravel::ui::RunProgram();
}
