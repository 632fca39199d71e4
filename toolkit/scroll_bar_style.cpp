#include "toolkit/scroll_bar_style.h"

#include "toolkit/device_pixels.h"
#include "toolkit/form.h"
#include "toolkit/shared_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quiravel::toolkit {
namespace {

// A rectangle at the zoom and the same at 100 %: each side divided by the zoom and rounded, and
// the scale of each direction that takes the one exactly onto the other. The 100 % layout starts
// at (0, 0), as Qt's styles lay a scroll bar out.
class Magnification {
public:
    Magnification(const QRect& zoomed, double zoom)
        : origin(zoomed.topLeft())
        , size(AtHundred(zoomed.width(), zoom), AtHundred(zoomed.height(), zoom))
        , scaleX(static_cast<double>(zoomed.width()) / size.width())
        , scaleY(static_cast<double>(zoomed.height()) / size.height()) {}

    // The option of the same control at 100 %.
    template <typename Option> Option Unzoomed(const Option& option) const {
        Option unzoomed(option);
        unzoomed.rect = QRect(QPoint(0, 0), size);
        return unzoomed;
    }

    // A rectangle of the 100 % layout at the zoom, in the zoomed rectangle's place: each edge
    // scaled and rounded, so that neighbours stay neighbours and the whole 100 % rectangle
    // becomes the zoomed one.
    QRect Zoomed(const QRect& r) const {
        const int left = Scale(r.left(), scaleX);
        const int top = Scale(r.top(), scaleY);
        return {origin.x() + left, origin.y() + top, Scale(r.left() + r.width(), scaleX) - left,
                Scale(r.top() + r.height(), scaleY) - top};
    }

    // The painter draws the 100 % layout onto the zoomed rectangle.
    void Apply(QPainter& painter) const {
        painter.translate(origin);
        painter.scale(scaleX, scaleY);
    }

private:
    static int AtHundred(int length, double zoom) {
        return std::max(1, static_cast<int>(std::lround(length / zoom)));
    }
    static int Scale(int coordinate, double scale) {
        return static_cast<int>(std::floor(coordinate * scale + 0.5));
    }

