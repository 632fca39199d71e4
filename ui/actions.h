#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QObject;

namespace quiravel::ui {

// An action of a form's: its object name, by which tests and the code find it, its text, its keys
// (the first is the one a menu shows) and where they act.
struct ActionSpec {
    const char* Name = "";
    QString Text;
    QList<QKeySequence> Keys = {};
    Qt::ShortcutContext Context = Qt::WidgetShortcut; // on the widget it is added to, focused
    bool Checkable = false;
};

// The action, owned by `owner`.
QAction* MakeAction(QObject& owner, const ActionSpec& wanted);
// A separator of a menu, owned by `owner`.
QAction* MakeSeparator(QObject& owner);

} // namespace quiravel::ui
