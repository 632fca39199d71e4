#include "toolkit/clipboard_guard.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quiravel::toolkit {
namespace {

using Clock = std::chrono::steady_clock;

// How long the owner of a selection may take to name its targets: well inside a second, and far
// longer than a program that answers at all takes.
constexpr std::chrono::milliseconds kPatience(500);

// The property of our window that owners write their targets into.
constexpr const char* kProbeProperty = "_TOOLKIT_SELECTION_PROBE";

// Asks the owners of CLIPBOARD and PRIMARY for their targets, on an X connection of its own, so
// that their answers never pass through Qt's event queue.
class SelectionProbe {
public:
    // Null when no X display can be reached.
    static std::unique_ptr<SelectionProbe> Open() {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return nullptr;
        }
        return std::unique_ptr<SelectionProbe>(new SelectionProbe(connection));
    }

    ~SelectionProbe() {
        xcb_destroy_window(connection, window);
        xcb_disconnect(connection);
    }

    SelectionProbe(const SelectionProbe&) = delete;
    SelectionProbe& operator=(const SelectionProbe&) = delete;

    // Whether the selection has no owner, or its owner answers a request for its targets in time.
    bool Answers(QClipboard::Mode mode) {
        const xcb_atom_t selection =
            mode == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : clipboard;
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        if (!reply) {
            return true; // the connection is gone; Qt's own will tell
        }
        const xcb_window_t owner = reply->owner;
        std::free(reply);
        if (owner == XCB_NONE) {
            return true;
        }
        // Late answers to earlier questions are dropped: they say nothing of the owner now.
        TakeAnswer(selection, Clock::now());
        xcb_convert_selection(connection, window, selection, targets, property, XCB_CURRENT_TIME);
        xcb_flush(connection);
        const Clock::time_point deadline = Clock::now() + kPatience;
        do {
            if (TakeAnswer(selection, deadline)) {
                return true;
            }
        } while (Clock::now() < deadline && !xcb_connection_has_error(connection));
        return false;
    }

private:
    explicit SelectionProbe(xcb_connection_t* connection)
        : connection(connection)
        , window(xcb_generate_id(connection)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        clipboard = Atom("CLIPBOARD");
        targets = Atom("TARGETS");
        property = Atom(kProbeProperty);
    }

    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    // Takes the answers that have come, waiting for one until `until` at most; whether one is
    // about `selection`. The targets themselves are not needed: Qt asks for them again.
    bool TakeAnswer(xcb_atom_t selection, Clock::time_point until) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (left > 0) {
            poll(&socket, 1, static_cast<int>(left));
        }
        bool answered = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
                answered = answered || notify->selection == selection;
                if (notify->property != XCB_NONE) {
                    xcb_delete_property(connection, window, notify->property);
                    xcb_flush(connection);
                }
            }
            std::free(event);
        }
        return answered;
    }

    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_atom_t clipboard = XCB_NONE;
    xcb_atom_t targets = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
};

// The event filter of every guarded box, one for the application.
class ClipboardGuard : public QObject {
public:
    using QObject::QObject;

    static ClipboardGuard* Shared() {
        static QPointer<ClipboardGuard> guard;
        if (!guard) {
            guard = new ClipboardGuard(qApp);
        }
        return guard;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->isReadOnly()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::ContextMenu:
            if (!Readable(QClipboard::Clipboard)) {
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
            return !Readable(primary ? QClipboard::Selection : QClipboard::Clipboard);
        }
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
        if (mode == QClipboard::Selection ? clipboard->ownsSelection()
                                          : clipboard->ownsClipboard()) {
            return true;
        }
        if (!probe && !probeFailed) {
            probe = SelectionProbe::Open();
            probeFailed = !probe;
        }
        return !probe || probe->Answers(mode);
    }

    std::unique_ptr<SelectionProbe> probe;
    bool probeFailed = false;
};

// What Qt adds to the text of an entry of the menu: the shortcut, where the platform shows them.
QString ShortcutText(QKeySequence::StandardKey key) {
    if (!QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        return QString();
    }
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
    if (qGuiApp && qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        box.installEventFilter(ClipboardGuard::Shared());
    }
}

// The entries as QLineEdit::createStandardContextMenu makes them in Qt 6, with Qt's own texts.
QMenu* MenuWithoutPaste(QLineEdit& box) {
    auto* menu = new QMenu(&box);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !box.isReadOnly();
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
    const bool allSelected = !box.text().isEmpty() && box.selectionStart() == 0 &&
                             box.selectionLength() == box.text().size();
    QObject::connect(AddEntry(*menu,
                              QLineEdit::tr("Select All") + ShortcutText(QKeySequence::SelectAll),
                              "edit-select-all", !box.text().isEmpty() && !allSelected),
                     &QAction::triggered, &box, &QLineEdit::selectAll);
    return menu;
}

} // namespace quiravel::toolkit
