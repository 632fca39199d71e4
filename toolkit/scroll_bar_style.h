#pragma once

#include <QProxyStyle>

class QStyleOptionSlider;

namespace quiravel::toolkit {

// The application's style for scroll bars, at the program's zoom (toolkit::Zoom): a bar looks as
// the style draws it at its size at 100 %, magnified by the zoom, and its arrows, track and thumb
// take clicks and drags where they are drawn. At 100 % it is the application's style unchanged.
//
// The bar is drawn at its 100 % layout under a painter scaled exactly onto its rectangle, as Qt
// draws it on a screen of a higher pixel ratio: lines, fills and gradients at the zoomed size.
// Except, in the Fusion style, the middle of each arrow button: Fusion draws an arrow's glyph from
// a pixmap made at the application's pixel ratio, which the scaled painter would enlarge. There
// the buttons are drawn at their zoomed layout at the device's resolution, with a font dpi of the
// zoom's multiple, by which Qt's styles size their glyphs.
//
// The layout (subControlRect, and with it the hit tests and QScrollBar's mapping of a position to
// a value) is the 100 % layout times the zoom, as drawn, and so are PM_ScrollBarExtent and
// PM_ScrollBarSliderMin. A focus frame drawn for a bar is magnified as well.
//
// Its base style is an ApplicationStyle of its own: a bar at 100 % is drawn as the application's
// style draws it, on the calling thread.
class ScrollBarStyle : public QProxyStyle {
public:
    ScrollBarStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    // While true, the base style works on a bar's 100 % layout, and every question it asks back
    // gets the base style's own answer.
    mutable bool atHundred = false;
    // While the arrow buttons of a bar are drawn at its zoomed layout: that bar, whose layout
    // answers the base style's questions (the option it is drawn with carries another dpi).
    mutable const QStyleOptionSlider* buttonsOf = nullptr;
};

// The one ScrollBarStyle of the application, made on first use and destroyed with the
// application. Needs a QApplication.
QStyle* SharedScrollBarStyle();

} // namespace quiravel::toolkit
