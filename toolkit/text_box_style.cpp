#include "toolkit/text_box_style.h"

#include "toolkit/device_pixels.h"
#include "toolkit/shared_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>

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

} // namespace

TextBoxStyle::TextBoxStyle()
    : panels(kPanelsKept, [](const QPixmap&) -> qsizetype { return 1; }) {}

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
    const PanelKey key{size,
                       ratio,
                       static_cast<int>(option->state & kPanelStates),
                       frame->lineWidth,
                       option->palette.cacheKey(),
                       static_cast<int>(option->direction)};
    const QPixmap* found = panels.Find(key);
    if (!found) {
        QPixmap panel(size * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTo(0, 0);
        QPainter onPanel(&panel);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
        onPanel.end();
        found = &panels.Keep(key, std::move(panel));
    }
    painter->drawPixmap(option->rect.topLeft(), *found);
}

QStyle* SharedTextBoxStyle() {
    return SharedStyle<TextBoxStyle>();
}

} // namespace quiravel::toolkit
