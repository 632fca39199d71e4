/*
 * Wires a line edit to a scroll bar: finished typing that parses moves the bar, and the bar's
 * value is then written back.
 */
#include "toolkit/whole_number_box.h"

#include "toolkit/format.h"

#include <QLineEdit>
#include <QScrollBar>

#include <optional>

namespace quiravel::toolkit {

void ConnectWholeNumberBox(QLineEdit& box, QScrollBar& bar) {
    QObject::connect(&box, &QLineEdit::editingFinished, &bar, [&box, &bar] {
        const std::optional<int> value =
            ParseWholeNumber(box.text(), box.locale(), bar.minimum(), bar.maximum());
        if (value && *value != bar.value()) {
            bar.setValue(*value); // its valueChanged may rewrite the box already
        }
        const QString shown = IntegerText(bar.value(), box.locale());
        // setText resets the cursor, the selection and the undo history even for equal text.
        if (box.text() != shown) {
            box.setText(shown);
        }
    });
}

} // namespace quiravel::toolkit
