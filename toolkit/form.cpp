#include "toolkit/form.h"

#include "toolkit/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace quiravel::toolkit {

namespace {

// The picture at its natural size times the zoom; itself at 100 %.
QPixmap ZoomedPicture(const QPixmap& picture, double zoom) {
    if (zoom == 1.0) {
        return picture;
    }
    return picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How far a frame of `margins` puts the window's centre from its client area's centre.
QPointF FrameCentreShift(const QMargins& margins) {
    return {(margins.right() - margins.left()) / 2.0, (margins.bottom() - margins.top()) / 2.0};
}

} // namespace

Form::Form(const QString& caption, int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , clientTwips(widthTwips, heightTwips)
    , formFont(FormFont())
    , zoom(Zoom::Instance().Factor()) {
    setWindowTitle(caption);
    setFont(ZoomedFont(formFont, zoom));
    resize(ClientSizeAt(zoom));
    registration =
        Zoom::Instance().Register([this](double factor) { return FitsItsScreenAt(factor); });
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
    control->setGeometry(TwipsRect(twips, zoom));
}

void Form::SetControlFont(QWidget* control, const QFont& font) {
    fonts.push_back({control, font});
    control->setFont(ZoomedFont(font, zoom));
}

void Form::SetPicture(QLabel* label, const QPixmap& picture) {
    pictures.push_back({label, picture});
    label->setPixmap(ZoomedPicture(picture, zoom));
}

QSize Form::ClientSizeAt(double factor) const {
    return {TwipsToPixels(clientTwips.width(), factor),
            TwipsToPixels(clientTwips.height(), factor)};
}

// Known once the window exists; on X11 only once the window manager has framed it. Asked of the
// window, which asks the window system while they may have changed: the widget's frame geometry
// keeps what it knew until the window next moves or is resized.
QMargins Form::FrameMargins() const {
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

bool Form::FitsItsScreenAt(double factor) const {
    const QScreen* target = screen();
    if (!target) {
        return true;
    }
    const QSize frame = ClientSizeAt(factor).grownBy(FrameMargins());
    const QSize area = target->availableGeometry().size();
    return frame.width() <= area.width() && frame.height() <= area.height();
}

void Form::ApplyZoom(double factor) {
    zoom = factor;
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
        anchor = QRectF(geometry().marginsAdded(margins)).center(); // the user moved it
    } else if (margins != placedMargins) {
        // Framed since it was placed, as on X11, where the window manager frames a window once it
        // is shown, around its client area where it was put: the centre belongs where the new
        // frame has it, by as much as the frame's sides move its centre from the client's.
        *anchor += FrameCentreShift(margins) - FrameCentreShift(placedMargins);
    }
    placedMargins = margins;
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
            emit ArrivedOnScreen();
        });
    }
    emit ArrivedOnScreen();
    // Before the window is mapped the request waits for it; some platforms activate it anyway.
    activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
    Form_Unload();
    unloaded = true;
    registration = Zoom::Registration();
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

// Hidden windows raise no close event, and once the event loop has been told to exit it delivers
// nothing more, so no Unload runs on the way out.
void EndProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

} // namespace quiravel::toolkit
