#pragma once

#include "toolkit/look_cache.h"

#include <QPixmap>
#include <QProxyStyle>

class QStyleOptionFrame;

namespace quiravel::toolkit {

// The application's style for text boxes, with one change: the panel of a line edit (its
// background and frame, antialiased rounded rectangles that are slow to rasterize) is drawn once
// for each size, state, palette and device pixel ratio, and copied from a pixmap after that. A
// form full of text boxes of a few sizes then repaints its boxes at the cost of their text.
//
// It also keeps the text of a line edit as it is when the focus arrives from the keyboard (Tab,
// Backtab or a shortcut): Qt would select all of it, and a screen reader then says so on arrival
// and again on leaving. The cursor stays where it was.
class TextBoxStyle : public QProxyStyle {
public:
    TextBoxStyle();

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // What a panel's pixels depend on.
    struct PanelKey {
        LookKey look;
        int lineWidth;
        friend bool operator==(const PanelKey&, const PanelKey&) = default;
        friend size_t qHash(const PanelKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.look, key.lineWidth);
        }
    };
    mutable LookCache<PanelKey, QPixmap> panels;
    // The event filter of the line edits polished, which turns their keyboard focus in into focus
    // in for no reason in particular.
    QObject* keyboardFocus;

    // The panel of `frame`, of `key`, at (0, 0) of a transparent pixmap.
    QPixmap Panel(const QStyleOptionFrame& frame, const PanelKey& key, const QWidget* widget) const;
    // The same as the base style draws it, at `size`.
    QPixmap Drawn(const QStyleOptionFrame& frame, QSize size, qreal ratio,
                  const QWidget* widget) const;
};

// The one TextBoxStyle of the application, made on first use and destroyed with the
// application. Needs a QApplication.
QStyle* SharedTextBoxStyle();

} // namespace quiravel::toolkit
