#pragma once

#include <QScrollBar>

namespace quiravel::toolkit {

// A horizontal scroll bar that behaves as it looks: Right and Page Down raise the value, Left and
// Page Up lower it, Home and End go to the ends. It takes the focus by Tab and by click, and a
// dragged thumb changes the value (raising valueChanged) once, on release.
//
// When it has the focus it draws the style's focus rectangle over the whole bar, as the style
// draws it for a focused slider; the style decides when that shows (Qt's own styles show it once
// the keyboard has moved the focus in the window, as for buttons).
//
// At every zoom of its form it looks and answers the mouse as at 100 %, magnified: its style is
// toolkit::ScrollBarStyle.
class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    HScrollBar(int min, int max, int smallChange, int largeChange, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quiravel::toolkit
