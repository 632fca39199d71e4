#include "ui/zoom_actions.h"

#include "toolkit/form.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QKeySequence>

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
    QAction* zoomReset =
        MakeZoomAction(form, "ZoomReset", QStringLiteral("Tamaño original"),
                       {QKeySequence(Qt::CTRL | Qt::Key_0), OnKeypad(Qt::Key_0)}, &Zoom::Reset);
    const auto enable = [zoomIn, zoomOut] {
        zoomIn->setEnabled(Zoom::Instance().CanZoomIn());
        zoomOut->setEnabled(Zoom::Instance().CanZoomOut());
    };
    enable();
    QObject::connect(&Zoom::Instance(), &Zoom::Changed, zoomIn, enable);
    QObject::connect(&form, &toolkit::Form::ArrivedOnScreen, zoomIn, enable);
    return {zoomIn, zoomOut, zoomReset};
}

} // namespace quiravel::ui
