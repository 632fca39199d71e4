#include "toolkit/form.h"

#include "toolkit/text_box_accessible.h"
#include "toolkit/twips.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace quiravel::toolkit {

namespace {

QAction* MakeZoomAction(QWidget* form, const QString& text, const QList<QKeySequence>& keys,
                        void (Zoom::*step)()) {
    auto* action = new QAction(text, form);
    action->setShortcuts(keys); // the first is the one a menu shows
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, form, [step] { (Zoom::Instance().*step)(); });
    form->addAction(action);
    return action;
}

// The picture at its natural size times the zoom; itself at 100 %.
QPixmap ZoomedPicture(const QPixmap& picture, double zoom) {
    if (zoom == 1.0) {
        return picture;
    }
    return picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

Form::Form(const QString& caption, int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , clientTwips(widthTwips, heightTwips)
    , formFont(FormFont()) {
    setWindowTitle(caption);
    InstallTextBoxAccessible();
    const double zoom = Zoom::Instance().Factor();
    setFont(ZoomedFont(formFont, zoom));
    resize(ClientSizeAt(zoom));

    zoomIn = MakeZoomAction(
        this, QStringLiteral("Ampliar"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
        &Zoom::ZoomIn);
    zoomOut = MakeZoomAction(
        this, QStringLiteral("Reducir"),
        {QKeySequence(Qt::CTRL | Qt::Key_Minus),
         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
        &Zoom::ZoomOut);
    zoomReset = MakeZoomAction(
        this, QStringLiteral("Tamaño original"),
        {QKeySequence(Qt::CTRL | Qt::Key_0),
         QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))},
        &Zoom::Reset);
    UpdateZoomActions();
    connect(&Zoom::Instance(), &Zoom::Changed, this, &Form::ApplyZoom);
}

void Form::Show() {
    show();
}

void Form::Hide() {
    hide();
}

void Form::Place(QWidget* control, const QRect& twips) {
    placed.push_back({control, twips});
    control->setGeometry(TwipsRect(twips, Zoom::Instance().Factor()));
}

void Form::SetControlFont(QWidget* control, const QFont& font) {
    fonts.push_back({control, font});
    control->setFont(ZoomedFont(font, Zoom::Instance().Factor()));
}

void Form::SetPicture(QLabel* label, const QPixmap& picture) {
    pictures.push_back({label, picture});
    label->setPixmap(ZoomedPicture(picture, Zoom::Instance().Factor()));
}

QSize Form::ClientSizeAt(double zoom) const {
    return {TwipsToPixels(clientTwips.width(), zoom), TwipsToPixels(clientTwips.height(), zoom)};
}

// Known once the window exists; on X11 only once the window manager has framed it.
QMargins Form::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

bool Form::FitsItsScreenAt(double zoom) const {
    const QScreen* target = screen();
    if (!target) {
        return true;
    }
    const QSize frame = ClientSizeAt(zoom).grownBy(FrameMargins());
    const QSize area = target->availableGeometry().size();
    return frame.width() <= area.width() && frame.height() <= area.height();
}

void Form::ApplyZoom(double zoom) {
    setFont(ZoomedFont(formFont, zoom));
    for (const OwnFont& own : fonts) {
        if (own.control) {
            own.control->setFont(ZoomedFont(own.font, zoom));
        }
    }
    for (const Placed& p : placed) {
        if (p.control) {
            p.control->setGeometry(TwipsRect(p.twips, zoom));
        }
    }
    for (const Picture& p : pictures) {
        if (p.label) {
            p.label->setPixmap(ZoomedPicture(p.picture, zoom));
        }
    }
    if (shownBefore) {
        PlaceWindow(ClientSizeAt(zoom));
    } else {
        resize(ClientSizeAt(zoom));
    }
    UpdateZoomActions();
}

void Form::UpdateZoomActions() {
    zoomIn->setEnabled(Zoom::Instance().CanZoomIn());
    zoomOut->setEnabled(Zoom::Instance().CanZoomOut());
}

void Form::PlaceWindow(QSize client) {
    const QScreen* target = screen();
    if (!target) {
        return;
    }
    const QRect area = target->availableGeometry();
    const QMargins margins = FrameMargins();
    if (!anchor) {
        anchor = QRectF(area).center();
    } else if (geometry().topLeft() != placedGeometry.topLeft()) {
        anchor = QRectF(frameGeometry()).center(); // the user moved it
    }
    placedGeometry = PlaceInArea(client.grownBy(margins), *anchor, area).marginsRemoved(margins);
    setGeometry(placedGeometry);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return; // shown again by the window system, as after a minimize
    }
    if (!shownBefore) {
        // The window exists now, and with it the screen it goes to and its frame.
        Zoom::Instance().FitScreens();
        shownBefore = true;
        PlaceWindow(size());
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            Zoom::Instance().FitScreens();
            UpdateZoomActions();
        });
    }
    UpdateZoomActions();
    // Before the window is mapped the request waits for it; some platforms activate it anyway.
    activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
    Form_Unload();
    unloaded = true;
    event->accept();
}

QRect PlaceInArea(QSize frame, QPointF centre, const QRect& area) {
    if (frame.width() > area.width() || frame.height() > area.height()) {
        return {area.topLeft(), frame};
    }
    const auto start = [](int length, double middle, int areaStart, int areaLength) {
        const int centred = static_cast<int>(std::floor(middle - length / 2.0));
        return std::clamp(centred, areaStart, areaStart + areaLength - length);
    };
    return {start(frame.width(), centre.x(), area.left(), area.width()),
            start(frame.height(), centre.y(), area.top(), area.height()), frame.width(),
            frame.height()};
}

QFont FormFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    return font;
}

QFont ZoomedFont(QFont font, double zoom) {
    font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

QFont UnshapedFont(QFont font) {
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Hidden windows raise no close event, and once the event loop has been told to exit it delivers
// nothing more, so no Unload runs on the way out.
void EndProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

} // namespace quiravel::toolkit
