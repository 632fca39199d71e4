/*
 * Stands between a line edit and Qt for the events that make Qt read the clipboard on X.
 * GuardClipboard installs one shared event filter on the box. For a context menu, a paste key or a
 * middle click, the filter asks whether the selection's owner answers. If it does, the event goes
 * on to the box; if not, the event is swallowed, and for a context menu the menu from
 * MenuWithoutPaste is shown instead. The probe behind that question is opened at the first event
 * that needs it, and its result, success or failure, is kept in the filter for every guarded box.
 */
#include "toolkit/clipboard_guard.h"

#include "toolkit/module.h"
#include "toolkit/selection_probe.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QStyleHints>
#include <QtGui/qguiapplication_platform.h>

#include <memory>

namespace quiravel::toolkit {
namespace {

// The probe module, loaded at the first call and kept until the program ends; null when it is
// found nowhere or does not load.
SelectionProbe* LoadedProbe() {
    // The error text is dropped, since a null result just leaves Qt to read as usual.
    QString error;
    return qobject_cast<SelectionProbe*>(
        LoadModule(QStringLiteral(QUIRAVEL_SELECTION_PROBE_FILE), error));
}

// The event filter of every guarded box, one for the application.
class ClipboardGuard : public QObject {
public:
    using QObject::QObject;

    static ClipboardGuard* Shared() {
        // The application owns the guard as its child. The QPointer turns null when the guard is
        // destroyed with it, so a later call makes a new one rather than returning a dangling
        // pointer.
        static QPointer<ClipboardGuard> guard;
        if (!guard) {
            guard = new ClipboardGuard(qApp);
        }
        return guard;
    }

protected:
    // Returning true ends the event here and the box does not see it; returning false hands it on
    // to Qt's own handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->isReadOnly()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::ContextMenu:
            if (!Readable(QClipboard::Clipboard)) {
                // popup() returns at once, so the filter cannot delete the menu itself: closing it
                // does, or the box as its parent.
                QMenu* menu = MenuWithoutPaste(*box);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            }
            return false;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->matches(QKeySequence::Paste)) {
                return false;
            }
            // As Qt chooses: Ctrl+Shift+Insert pastes the primary selection.
            const bool primary = QGuiApplication::clipboard()->supportsSelection() &&
                                 key->key() == Qt::Key_Insert &&
                                 key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            // Shift+Insert without Ctrl leaves primary false, so it is the clipboard's owner that
            // is asked.
            return !Readable(primary ? QClipboard::Selection : QClipboard::Clipboard);
        }
        // QLineEdit pastes on the release of the middle button, not on the press. The owner is
        // asked last, so other buttons cost no wait.
        case QEvent::MouseButtonRelease:
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                   QGuiApplication::clipboard()->supportsSelection() &&
                   !Readable(QClipboard::Selection);
        default:
            return false;
        }
    }

private:
    // Whether Qt can read the clipboard of `mode` without waiting long.
    bool Readable(QClipboard::Mode mode) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        // What this process owns, Qt hands over from its own data, with no other program to wait
        // for.
        if (mode == QClipboard::Selection ? clipboard->ownsSelection()
                                          : clipboard->ownsClipboard()) {
            return true;
        }
        // Opening is tried once: a failure is remembered, so later pastes do not try again.
        if (!owners && !probeFailed) {
            // Without the module, or without a display, Qt reads as it would unguarded.
            SelectionProbe* probe = LoadedProbe();
            owners = probe ? probe->Open() : nullptr;
            probeFailed = !owners;
        }
        return !owners || owners->Answers(mode == QClipboard::Selection);
    }

    // Null both before the first attempt and after a failed one; probeFailed tells the two apart.
    std::unique_ptr<SelectionOwners> owners;
    bool probeFailed = false;
};

// What Qt adds to the text of an entry of the menu: the shortcut, where the platform shows them.
QString ShortcutText(QKeySequence::StandardKey key) {
    if (!QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        return QString();
    }
    // QMenu shows what follows the tab in its shortcut column.
    return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

QAction* AddEntry(QMenu& menu, const QString& text, const char* iconName, bool enabled) {
    QAction* action = menu.addAction(text);
    action->setEnabled(enabled);
    const QIcon icon = QIcon::fromTheme(QLatin1String(iconName));
    if (!icon.isNull()) {
        action->setIcon(icon);
    }
    return action;
}

} // namespace

void GuardClipboard(QLineEdit& box) {
    // The interface is null on platforms other than X11, Wayland included, so the box gets no
    // filter there. Call this once the application object exists.
    if (qGuiApp && qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        box.installEventFilter(ClipboardGuard::Shared());
    }
}

// The entries as QLineEdit::createStandardContextMenu makes them in Qt 6, with Qt's own texts.
QMenu* MenuWithoutPaste(QLineEdit& box) {
    auto* menu = new QMenu(&box);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !box.isReadOnly();
    // With any other echo mode, such as a password's, Cut and Copy stay disabled.
    const bool shown = box.echoMode() == QLineEdit::Normal;
    const bool selected = box.hasSelectedText();
    if (editable) {
        QObject::connect(AddEntry(*menu, QLineEdit::tr("&Undo") + ShortcutText(QKeySequence::Undo),
                                  "edit-undo", box.isUndoAvailable()),
                         &QAction::triggered, &box, &QLineEdit::undo);
        QObject::connect(AddEntry(*menu, QLineEdit::tr("&Redo") + ShortcutText(QKeySequence::Redo),
                                  "edit-redo", box.isRedoAvailable()),
                         &QAction::triggered, &box, &QLineEdit::redo);
        menu->addSeparator();
        QObject::connect(AddEntry(*menu, QLineEdit::tr("Cu&t") + ShortcutText(QKeySequence::Cut),
                                  "edit-cut", selected && shown),
                         &QAction::triggered, &box, &QLineEdit::cut);
    }
    QObject::connect(AddEntry(*menu, QLineEdit::tr("&Copy") + ShortcutText(QKeySequence::Copy),
                              "edit-copy", selected && shown),
                     &QAction::triggered, &box, &QLineEdit::copy);
    if (editable) {
        AddEntry(*menu, QLineEdit::tr("&Paste") + ShortcutText(QKeySequence::Paste), "edit-paste",
                 false);
        // Enabled only with a selection, when del() deletes just that.
        QObject::connect(AddEntry(*menu, QLineEdit::tr("Delete"), "edit-delete",
                                  !box.text().isEmpty() && selected),
                         &QAction::triggered, &box, &QLineEdit::del);
    }
    if (!menu->isEmpty()) {
        menu->addSeparator();
    }
    // With five characters, a selection from 0 of length 5 disables Select All, while one of
    // length 4 leaves it enabled.
    const bool allSelected = !box.text().isEmpty() && box.selectionStart() == 0 &&
                             box.selectionLength() == box.text().size();
    QObject::connect(AddEntry(*menu,
                              QLineEdit::tr("Select All") + ShortcutText(QKeySequence::SelectAll),
                              "edit-select-all", !box.text().isEmpty() && !allSelected),
                     &QAction::triggered, &box, &QLineEdit::selectAll);
    return menu;
}

} // namespace quiravel::toolkit
