#include "toolkit/picture_box.h"

#include "model/sweep.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_box_accessible.h"
#include "toolkit/twips.h"
#include "toolkit/zoom.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace quiravel::toolkit {

namespace {

QColor ToColor(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// Centre of the pixel at 100 % that a twips coordinate falls in.
double PixelCentre(float twips) {
    return TwipsToPixelIndex(twips) + 0.5;
}

// The device pixels [begin, end) that cover pixel `index` of the drawing, one pixel being `scale`
// device pixels. Far-off pixels are held just outside the image, where they are clipped.
struct Span {
    int begin;
    int end;
};

constexpr double kFarPixel = 1 << 24;

Span DeviceSpan(int index, double scale) {
    const auto edge = [scale](int i) {
        return static_cast<int>(std::clamp(std::floor(i * scale), -1.0, kFarPixel));
    };
    return {edge(index), edge(index + 1)};
}

// The pixels from `first` to `last` in either order, both included.
Span DeviceSpan(int first, int last, double scale) {
    return {DeviceSpan(std::min(first, last), scale).begin,
            DeviceSpan(std::max(first, last), scale).end};
}

// The border is one pixel of the drawing, to the nearest device-independent pixel.
int BorderWidth(double zoom) {
    return static_cast<int>(std::lround(zoom));
}

// A tooltip is a window of its own, which takes no font from the form: its usual font, zoomed, set
// for every tooltip (Qt shows one at a time) when the zoom has changed since it was last set.
void ZoomToolTipFont(double zoom) {
    static const QFont usual = QToolTip::font();
    static double fontZoom = 1;
    if (zoom != fontZoom) {
        QToolTip::setFont(ZoomedFont(usual, zoom));
        fontZoom = zoom;
    }
}

// A marker's radius, in pixels of the drawing.
constexpr double kMarkerRadius = 3;

// The centre of the pixel of the drawing that a twips coordinate falls in, in device-independent
// pixels of the drawing area: the middle of the device pixels that the pixel covers.
double DevicePixelCentre(float twips, double scale, double ratio) {
    const Span span = DeviceSpan(TwipsToPixelIndex(twips), scale);
    return (span.begin + span.end) / 2.0 / ratio;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(BorderWidth(Zoom::Instance().Factor()));
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    // The border and the image cover the whole widget: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // a shown tooltip follows the cursor
    InstallPictureBoxAccessible();
    connect(&Zoom::Instance(), &Zoom::Changed, this, &PictureBox::ZoomChanged);
}

// One repaint for everything drawn until the widget is painted: asked for by the first call that
// is not in the image yet.
inline void PictureBox::RequestPaint() {
    if (rendered == calls.size()) {
        update(contentsRect());
    }
}

void PictureBox::Clear() {
    calls.clear();
    // Room for a plot of two traced projectiles, made with the first plot rather than at start.
    calls.reserve(2 * kSweepStepCount + 64);
    texts.clear();
    rendered = 0;
    shownLimit = SIZE_MAX;
    markers.clear();
    currentX = 0;
    currentY = 0;
    if (!image.isNull()) {
        image.fill(palette().color(backgroundRole()));
    }
    update(contentsRect());
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    Record({x1, y1, x2, y2, colour, Kind::Line, -1});
    currentX = x2;
    currentY = y2;
}

void PictureBox::MoveTo(float x, float y) {
    currentX = x;
    currentY = y;
}

void PictureBox::Point(float x, float y, Rgb colour) {
    // Made in place: the sweep calls this for every point.
    RequestPaint();
    calls.push_back(Call{x, y, x, y, colour, Kind::Point, -1});
    currentX = x;
    currentY = y;
}

void PictureBox::PrintText(const std::string& text) {
    texts.push_back(QString::fromStdString(text));
    Record({currentX, currentY, currentX, currentY, kBlack, Kind::Text,
            static_cast<int>(texts.size()) - 1});
}

void PictureBox::Record(const Call& call) {
    RequestPaint();
    calls.push_back(call);
}

void PictureBox::ShowFirstCalls(std::size_t count) {
    const std::size_t shown = ShownCount();
    shownLimit = count;
    if (ShownCount() < rendered) {
        rendered = 0;
        if (!image.isNull()) {
            image.fill(palette().color(backgroundRole()));
        }
        update(contentsRect());
    } else if (ShownCount() > shown) {
        RequestPaintOf(shown, ShownCount());
    }
}

void PictureBox::ShowAllCalls() {
    ShowFirstCalls(SIZE_MAX);
}

// Each colour's points lie along one trajectory, close together when they were made one after the
// other: one rectangle for each colour covers them without much to spare.
void PictureBox::RequestPaintOf(std::size_t first, std::size_t last) {
    struct Dirty {
        Rgb colour;
        QRect rect;
    };
    std::array<Dirty, 4> dirty;
    std::size_t colours = 0;
    for (std::size_t i = first; i < last; ++i) {
        const Call& call = calls[i];
        if (call.kind != Kind::Point) {
            update(contentsRect());
            return;
        }
        const QRect pixel = PixelRect(call.x1, call.y1);
        Dirty* same = std::find_if(dirty.begin(), dirty.begin() + colours,
                                   [&call](const Dirty& d) { return d.colour == call.colour; });
        if (same != dirty.begin() + colours) {
            same->rect |= pixel;
        } else if (colours < dirty.size()) {
            dirty[colours++] = {call.colour, pixel};
        } else {
            update(contentsRect());
            return;
        }
    }
    for (std::size_t i = 0; i < colours; ++i) {
        update(dirty[i].rect & contentsRect());
    }
}

QRect PictureBox::PixelRect(float x, float y) const {
    const double zoom = Zoom::Instance().Factor();
    const auto span = [zoom](float twips) {
        const int pixel = TwipsToPixelIndex(twips);
        const int begin = static_cast<int>(std::floor(pixel * zoom)) - 1;
        const int end = static_cast<int>(std::ceil((pixel + 1) * zoom)) + 1;
        return Span{begin, end};
    };
    const Span xs = span(x);
    const Span ys = span(y);
    return QRect(xs.begin, ys.begin, xs.end - xs.begin, ys.end - ys.begin)
        .translated(contentsRect().topLeft());
}

QRect PictureBox::MarkerRect(const Marker& marker) const {
    const double zoom = Zoom::Instance().Factor();
    const double ratio = devicePixelRatioF();
    const double radius = kMarkerRadius * zoom;
    const QPointF centre(DevicePixelCentre(marker.x, zoom * ratio, ratio),
                         DevicePixelCentre(marker.y, zoom * ratio, ratio));
    return QRectF(centre - QPointF(radius, radius), centre + QPointF(radius, radius))
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1)
        .translated(contentsRect().topLeft());
}

void PictureBox::SetMarkers(std::vector<Marker> shown) {
    if (shown == markers) {
        return;
    }
    for (const Marker& marker : markers) {
        update(MarkerRect(marker));
    }
    markers = std::move(shown);
    for (const Marker& marker : markers) {
        update(MarkerRect(marker));
    }
}

// The painter is on the widget; the image is up to date.
void PictureBox::PaintMarkers(QPainter& painter) const {
    if (markers.empty()) {
        return;
    }
    painter.save();
    painter.setClipRect(contentsRect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double ratio = image.devicePixelRatio();
    const double scale = imageZoom * ratio;
    const double radius = kMarkerRadius * imageZoom;
    const QPointF origin = contentsRect().topLeft();
    for (const Marker& marker : markers) {
        painter.setBrush(ToColor(marker.colour));
        painter.drawEllipse(origin + QPointF(DevicePixelCentre(marker.x, scale, ratio),
                                             DevicePixelCentre(marker.y, scale, ratio)),
                            radius, radius);
    }
    painter.restore();
}

const QImage& PictureBox::Drawing() {
    EnsureDrawing();
    return image;
}

// While a first part is shown, the image is brought up to every call, kept (the image is shared,
// so the next change to it copies it first), and the first part is shown again.
QImage PictureBox::WholeDrawing() {
    const std::size_t limit = shownLimit;
    if (ShownCount() == calls.size()) {
        return Drawing();
    }
    ShowAllCalls();
    QImage whole = Drawing();
    ShowFirstCalls(limit);
    return whole;
}

void PictureBox::SetDescription(const QString& description) {
    SetDescription(description, description);
}

void PictureBox::SetDescription(const QString& description, const QString& spoken) {
    if (description != accessibleDescription()) {
        setAccessibleDescription(description); // sends QAccessible::DescriptionChanged
        Announce(spoken);
    }
}

void PictureBox::Announce(const QString& text) {
    toolkit::Announce(*this, text);
}

QPointF PictureBox::TwipsAt(QPointF position) const {
    const QPointF inDrawing = position - QPointF(contentsRect().topLeft());
    const double zoom = Zoom::Instance().Factor();
    return {(std::floor(inDrawing.x()) + 0.5) * kTwipsPerPixel / zoom,
            (std::floor(inDrawing.y()) + 0.5) * kTwipsPerPixel / zoom};
}

bool PictureBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTipSource) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Ignored when there is no text, as by any widget without a tooltip.
        event->setAccepted(ShowToolTip(help->pos(), help->globalPos()));
        return true;
    }
    return QFrame::event(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (toolTipShown && QToolTip::isVisible()) {
        ShowToolTip(event->position(), event->globalPosition().toPoint());
    }
    QFrame::mouseMoveEvent(event);
}

