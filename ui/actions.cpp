#include "ui/actions.h"

#include <QAction>

namespace quiravel::ui {

QAction* MakeAction(QObject& owner, const ActionSpec& spec) {
    auto* action = new QAction(spec.Text, &owner);
    action->setObjectName(QString::fromLatin1(spec.Name));
    action->setShortcuts(spec.Keys);
    action->setShortcutContext(spec.Context);
    // A context menu names every entry's key, also where the platform's theme hides them.
    action->setShortcutVisibleInContextMenu(true);
    action->setCheckable(spec.Checkable);
    return action;
}

QAction* MakeSeparator(QObject& owner) {
    auto* separator = new QAction(&owner);
    separator->setSeparator(true);
    return separator;
}

} // namespace quiravel::ui
