#pragma once

#include <QScrollBar>

namespace quiravel::toolkit {

// A horizontal scroll bar that behaves as it looks: Right and Page Down raise the value, Left and
// Page Up lower it, Home and End go to the ends. It takes the focus by Tab and by click, and a
// dragged thumb changes the value (raising valueChanged) once, on release.
class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    HScrollBar(int min, int max, int smallChange, int largeChange, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quiravel::toolkit