void PictureBox::leaveEvent(QEvent* event) {
    HideToolTip();
    QFrame::leaveEvent(event);
}

bool PictureBox::ShowToolTip(QPointF position, QPoint globalPosition) {
    const QPoint pixel(static_cast<int>(std::floor(position.x())),
                       static_cast<int>(std::floor(position.y())));
    QString text;
    if (contentsRect().contains(pixel)) {
        const QPointF twips = TwipsAt(position);
        text = toolTipSource(twips.x(), twips.y());
    }
    if (text.isEmpty()) {
        HideToolTip();
        return false;
    }
    ZoomToolTipFont(Zoom::Instance().Factor());
    QToolTip::showText(globalPosition, text, this);
    toolTipShown = true;
    return true;
}

void PictureBox::HideToolTip() {
    if (toolTipShown) {
        QToolTip::hideText();
        toolTipShown = false;
    }
}

void PictureBox::paintEvent(QPaintEvent* event) {
    EnsureDrawing();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image);
    PaintMarkers(painter);
    // Drawing asks to repaint the contents only; the border is painted when it is exposed, and
    // a change of focus repaints the whole widget.
    if (contentsRect().contains(event->rect())) {
        return;
    }
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    if ((frame.state & QStyle::State_HasFocus) &&
        (frame.state & QStyle::State_KeyboardFocusChange)) {
        // The style draws a plain border in the widget's foreground colour.
        frame.palette.setColor(foregroundRole(), frame.palette.color(QPalette::Highlight));
    }
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
}

