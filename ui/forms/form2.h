#pragma once

#include "toolkit/form.h"

class QLabel;
class QPushButton;

namespace quiravel::ui {

// The title form: the emblem, the credits and the program's title. "Continuar" goes to the main
// form, "Salir" or the close box ends the program. Nothing on it ever changes.
class Form2 : public toolkit::Form {
    Q_OBJECT
public:
    Form2();

protected:
    void Form_Unload() override;

private:
    QLabel* Image1; // the emblem, at its natural size
    QLabel *Label2, *Label1, *Label3;
    QPushButton* Command1; // "Continuar"
    QPushButton* Command2; // "Salir"

    void Command1_Click();
    void Command2_Click();
};

} // namespace quiravel::ui
