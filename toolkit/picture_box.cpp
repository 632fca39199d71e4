#include "toolkit/picture_box.h"

#include "model/sweep.h"
#include "toolkit/form.h"
#include "toolkit/twips.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quiravel::toolkit {

namespace {

QColor ToColor(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// Centre of the device-independent pixel that a twips coordinate falls in.
double PixelCentre(float twips) {
    return TwipsToPixelIndex(twips) + 0.5;
}

// The device pixels [begin, end) that cover device-independent pixel `index`. (At ratio 1 the
// points take a faster path of their own.)
struct Span {
    int begin;
    int end;
};

Span DeviceSpan(int index, qreal ratio) {
    return {static_cast<int>(std::floor(index * ratio)),
            static_cast<int>(std::floor((index + 1) * ratio))};
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    // The border and the image cover the whole widget: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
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

const QImage& PictureBox::Drawing() {
    EnsureDrawing();
    return image;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    EnsureDrawing();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image);
    // Drawing asks to repaint the contents only; the border is painted when it is exposed.
    if (!contentsRect().contains(event->rect())) {
        drawFrame(&painter);
    }
}

void PictureBox::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        image = QImage();
        update();
    }
}

// Brings the image up to date: made anew (and every call rendered again) when the drawing area or
// the pixel ratio has changed, since Qt raises no event for a change of pixel ratio; otherwise
// only the calls made since the last rendering are added.
void PictureBox::EnsureDrawing() {
    const qreal ratio = devicePixelRatioF();
    const QSize logical = contentsRect().size();
    if (image.isNull() || image.devicePixelRatio() != ratio ||
        image.deviceIndependentSize().toSize() != logical) {
        const QSize device(static_cast<int>(std::ceil(logical.width() * ratio)),
                           static_cast<int>(std::ceil(logical.height() * ratio)));
        image = QImage(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(palette().color(backgroundRole()));
        rendered = 0;
    }
    RenderPending();
}

void PictureBox::RenderPending() {
    if (rendered == calls.size()) {
        return;
    }
    // Points are written straight into the pixels; lines and text go through one painter. The
    // loop keeps everything it reads in locals: its stores into the pixels could alias members.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width();
    const int height = image.height();
    const qreal ratio = image.devicePixelRatio();
    const auto widthTwips = static_cast<float>(width * kTwipsPerPixel);
    const auto heightTwips = static_cast<float>(height * kTwipsPerPixel);
    std::optional<QPainter> painter; // with the widget's font, unshaped
    int ascent = 0;                  // of that font
    const Call* const end = calls.data() + calls.size();
    for (const Call* call = calls.data() + rendered; call != end; ++call) {
        if (call->kind != Kind::Point) {
            if (!painter) {
                painter.emplace(&image);
                painter->setFont(UnshapedFont(font()));
                ascent = painter->fontMetrics().ascent();
            }
            if (call->kind == Kind::Line) {
                RenderLine(*painter, *call);
            } else {
                RenderText(*painter, *call, ascent);
            }
            continue;
        }
        const QRgb rgb = qRgb(call->colour.red, call->colour.green, call->colour.blue);
        if (ratio == 1.0) {
            // One device pixel. Inside the image exactly when 0 <= twips < 15 * size, and there
            // the pixel is the truncated quotient; the test also drops NaN.
            if (call->x1 >= 0 && call->x1 < widthTwips && call->y1 >= 0 && call->y1 < heightTwips) {
                const auto x = static_cast<unsigned>(call->x1) / 15u;
                const auto y = static_cast<unsigned>(call->y1) / 15u;
                reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
            }
            continue;
        }
        const Span xs = DeviceSpan(TwipsToPixelIndex(call->x1), ratio);
        const Span ys = DeviceSpan(TwipsToPixelIndex(call->y1), ratio);
        const int left = std::max(xs.begin, 0);
        const int right = std::min(xs.end, width);
        const int top = std::max(ys.begin, 0);
        const int bottom = std::min(ys.end, height);
        if (left >= right || top >= bottom) {
            continue; // clipped
        }
        for (int y = top; y < bottom; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(line + left, line + right, rgb);
        }
    }
    rendered = calls.size();
}

void PictureBox::RenderLine(QPainter& painter, const Call& call) {
    painter.setPen(QPen(ToColor(call.colour), 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(PixelCentre(call.x1), PixelCentre(call.y1)),
                     QPointF(PixelCentre(call.x2), PixelCentre(call.y2)));
}

void PictureBox::RenderText(QPainter& painter, const Call& call, int ascent) {
    painter.setPen(palette().color(foregroundRole()));
    // Drawn from its baseline, one ascent below the top-left corner: no layout is needed.
    const QPointF baseline(TwipsToPixelIndex(call.x1), TwipsToPixelIndex(call.y1) + ascent);
    painter.drawText(baseline, texts[static_cast<std::size_t>(call.text)]);
}

} // namespace quiravel::toolkit