    QPoint origin;
    QSize size;
    double scaleX, scaleY;
};

// Whether a zoom magnifies the control of `option`.
bool Magnifies(const QStyleOption& option, double zoom) {
    return zoom != 1.0 && !option.rect.isEmpty();
}

// Font metrics whose font dpi is `dpi`, the dpi by which Qt's styles scale their sizes.
QFontMetrics AtDpi(const QFont& font, int dpi) {
    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    return QFontMetrics(font, &device);
}

// Where an arrow button's glyph lies in Fusion: the button less two pixels of its edge at 100 %,
// which hold the button's frame lines. Inside is the button's fill and the glyph only. Other styles
// may draw more there (the Windows style, a frame line of one device pixel): they are magnified
// throughout, arrows included.
//
// Fusion keeps the glyphs' pixmaps in QPixmapCache by the button's size, not by dpi. A button at a
// zoom is the zoom's multiple of its width at 100 %: its size, and so its glyph, is that zoom's
// own.
constexpr int kButtonEdge = 2;

// The thumb's edge: this many pixels inside its rectangle at 100 %, in a colour two thirds of the
// way from the palette's button colour to its window text colour. That stands out from Fusion's
// track, darkest in the line along its top, by 4:1 in Qt's own palette (3:1 is the least WCAG asks
// of a control's parts), and keeps to the palette's light or dark.
constexpr int kThumbEdge = 2;
constexpr int kThumbEdgeThirds = 2;

QColor ThumbEdgeColour(const QPalette& palette) {
    const QColor from = palette.color(QPalette::Button);
    const QColor to = palette.color(QPalette::WindowText);
    const auto mix = [](int a, int b) {
        return (a * (3 - kThumbEdgeThirds) + b * kThumbEdgeThirds) / 3;
    };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

// The fewest spans of one fill that Qt hands to its thread pool: a piece of a bar stays under it.
constexpr int kPooledSpans = 96;
// Pixels around a bar's rectangle that the pieces hold.
constexpr int kMargin = 4;
// The states of a bar at rest: hovered or pressed parts are drawn each time.
constexpr QStyle::State kRestingStates = QStyle::State_Enabled | QStyle::State_HasFocus |
                                         QStyle::State_Active | QStyle::State_Horizontal |
                                         QStyle::State_KeyboardFocusChange | QStyle::State_Window;
// The looks kept take at most this many bytes; the main form's bars need about 60 000.
constexpr qsizetype kLookBytesKept = 1 << 19;

} // namespace

ScrollBarStyle::ScrollBarStyle()
    : looks(kLookBytesKept, [](const QImage& look) { return look.sizeInBytes(); })
    , partsKept(kLookBytesKept, [](const BarParts& parts) {
        return parts.groove.sizeInBytes() + parts.buttons.sizeInBytes();
    }) {}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const double zoom = ZoomFactorOf(widget);
    if (control != CC_ScrollBar || !bar || atHundred || !Magnifies(*bar, zoom)) {
        DrawOnCallingThread(control, option, painter, widget);
        return;
    }
    const Magnification magnification(bar->rect, zoom);
    const QStyleOptionSlider unzoomed = magnification.Unzoomed(*bar);
    // The bar at its 100 % layout, magnified, but for the middles of its arrow buttons.
    QRegion middles;
    {
        QScopedValueRollback<bool> rollback(atHundred, true);
        for (SubControl button : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
            const QRect middle =
                QProxyStyle::subControlRect(control, &unzoomed, button, widget)
                    .adjusted(kButtonEdge, kButtonEdge, -kButtonEdge, -kButtonEdge);
            if ((bar->subControls & button) && !middle.isEmpty() && IsFusion(*baseStyle())) {
                middles += magnification.Zoomed(middle);
            }
        }
        painter->save();
        painter->setClipRegion(QRegion(bar->rect).subtracted(middles), Qt::IntersectClip);
        magnification.Apply(*painter);
        DrawOnCallingThread(control, &unzoomed, painter, widget);
        painter->restore();
    }
    if (middles.isEmpty()) {
        return;
    }
    // The middles: the buttons at their zoomed layout, glyphs sized for the zoom's dpi.
    QStyleOptionSlider buttons(*bar);
    buttons.subControls &= SC_ScrollBarSubLine | SC_ScrollBarAddLine;
    buttons.fontMetrics = AtDpi(widget ? widget->font() : QApplication::font(),
                                static_cast<int>(std::lround(bar->fontMetrics.fontDpi() * zoom)));
    QScopedValueRollback<const QStyleOptionSlider*> rollback(buttonsOf, bar);
    painter->save();
    painter->setClipRegion(middles, Qt::IntersectClip);
    DrawOnCallingThread(control, &buttons, painter, widget);
    painter->restore();
}

void ScrollBarStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    const double zoom = ZoomFactorOf(widget);
    if (element != PE_FrameFocusRect || !focus || atHundred || !Magnifies(*focus, zoom)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Magnification magnification(focus->rect, zoom);
    const QStyleOptionFocusRect unzoomed = magnification.Unzoomed(*focus);
    QScopedValueRollback<bool> rollback(atHundred, true);
    painter->save();
    magnification.Apply(*painter);
    QProxyStyle::drawPrimitive(element, &unzoomed, painter, widget);
    painter->restore();
}

QRect ScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl part, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (buttonsOf) {
        bar = buttonsOf;
    }
    const double zoom = ZoomFactorOf(widget);
    if (control != CC_ScrollBar || !bar || atHundred || !Magnifies(*bar, zoom)) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const Magnification magnification(bar->rect, zoom);
    const QStyleOptionSlider unzoomed = magnification.Unzoomed(*bar);
    QScopedValueRollback<bool> rollback(atHundred, true);
    return magnification.Zoomed(QProxyStyle::subControlRect(control, &unzoomed, part, widget));
}

int ScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if ((metric != PM_ScrollBarExtent && metric != PM_ScrollBarSliderMin) || atHundred) {
        return base;
    }
    return static_cast<int>(std::lround(base * ZoomFactorOf(widget)));
}

