#include "toolkit/text_box_style.h"

#include "toolkit/device_pixels.h"
#include "toolkit/shared_style.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace quiravel::toolkit {
namespace {

// What the panel's look depends on, besides its size: the states that change a line edit's
// frame, and the palette.
constexpr QStyle::State kPanelStates = QStyle::State_Enabled | QStyle::State_HasFocus |
                                       QStyle::State_ReadOnly | QStyle::State_MouseOver |
                                       QStyle::State_Sunken;

// Larger panels are drawn directly, and at most this many are kept: a form has a few sizes of text
// box, so more are kept only in odd uses.
constexpr int kLargestCachedSide = 1024;
constexpr qsizetype kPanelsKept = 64;

// The width of the panel that wider ones are made from, and how much of each of its ends they
// take as it is: more than Fusion's rounded corners, its outline and the ends of its inner shadow
// reach into, at any zoom of the corners.
constexpr int kReferenceWidth = 32;
constexpr int kPanelEnd = 12;

// Gives a line edit the focus that arrives from the keyboard as focus for another reason, the one
// for which QLineEdit::focusInEvent neither selects the text nor moves the cursor.
class KeyboardFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !qobject_cast<QLineEdit*>(watched)) {
            return false;
        }
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason: {
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(watched, &plain);
            return true;
        }
        default:
            return false;
        }
    }
};

} // namespace

TextBoxStyle::TextBoxStyle()
    : panels(kPanelsKept, [](const QPixmap&) -> qsizetype { return 1; })
    , keyboardFocus(new KeyboardFocusFilter(this)) {}

void TextBoxStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QLineEdit*>(widget)) {
        widget->installEventFilter(keyboardFocus);
    }
}

void TextBoxStyle::unpolish(QWidget* widget) {
    widget->removeEventFilter(keyboardFocus);
    QProxyStyle::unpolish(widget);
}

void TextBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QSize size = option->rect.size();
    if (element != PE_PanelLineEdit || !frame || size.isEmpty() ||
        size.width() > kLargestCachedSide || size.height() > kLargestCachedSide ||
        !OnWholeDevicePixels(*painter, option->rect.topLeft())) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const PanelKey key{{size, ratio, static_cast<int>(option->state & kPanelStates),
                        static_cast<int>(option->direction), option->palette.cacheKey()},
                       frame->lineWidth};
    const QPixmap* found = panels.Find(key);
    if (!found) {
        QPixmap panel = Panel(*frame, key, widget);
        found = &panels.Keep(key, std::move(panel));
    }
    painter->drawPixmap(option->rect.topLeft(), *found);
}

QPixmap TextBoxStyle::Panel(const QStyleOptionFrame& frame, const PanelKey& key,
                            const QWidget* widget) const {
    const QSize size = frame.rect.size();
    const qreal ratio = key.look.ratio;
    // Fusion's panel is the same down every column between its rounded ends, whatever its width:
    // a wide panel is the one of the reference width with its middle column repeated. Its edges
    // fall on whole device pixels at a whole pixel ratio only.
    if (size.width() <= kReferenceWidth || !IsFusion(*baseStyle()) ||
        frame.palette.brush(QPalette::Base).style() != Qt::SolidPattern) {
        return Drawn(frame, size, ratio, widget);
    }
    // The reference panel is kept as the panel of its size.
    PanelKey referenceKey = key;
    referenceKey.look.size.setWidth(kReferenceWidth);
    const QPixmap* kept = panels.Find(referenceKey);
    const QImage reference =
        (kept ? *kept
              : panels.Keep(referenceKey,
                            Drawn(frame, QSize(kReferenceWidth, size.height()), ratio, widget)))
            .toImage();
    if (reference.depth() != 32) {
        return Drawn(frame, size, ratio, widget);
    }
    QImage panel(size * ratio, reference.format());
    panel.setDevicePixelRatio(ratio);
    const int end = static_cast<int>(kPanelEnd * ratio);
    const int width = panel.width();
    const int shift = width - reference.width();
    for (int y = 0; y < panel.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(panel.scanLine(y));
        std::copy(from, from + end, to);
        std::fill(to + end, to + width - (reference.width() - end), from[end]);
        std::copy(from + end, from + reference.width(), to + end + shift);
    }
    return QPixmap::fromImage(std::move(panel));
}

QPixmap TextBoxStyle::Drawn(const QStyleOptionFrame& frame, QSize size, qreal ratio,
                            const QWidget* widget) const {
    QPixmap panel(size * ratio);
    panel.setDevicePixelRatio(ratio);
    panel.fill(Qt::transparent);
    QStyleOptionFrame atOrigin(frame);
    atOrigin.rect = QRect(QPoint(0, 0), size);
    QPainter onPanel(&panel);
    QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &onPanel, widget);
    onPanel.end();
    return panel;
}

QStyle* SharedTextBoxStyle() {
    return SharedStyle<TextBoxStyle>();
}

} // namespace quiravel::toolkit
