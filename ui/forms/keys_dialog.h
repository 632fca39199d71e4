#pragma once

#include <QDialog>

#include <span>

class QAction;
class QTableWidget;

namespace quiravel::toolkit {
class Form;
} // namespace quiravel::toolkit

namespace quiravel::ui {

// One row of the list of keys: the keys as the guide writes them, where they act and what they
// do, UTF-8.
struct KeyRow {
    const char* Keys;
    const char* Where;
    const char* Does;
};

// Every key of the program, in the order of the guide's table "Teclas y menú" (docs/guia.md),
// which lists the same keys; its entries of the plot's menu that have no key are not here.
std::span<const KeyRow> KeyRows();

// "Teclas": the list of keys, one row of a table per KeyRows() row, read by screen readers row by
// row; the table has the focus when the dialog opens. Esc or "Cerrar" closes it.
class KeysDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeysDialog(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TellCurrentCell();

    QTableWidget* table = nullptr;
};

// Gives the form F1 ("Teclas", named HelpAction), which acts while its window is active and opens
// the dialog over the form, modal to it; it is deleted when closed. Returns the action.
QAction* AddHelpAction(toolkit::Form& form);

} // namespace quiravel::ui