void ScrollBarStyle::DrawOnCallingThread(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const qreal ratio = painter->device()->devicePixelRatio();
    // The pieces are cut where Fusion's parts of a bar meet; another style draws its bars directly.
    if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal ||
        !IsFusion(*baseStyle()) || option->rect.isEmpty() ||
        option->rect.topLeft() != QPoint(0, 0) || painter->opacity() != 1 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        !OnWholeDevicePixels(*painter, QPoint(0, 0))) {
        DrawBar(control, option, painter, widget);
        return;
    }
    // What the style draws reaches a little beyond the bar's rectangle (the thumb's outline), which
    // a widget's painter clips and a pixmap's does not: the pieces hold a margin around it.
    const QRect area = option->rect.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    // The first piece holds all but the arrow on the right, the second all but the one on the
    // left; each keeps its own half. A column more on either side holds what the groove or the
    // thumb draws over an arrow's edge.
    const QRect left = QProxyStyle::subControlRect(control, option, SC_ScrollBarSubLine, widget);
    const QRect right = QProxyStyle::subControlRect(control, option, SC_ScrollBarAddLine, widget);
    const int half = option->rect.width() / 2;
    QRect first = area;
    first.setRight(right.left());
    QRect second = area;
    second.setLeft(left.right());
    if (left.isEmpty() || right.isEmpty() || left.right() >= half || right.left() < half ||
        first.width() * ratio >= kPooledSpans || second.width() * ratio >= kPooledSpans) {
        DrawBar(control, option, painter, widget);
        return;
    }
    const bool atRest = option->activeSubControls == SC_None &&
                        (option->state & ~kRestingStates) == QStyle::State_None;
    const BarKey key{{option->rect.size(), ratio, static_cast<int>(option->state),
                      static_cast<int>(option->direction), option->palette.cacheKey()},
                     bar->minimum,
                     bar->maximum,
                     bar->sliderPosition,
                     bar->sliderValue,
                     bar->pageStep,
                     bar->upsideDown,
                     static_cast<int>(bar->subControls)};
    if (const QImage* kept = atRest ? looks.Find(key) : nullptr) {
        painter->drawImage(area.topLeft(), *kept);
        return;
    }
    if (!atRest) {
        const QImage joined = DrawInPieces(control, *bar, area, first, second, ratio, widget);
        painter->drawImage(area.topLeft(), joined);
        return;
    }
    // Fusion draws a bar's groove, then its thumb, then its arrow buttons, and the groove and the
    // buttons are the same under every thumb. So the groove is drawn in pieces once, and the
    // buttons once on a transparent image; a look is the groove with the thumb drawn over it and
    // the buttons laid over that. Laid over, the buttons have the pixels drawing them gives: where
    // they can meet the thumb they fill their rectangles first, and are opaque; elsewhere each of
    // their pixels is one line's, and a pixel laid over another blends as a line drawn over it
    // does. The thumb's lines are no longer than the first piece, so no fill of theirs reaches the
    // pool.
    const BarParts* parts = partsKept.Find(key.groove);
    if (!parts) {
        QStyleOptionSlider grooveOnly(*bar);
        grooveOnly.subControls &= SC_ScrollBarGroove;
        QStyleOptionSlider buttonsOnly(*bar);
        buttonsOnly.subControls &= SC_ScrollBarSubLine | SC_ScrollBarAddLine;
        QImage buttons(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        buttons.setDevicePixelRatio(ratio);
        buttons.fill(Qt::transparent);
        QPainter onButtons(&buttons);
        onButtons.translate(-area.topLeft());
        DrawBar(control, &buttonsOnly, &onButtons, widget);
        onButtons.end();
        parts = &partsKept.Keep(
            key.groove,
            {DrawInPieces(control, grooveOnly, area, first, second, ratio, widget), buttons});
    }
    QStyleOptionSlider thumbOnly(*bar);
    thumbOnly.subControls &= SC_ScrollBarSlider;
    QImage look = parts->groove.copy();
    QPainter onLook(&look);
    onLook.translate(-area.topLeft());
    DrawBar(control, &thumbOnly, &onLook, widget);
    onLook.drawImage(area.topLeft(), parts->buttons);
    onLook.end();
    painter->drawImage(area.topLeft(), look);
    looks.Keep(key, std::move(look));
}

