#include "ui/forms/zoom_actions.h"

#include "toolkit/form.h"
#include "toolkit/picture_box_accessible.h"
#include "toolkit/zoom.h"
#include "ui/actions.h"
#include "ui/aids/announcements.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <utility>

namespace quiravel::ui {

namespace {

using toolkit::Form;
using toolkit::Zoom;

QAction* MakeWindowAction(Form& form, const char* name, const QString& text,
                          const QList<QKeySequence>& keys) {
    QAction* action = MakeAction(form, {.Name = name,
                                        .Text = text,
                                        .Keys = keys, // the first is the one a menu shows
                                        .Context = Qt::WindowShortcut});
    form.addAction(action);
    return action;
}

// A zoom step, told to screen readers with the zoom it reaches (`said`, announcements.h).
QAction* MakeZoomAction(Form& form, const char* name, const QString& text,
                        const QList<QKeySequence>& keys, void (Form::*step)(), Announcement said) {
    QAction* action = MakeWindowAction(form, name, text, keys);
    QObject::connect(action, &QAction::triggered, &form, [&form, step, said] {
        (form.*step)();
        toolkit::AnnounceInWindow(form, ZoomText(said, form.ZoomFactor()));
    });
    return action;
}

void SayFullScreen(Form& form) {
    toolkit::AnnounceInWindow(form, SwitchText(Announcement::FullScreenOn, form.IsFullScreen()));
}

QKeySequence OnKeypad(Qt::Key key) {
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key));
}

// Gives the keypad's keys of a form's actions to those actions whichever control of the form has
// the focus, also where the control would take the key for its own: with NumLock off the keypad's
// 0 is Insert, and a text box takes Ctrl+Insert as its copy (Qt matches a key sequence without
// the keypad). A control claims a key by accepting its ShortcutOverride; the filter claims it
// first, and then acts on its key press.
class KeypadKeys : public QObject {
public:
    KeypadKeys(Form& form, QList<QAction*> actions)
        : QObject(&form)
        , form(form)
        , actions(std::move(actions)) {
        qApp->installEventFilter(this); // a control's events reach no filter of its window
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->window() != &form) {
            return false;
        }
        QAction* action = ActionOf(static_cast<QKeyEvent*>(event)->keyCombination());
        if (!action) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // no shortcut: the key comes as a key press, here
        } else if (action->isEnabled()) {
            action->trigger();
        }
        return true;
    }

private:
    QAction* ActionOf(QKeyCombination key) const {
        if (!(key.keyboardModifiers() & Qt::KeypadModifier)) {
            return nullptr;
        }
        for (QAction* action : actions) {
            if (action->shortcuts().contains(QKeySequence(key))) {
                return action;
            }
        }
        return nullptr;
    }

    const Form& form;
    const QList<QAction*> actions;
};

// Esc takes the form out of full screen when it comes to the form's window: when no shortcut has
// taken it (the replay's, while it runs) and the control that has the focus has no use for it.
class FullScreenEscape : public QObject {
public:
    explicit FullScreenEscape(Form& form)
        : QObject(&form)
        , form(form) {
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &form || event->type() != QEvent::KeyPress || !form.IsFullScreen()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) {
            return false;
        }
        form.SetFullScreen(false);
        SayFullScreen(form);
        return true;
    }

private:
    Form& form;
};

} // namespace

QList<QAction*> AddZoomActions(Form& form) {
    QAction* zoomIn =
        MakeZoomAction(form, "ZoomIn", QStringLiteral("Ampliar"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                        QKeySequence(Qt::CTRL | Qt::Key_Equal), OnKeypad(Qt::Key_Plus)},
                       &Form::ZoomIn, Announcement::ZoomedIn);
    QAction* zoomOut =
        MakeZoomAction(form, "ZoomOut", QStringLiteral("Reducir"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Minus), OnKeypad(Qt::Key_Minus)},
                       &Form::ZoomOut, Announcement::ZoomedOut);
    // The keypad's 0 is Insert while NumLock is off.
    QAction* zoomReset = MakeZoomAction(
        form, "ZoomReset", QStringLiteral("Tamaño original"),
        {QKeySequence(Qt::CTRL | Qt::Key_0), OnKeypad(Qt::Key_0), OnKeypad(Qt::Key_Insert)},
        &Form::ResetZoom, Announcement::ZoomReset);
    QAction* fullScreen = MakeWindowAction(form, "FullScreen", QStringLiteral("Pantalla completa"),
                                           {QKeySequence(Qt::Key_F11)});
    fullScreen->setCheckable(true);
    QObject::connect(fullScreen, &QAction::triggered, &form, [&form, fullScreen] {
        form.SetFullScreen(!form.IsFullScreen());
        fullScreen->setChecked(form.IsFullScreen()); // also where the form could not go
        SayFullScreen(form);
    });
    QObject::connect(&form, &Form::FullScreenChanged, fullScreen, &QAction::setChecked);
    new FullScreenEscape(form);
    const auto enable = [&form, zoomIn, zoomOut, zoomReset] {
        zoomIn->setEnabled(form.CanZoomIn());
        zoomOut->setEnabled(form.CanZoomOut());
        zoomReset->setEnabled(form.CanZoomOut()); // anywhere above the lowest step
    };
    enable();
    // Another form's window changes what the program's zoom can do.
    QObject::connect(&Zoom::Instance(), &Zoom::Changed, zoomIn, enable);
    QObject::connect(&form, &Form::ZoomChanged, zoomIn, enable);
    QObject::connect(&form, &Form::FullScreenChanged, zoomIn, enable);
    QObject::connect(&form, &Form::ArrivedOnScreen, zoomIn, enable);
    new KeypadKeys(form, {zoomIn, zoomOut, zoomReset});
    return {zoomIn, zoomOut, zoomReset, fullScreen};
}

} // namespace quiravel::ui
