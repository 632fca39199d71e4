#include "ui/zoom_actions.h"

#include "toolkit/form.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <utility>

namespace quiravel::ui {

namespace {

using toolkit::Zoom;

QAction* MakeZoomAction(toolkit::Form& form, const char* name, const QString& text,
                        const QList<QKeySequence>& keys, void (Zoom::*step)()) {
    auto* action = new QAction(text, &form);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys); // the first is the one a menu shows
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &form, [step] { (Zoom::Instance().*step)(); });
    form.addAction(action);
    return action;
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
    KeypadKeys(toolkit::Form& form, QList<QAction*> actions)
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

    const toolkit::Form& form;
    const QList<QAction*> actions;
};

} // namespace

QList<QAction*> AddZoomActions(toolkit::Form& form) {
    QAction* zoomIn =
        MakeZoomAction(form, "ZoomIn", QStringLiteral("Ampliar"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                        QKeySequence(Qt::CTRL | Qt::Key_Equal), OnKeypad(Qt::Key_Plus)},
                       &Zoom::ZoomIn);
    QAction* zoomOut = MakeZoomAction(
        form, "ZoomOut", QStringLiteral("Reducir"),
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), OnKeypad(Qt::Key_Minus)}, &Zoom::ZoomOut);
    // The keypad's 0 is Insert while NumLock is off.
    QAction* zoomReset = MakeZoomAction(
        form, "ZoomReset", QStringLiteral("Tamaño original"),
        {QKeySequence(Qt::CTRL | Qt::Key_0), OnKeypad(Qt::Key_0), OnKeypad(Qt::Key_Insert)},
        &Zoom::Reset);
    const auto enable = [zoomIn, zoomOut, zoomReset] {
        zoomIn->setEnabled(Zoom::Instance().CanZoomIn());
        zoomOut->setEnabled(Zoom::Instance().CanZoomOut());
        zoomReset->setEnabled(Zoom::Instance().CanZoomOut()); // anywhere above 100 %
    };
    enable();
    QObject::connect(&Zoom::Instance(), &Zoom::Changed, zoomIn, enable);
    QObject::connect(&form, &toolkit::Form::ArrivedOnScreen, zoomIn, enable);
    const QList<QAction*> actions{zoomIn, zoomOut, zoomReset};
    new KeypadKeys(form, actions);
    return actions;
}

} // namespace quiravel::ui