void ScrollBarStyle::DrawBar(ComplexControl control, const QStyleOptionComplex* option,
                             QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider) ||
        !(bar->state & State_Enabled)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect thumb = QProxyStyle::subControlRect(control, bar, SC_ScrollBarSlider, widget);
    // The base style's parts in its order: the track, the thumb, the arrow buttons.
    constexpr SubControls kButtons = SC_ScrollBarSubLine | SC_ScrollBarAddLine;
    QStyleOptionSlider part(*bar);
    part.subControls = bar->subControls & ~(SC_ScrollBarSlider | kButtons);
    if (part.subControls != SC_None) {
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
    }
    if (!thumb.isEmpty()) {
        // The thumb's rectangle where the painter puts it, each side rounded to a pixel as the
        // zoomed layout rounds it, filled with the edge, and the base style's thumb inside the
        // edge: so the edge lies on whole pixels, each pixel of the rectangle is the edge's or the
        // thumb's, and the base style's outline, which reaches a pixel beyond the rectangle, is not
        // drawn.
        const QTransform transform = painter->transform();
        const QRectF mapped = transform.mapRect(QRectF(thumb));
        const auto pixel = [](double coordinate) {
            return static_cast<int>(std::floor(coordinate + 0.5));
        };
        const QRect placed(QPoint(pixel(mapped.left()), pixel(mapped.top())),
                           QPoint(pixel(mapped.right()) - 1, pixel(mapped.bottom()) - 1));
        // The edge's width at the zoom, to a device pixel, and no less than at 100 %.
        const qreal ratio = painter->device()->devicePixelRatio();
        const auto width = [ratio](qreal scale) {
            return std::max<qreal>(kThumbEdge, std::lround(kThumbEdge * scale * ratio) / ratio);
        };
        const qreal edgeX = width(transform.m11());
        const qreal edgeY = width(transform.m22());
        painter->save();
        painter->resetTransform();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(placed, ThumbEdgeColour(bar->palette));
        painter->setClipRect(QRectF(placed).adjusted(edgeX, edgeY, -edgeX, -edgeY),
                             Qt::IntersectClip);
        painter->setTransform(transform);
        part.subControls = SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
        painter->restore();
    }
    part.subControls = bar->subControls & kButtons;
    if (part.subControls != SC_None) {
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
    }
}

QImage ScrollBarStyle::DrawInPieces(ComplexControl control, const QStyleOptionSlider& bar,
                                    const QRect& area, const QRect& first, const QRect& second,
                                    qreal ratio, const QWidget* widget) const {
    const int half = bar.rect.width() / 2;
    QRect firstKept = area;
    firstKept.setRight(half - 1);
    QRect secondKept = area;
    secondKept.setLeft(half);
    QImage joined(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    joined.setDevicePixelRatio(ratio);
    QPainter onJoined(&joined);
    onJoined.setCompositionMode(QPainter::CompositionMode_Source);
    onJoined.translate(-area.topLeft());
    for (const auto& [drawn, kept] : {std::pair{first, firstKept}, std::pair{second, secondKept}}) {
        QImage piece(drawn.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        piece.setDevicePixelRatio(ratio);
        piece.fill(Qt::transparent);
        QPainter onPiece(&piece);
        onPiece.translate(-drawn.topLeft());
        DrawBar(control, &bar, &onPiece, widget);
        onPiece.end();
        onJoined.drawImage(
            kept.topLeft(), piece,
            QRectF(QPointF(kept.topLeft() - drawn.topLeft()) * ratio, QSizeF(kept.size()) * ratio));
    }
    onJoined.end();
    return joined;
}

QStyle* SharedScrollBarStyle() {
    return SharedStyle<ScrollBarStyle>();
}

} // namespace quiravel::toolkit
