#include "toolkit/form.h"

#include "toolkit/text_box_accessible.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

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

// The most sixteenths of a factor in full screen: 64 times as large as at 100 %.
constexpr int kMostSixteenths = 1024;

// The largest factor in sixteenths, k / 16 for k of 1 or more, at which `twips` is at most `pixels`
// in both directions, each length rounded as the layout rounds it; 1/16 when none is. Twips times
// a sixteenth are exact, so the rounding is that of the exact length.
double LargestFittingSixteenth(QSize twips, QSize pixels) {
    int sixteenths = 1;
    while (sixteenths < kMostSixteenths) {
        const double next = (sixteenths + 1) / 16.0;
        if (TwipsToPixels(twips.width(), next) > pixels.width() ||
            TwipsToPixels(twips.height(), next) > pixels.height()) {
            break;
        }
        ++sixteenths;
    }
    return sixteenths / 16.0;
}

// The steps of a form in full screen whose largest factor is `top`: the program's steps below it,
// then `top`.
std::vector<double> FullScreenSteps(double top) {
    std::vector<double> steps;
    for (const int percent : Zoom::kStepPercents) {
        if (percent / 100.0 < top) {
            steps.push_back(percent / 100.0);
        }
    }
    steps.push_back(top);
    return steps;
}

} // namespace