void PictureBox::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        image = QImage();
        update();
    }
}

void PictureBox::ZoomChanged(double zoom) {
    setLineWidth(BorderWidth(zoom));
    update(); // the image is rendered again at the new zoom when it is painted
}

// Brings the image up to date: made anew (and every call rendered again) when the drawing area,
// the zoom or the pixel ratio has changed, since Qt raises no event for a change of pixel ratio;
// otherwise only the calls made since the last rendering are added.
void PictureBox::EnsureDrawing() {
    const qreal ratio = devicePixelRatioF();
    const double zoom = Zoom::Instance().Factor();
    const QSize logical = contentsRect().size();
    if (image.isNull() || image.devicePixelRatio() != ratio || imageZoom != zoom ||
        image.deviceIndependentSize().toSize() != logical) {
        const QSize device(static_cast<int>(std::ceil(logical.width() * ratio)),
                           static_cast<int>(std::ceil(logical.height() * ratio)));
        image = QImage(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(palette().color(backgroundRole()));
        imageZoom = zoom;
        rendered = 0;
    }
    RenderPending();
}

void PictureBox::RenderPending() {
    const std::size_t shown = ShownCount();
    if (rendered >= shown) {
        return;
    }
    // Points and lines along a row or a column are written straight into the pixels; slanted
    // lines and text go through one painter. The loop keeps everything it reads in locals: its
    // stores into the pixels could alias members.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width();
    const int height = image.height();
    const double zoom = imageZoom;
    const double scale = zoom * image.devicePixelRatio();
    const auto widthTwips = static_cast<float>(width * kTwipsPerPixel);
    const auto heightTwips = static_cast<float>(height * kTwipsPerPixel);
    const auto fill = [bits, stride, width, height](Span xs, Span ys, QRgb rgb) {
        const int left = std::max(xs.begin, 0);
        const int right = std::min(xs.end, width);
        const int top = std::max(ys.begin, 0);
        const int bottom = std::min(ys.end, height);
        for (int y = top; y < bottom; ++y) { // nothing when clipped
            QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(line + std::min(left, right), line + right, rgb);
        }
    };
    std::optional<QPainter> painter; // with the widget's font, unshaped
    int ascent = 0;                  // of that font
    const auto paint = [this, &painter, &ascent]() -> QPainter& {
        if (!painter) {
            painter.emplace(&image);
            painter->setFont(UnshapedFont(font()));
            ascent = painter->fontMetrics().ascent();
        }
        return *painter;
    };
    const Call* const end = calls.data() + shown;
    for (const Call* call = calls.data() + rendered; call != end; ++call) {
        const QRgb rgb = qRgb(call->colour.red, call->colour.green, call->colour.blue);
        if (call->kind == Kind::Point) {
            if (scale == 1.0) {
                // One device pixel. Inside the image exactly when 0 <= twips < 15 * size, and
                // there the pixel is the truncated quotient; the test also drops NaN.
                if (call->x1 >= 0 && call->x1 < widthTwips && call->y1 >= 0 &&
                    call->y1 < heightTwips) {
                    const auto x = static_cast<unsigned>(call->x1) / 15u;
                    const auto y = static_cast<unsigned>(call->y1) / 15u;
                    reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
                }
                continue;
            }
            fill(DeviceSpan(TwipsToPixelIndex(call->x1), scale),
                 DeviceSpan(TwipsToPixelIndex(call->y1), scale), rgb);
        } else if (call->kind == Kind::Line) {
            const int x1 = TwipsToPixelIndex(call->x1);
            const int y1 = TwipsToPixelIndex(call->y1);
            const int x2 = TwipsToPixelIndex(call->x2);
            const int y2 = TwipsToPixelIndex(call->y2);
            if (x1 == x2 || y1 == y2) {
                fill(DeviceSpan(x1, x2, scale), DeviceSpan(y1, y2, scale), rgb);
            } else {
                RenderSlantedLine(paint(), *call, zoom);
            }
        } else {
            QPainter& onImage = paint(); // sets the ascent the first time
            RenderText(onImage, *call, scale, ascent);
        }
    }
    rendered = shown;
}

void PictureBox::RenderSlantedLine(QPainter& painter, const Call& call, double zoom) {
    painter.setWorldTransform(QTransform::fromScale(zoom, zoom));
    painter.setPen(QPen(ToColor(call.colour), 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(PixelCentre(call.x1), PixelCentre(call.y1)),
                     QPointF(PixelCentre(call.x2), PixelCentre(call.y2)));
}

void PictureBox::RenderText(QPainter& painter, const Call& call, double scale, int ascent) {
    painter.setWorldTransform(QTransform());
    painter.setPen(palette().color(foregroundRole()));
    // Drawn from its baseline, one ascent below the top-left corner: no layout is needed.
    const qreal ratio = image.devicePixelRatio();
    const QPointF baseline(DeviceSpan(TwipsToPixelIndex(call.x1), scale).begin / ratio,
                           DeviceSpan(TwipsToPixelIndex(call.y1), scale).begin / ratio + ascent);
    painter.drawText(baseline, texts[static_cast<std::size_t>(call.text)]);
}

// A right click opens the menu where it is made; the keyboard opens it at the drawing's corner.
void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenu(event->reason() == QContextMenuEvent::Mouse
                        ? event->globalPos()
                        : mapToGlobal(contentsRect().topLeft()));
    event->accept();
}

// Qt turns neither the Menu key nor Shift+F10 into a context menu event on every platform.
// Where it does turn the Menu key into one, the menu is open by the time the key arrives.
void PictureBox::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier) ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menuKey) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (!menu || !menu->isVisible()) {
        ShowContextMenu(mapToGlobal(contentsRect().topLeft()));
    }
    event->accept();
}

void PictureBox::ShowContextMenu(const QPoint& globalPosition) {
    if (actions().isEmpty()) {
        return;
    }
    if (!menu) {
        menu = new QMenu(this);
    }
    // A menu is a window of its own, which takes no font from the form: its usual one, zoomed.
    menu->setFont(ZoomedFont(QApplication::font(menu), Zoom::Instance().Factor()));
    menu->clear(); // removes the actions from the menu only: they belong to others
    menu->addActions(actions());
    menu->popup(globalPosition);
}

} // namespace quiravel::toolkit
