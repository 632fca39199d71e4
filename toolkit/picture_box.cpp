#include "toolkit/picture_box.h"

#include "toolkit/twips.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quiravel::toolkit {

namespace {

QColor ToColor(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// Centre of the device-independent pixel that a twips coordinate falls in.
double PixelCentre(float twips) {
    return TwipsToPixelIndex(twips) + 0.5;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::StrongFocus);
    calls.reserve(2 * 4801 + 64);
}

void PictureBox::Clear() {
    calls.clear();
    texts.clear();
    currentX = 0;
    currentY = 0;
    if (!image.isNull()) {
        image.fill(palette().color(backgroundRole()));
    }
    update();
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    calls.push_back({Kind::Line, x1, y1, x2, y2, colour, -1});
    currentX = x2;
    currentY = y2;
    if (!image.isNull()) {
        RenderLine(calls.back());
        update();
    }
}

void PictureBox::MoveTo(float x, float y) {
    currentX = x;
    currentY = y;
}

void PictureBox::Point(float x, float y, Rgb colour) {
    calls.push_back({Kind::Point, x, y, x, y, colour, -1});
    currentX = x;
    currentY = y;
    if (!image.isNull()) {
        RenderPoint(calls.back());
        update();
    }
}

void PictureBox::PrintText(const std::string& text) {
    texts.push_back(QString::fromStdString(text));
    calls.push_back({Kind::Text, currentX, currentY, currentX, currentY, kBlack,
                     static_cast<int>(texts.size()) - 1});
    if (!image.isNull()) {
        RenderText(calls.back());
        update();
    }
}

const QImage& PictureBox::Drawing() {
    EnsureDrawing();
    return image;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    EnsureDrawing();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    image = QImage();
}

void PictureBox::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        image = QImage();
        update();
    }
}

// Makes the image match the drawing area and pixel ratio, drawing it again from the kept calls
// when either has changed (Qt raises no event for a change of pixel ratio).
void PictureBox::EnsureDrawing() {
    const qreal ratio = devicePixelRatioF();
    const QSize logical = contentsRect().size();
    if (!image.isNull() && image.devicePixelRatio() == ratio &&
        image.deviceIndependentSize().toSize() == logical) {
        return;
    }
    const QSize device(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio)));
    image = QImage(device.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    Replay();
}

void PictureBox::Replay() {
    image.fill(palette().color(backgroundRole()));
    for (const Call& call : calls) {
        Render(call);
    }
}

void PictureBox::Render(const Call& call) {
    switch (call.kind) {
    case Kind::Line:
        RenderLine(call);
        break;
    case Kind::Point:
        RenderPoint(call);
        break;
    case Kind::Text:
        RenderText(call);
        break;
    }
}

void PictureBox::RenderLine(const Call& call) {
    QPainter painter(&image);
    QPen pen(ToColor(call.colour), 1.0, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(PixelCentre(call.x1), PixelCentre(call.y1)),
                     QPointF(PixelCentre(call.x2), PixelCentre(call.y2)));
}

// Points are written straight into the image: a press sets thousands of them.
void PictureBox::RenderPoint(const Call& call) {
    const qreal ratio = image.devicePixelRatio();
    const int px = TwipsToPixelIndex(call.x1);
    const int py = TwipsToPixelIndex(call.y1);
    const int left = std::max(0, static_cast<int>(std::floor(px * ratio)));
    const int right = std::min(image.width(), static_cast<int>(std::floor((px + 1) * ratio)));
    const int top = std::max(0, static_cast<int>(std::floor(py * ratio)));
    const int bottom = std::min(image.height(), static_cast<int>(std::floor((py + 1) * ratio)));
    if (left >= right || top >= bottom) {
        return; // clipped
    }
    const QRgb rgb = qRgb(call.colour.red, call.colour.green, call.colour.blue);
    for (int y = top; y < bottom; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + left, line + right, rgb);
    }
}

void PictureBox::RenderText(const Call& call) {
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QPointF topLeft(TwipsToPixelIndex(call.x1), TwipsToPixelIndex(call.y1));
    painter.drawText(QRectF(topLeft, QSizeF(image.deviceIndependentSize())),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     texts[static_cast<std::size_t>(call.text)]);
}

} // namespace quiravel::toolkit