Form::Form(const QString& caption, int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , clientTwips(widthTwips, heightTwips)
    , formFont(FormFont())
    , zoom(Zoom::Instance().Factor()) {
    setWindowTitle(caption);
    InstallTextBoxAccessible();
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
    control->setGeometry(TwipsRect(twips, zoom).translated(origin));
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

// In full screen the form counts as the window it will be again.
bool Form::FitsItsScreenAt(double factor) const {
    const QScreen* target = screen();
    if (!target) {
        return true;
    }
    const QSize frame = ClientSizeAt(factor).grownBy(fullScreen ? windowedMargins : FrameMargins());
    const QSize area = target->availableGeometry().size();
    return frame.width() <= area.width() && frame.height() <= area.height();
}

void Form::ApplyZoom(double factor) {
    if (fullScreen) {
        return; // at its own factor until it leaves full screen
    }
    SetFactor(factor);
    if (shownBefore) {
        PlaceWindow(ClientSizeAt(zoom));
    } else {
        resize(ClientSizeAt(zoom));
    }
}

void Form::SetFactor(double factor) {
    if (factor != zoom) {
        zoom = factor;
        LayOut();
        emit ZoomChanged(zoom);
    } else {
        PlaceControls(); // from another origin
    }
}

void Form::LayOut() {
    setFont(ZoomedFont(formFont, zoom));
    for (const OwnFont& own : fonts) {
        if (own.control) {
            own.control->setFont(ZoomedFont(own.font, zoom));
        }
    }
    PlaceControls();
    for (const Picture& p : pictures) {
        if (p.label) {
            p.label->setPixmap(ZoomedPicture(p.picture, zoom));
        }
    }
}

void Form::PlaceControls() {
    for (const Placed& p : placed) {
        if (p.control) {
            p.control->setGeometry(TwipsRect(p.twips, zoom).translated(origin));
        }
    }
}

QPoint Form::CentredIn(QSize area, double factor) const {
    const QSize client = ClientSizeAt(factor);
    return {std::max(0, (area.width() - client.width()) / 2),
            std::max(0, (area.height() - client.height()) / 2)};
}

void Form::FollowWindow(const QMargins& margins) {
    if (!anchor) {
        return;
    }
    if (geometry().topLeft() != placedGeometry.topLeft()) {
        anchor = QRectF(geometry().marginsAdded(margins)).center(); // the user moved it
    } else if (margins != placedMargins) {
        // Framed since it was placed, as on X11, where the window manager frames a window once it
        // is shown, around its client area where it was put: the centre belongs where the new
        // frame has it, by as much as the frame's sides move its centre from the client's.
        *anchor += FrameCentreShift(margins) - FrameCentreShift(placedMargins);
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
    } else {
        FollowWindow(margins);
    }
    placedMargins = margins;
    placedGeometry = PlaceInArea(client.grownBy(margins), *anchor, area).marginsRemoved(margins);
    setGeometry(placedGeometry);
}

void Form::SetFullScreen(bool on) {
    const QScreen* target = screen();
    if (on == fullScreen || !target || !shownBefore) {
        return;
    }
    if (on) {
        windowedMargins = FrameMargins();
        FollowWindow(windowedMargins);
        windowedGeometry = geometry();
        fullScreen = true;
        fullScreenTop = LargestFittingSixteenth(clientTwips, target->geometry().size());
        setWindowState(windowState() | Qt::WindowFullScreen);
        SetFullScreenFactor(fullScreenTop);
    } else {
        fullScreen = false;
        origin = QPoint();
        if (windowState() & Qt::WindowFullScreen) {
            setWindowState(windowState() & ~Qt::WindowFullScreen);
        }
        SetFactor(Zoom::Instance().Factor());
        RestoreWindow();
    }
    emit FullScreenChanged(fullScreen);
}

// The window is as large as its screen, or will be when the window system has made it so.
void Form::SetFullScreenFactor(double factor) {
    origin = CentredIn(screen()->geometry().size(), factor);
    SetFactor(factor);
}

void Form::RestoreWindow() {
    const QSize client = ClientSizeAt(zoom);
    if (windowedGeometry.size() == client) {
        placedGeometry = windowedGeometry;
        placedMargins = windowedMargins;
        setGeometry(placedGeometry);
        return;
    }
    const QScreen* target = screen();
    if (!target || !anchor) {
        resize(client);
        return;
    }
    placedMargins = windowedMargins;
    placedGeometry =
        PlaceInArea(client.grownBy(placedMargins), *anchor, target->availableGeometry())
            .marginsRemoved(placedMargins);
    setGeometry(placedGeometry);
}

bool Form::CanZoomIn() const {
    return fullScreen ? zoom < fullScreenTop : Zoom::Instance().CanZoomIn();
}

bool Form::CanZoomOut() const {
    return fullScreen ? zoom > FullScreenSteps(fullScreenTop).front()
                      : Zoom::Instance().CanZoomOut();
}

void Form::ZoomIn() {
    if (!fullScreen) {
        Zoom::Instance().ZoomIn();
        return;
    }
    for (const double step : FullScreenSteps(fullScreenTop)) {
        if (step > zoom) {
            SetFullScreenFactor(step);
            return;
        }
    }
}

void Form::ZoomOut() {
    if (!fullScreen) {
        Zoom::Instance().ZoomOut();
        return;
    }
    const std::vector<double> steps = FullScreenSteps(fullScreenTop);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (*step < zoom) {
            SetFullScreenFactor(*step);
            return;
        }
    }
}

void Form::ResetZoom() {
    if (fullScreen) {
        SetFullScreenFactor(FullScreenSteps(fullScreenTop).front());
    } else {
        Zoom::Instance().Reset();
    }
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Centred in the window as it is, should the window system not give it the whole screen.
    if (fullScreen && (windowState() & Qt::WindowFullScreen)) {
        const QPoint centred = CentredIn(size(), zoom);
        if (centred != origin) {
            origin = centred;
            PlaceControls();
        }
    }
}

// The window system may take the window out of full screen on its own.
void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && fullScreen &&
        !(windowState() & Qt::WindowFullScreen)) {
        SetFullScreen(false);
    }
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

const Form* FormOf(const QWidget* control) {
    return control ? qobject_cast<const Form*>(control->window()) : nullptr;
}

double ZoomFactorOf(const QWidget* control) {
    const Form* form = FormOf(control);
    return form ? form->ZoomFactor() : Zoom::Instance().Factor();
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
