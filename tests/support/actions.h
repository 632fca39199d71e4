#pragma once

// Finding a widget's action by its text, as a user finds an entry of the plot's context menu.

#include <QAction>
#include <QString>
#include <QWidget>

namespace quiravel::test {

// The widget's action whose text is `text` (UTF-8), or null when it has none.
inline QAction* ActionNamed(const QWidget& widget, const char* text) {
    const QString wanted = QString::fromUtf8(text);
    for (QAction* action : widget.actions()) {
        if (action->text() == wanted) {
            return action;
        }
    }
    return nullptr;
}

} // namespace quiravel::test
