#pragma once

#include "toolkit/look_cache.h"

#include <QImage>
#include <QProxyStyle>

class QStyleOptionSlider;

namespace quiravel::toolkit {

// The application's style for scroll bars, at the zoom of each bar's form (toolkit::ZoomFactorOf,
// the program's zoom for a bar in no form): a bar looks as the style draws it at its size at 100 %,
// magnified by the zoom, and its arrows, track and thumb take clicks and drags where they are
// drawn. At 100 % it is the application's style unchanged, but for an enabled bar's thumb, edged to
// stand out from the track (DrawBar).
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
// A bar at 100 % has the pixels the base style gives it, but for that thumb, drawn on the calling
// thread (see DrawOnCallingThread).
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
    // Draws as the base style does, but for an enabled bar's thumb: within the thumb's rectangle, a
    // dark edge (light in a dark palette) kThumbEdge pixels wide at 100 % around the base style's
    // thumb, which stands out from the track by 3:1 or more. A disabled bar is the base style's.
    void DrawBar(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                 const QWidget* widget) const;
    // Draws as DrawBar does, but when the base style is Fusion (Qt's own, which Qt picks
    // without a desktop theme) keeps a horizontal bar on the calling thread. Qt 6.4 hands a fill of
    // 96 or more spans (runs of pixels) to its thread pool and waits for it; Fusion strokes a bar's
    // groove with gradient lines as long as the bar, so every bar of 96 pixels or more went through
    // the pool, and the waits (about a tenth of a millisecond a bar on a busy machine) cost the
    // main form's first frame more than drawing its eleven bars. Here a bar narrow enough is drawn
    // twice, into two pieces narrower than that, each holding every part of the bar that reaches
    // the pixels kept from it (Qt rasterizes a shape cut by the edge of what it draws on a little
    // differently, so no kept pixel may come from a cut shape), and the pieces are joined. A bar at
    // rest (no part of it hovered or pressed) is drawn so once for each look, and copied after
    // that; of a bar at rest only the groove is drawn in pieces, once for all the bars it lies
    // under (see the end of DrawOnCallingThread).
    void DrawOnCallingThread(ComplexControl control, const QStyleOptionComplex* option,
                             QPainter* painter, const QWidget* widget) const;
    // The bar drawn twice, into `first` and `second` of its `area`, each piece keeping its half,
    // and the halves joined into an image of the area.
    QImage DrawInPieces(ComplexControl control, const QStyleOptionSlider& bar, const QRect& area,
                        const QRect& first, const QRect& second, qreal ratio,
                        const QWidget* widget) const;

    // What the look of a bar at rest depends on: the look of its groove, which does not depend on
    // the thumb, and the thumb.
    struct BarKey {
        LookKey groove;
        int minimum;
        int maximum;
        int position;
        int value;
        int pageStep;
        bool upsideDown;
        int subControls;
        friend bool operator==(const BarKey&, const BarKey&) = default;
        friend size_t qHash(const BarKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.groove, key.minimum, key.maximum, key.position, key.value,
                              key.pageStep, key.upsideDown, key.subControls);
        }
    };
    mutable LookCache<BarKey, QImage> looks;
    // The parts of a bar at rest that do not depend on its thumb, each on an image of the bar's
    // area: the groove, and the arrow buttons on a transparent one.
    struct BarParts {
        QImage groove;
        QImage buttons;
    };
    mutable LookCache<LookKey, BarParts> partsKept;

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
