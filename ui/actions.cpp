#include "ui/actions.h"

#include <QAction>

namespace quiravel::ui {

QAction* MakeAction(QObject& owner, const ActionSpec& wanted) {
    auto* action = new QAction(wanted.Text, &owner);
    action->setObjectName(QString::fromLatin1(wanted.Name));
    action->setShortcuts(wanted.Keys);
    action->setShortcutContext(wanted.Context);
    // A context menu names every entry's key, also where the platform's theme hides them.
    action->setShortcutVisibleInContextMenu(true);
    action->setCheckable(wanted.Checkable);
    return action;
}

QAction* MakeSeparator(QObject& owner) {
    auto* separator = new QAction(&owner);
    separator->setSeparator(true);
    return separator;
}

} // namespace quiravel::ui
