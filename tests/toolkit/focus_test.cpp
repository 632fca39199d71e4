// Keyboard focus on the scroll bar and the picture box, at the screen's device pixel ratio (the
// hidpi run repeats these at ratio 2).

#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace quiravel::toolkit {
namespace {

// A window holding a text box, then a scroll bar and a picture box of the main form's sizes, in
// that focus order. The focus starts on the text box; Tab moves it as a person would.
class FocusTest : public testing::Test {
protected:
    FocusTest() {
        window.resize(520, 400);
        start.setGeometry(0, 0, 80, 19);
        bar.setGeometry(100, 0, 97, 17);
        box.setGeometry(100, 40, 400, 333);
        // Lines along every edge of the drawing area (398 x 331 pixels) and a point in it: an
        // indication that strayed inside the border would cover some of them.
        box.Line(0, 0, 5955, 0, kBlack);
        box.Line(0, 0, 0, 4950, kBlack);
        box.Line(5955, 0, 5955, 4950, kBlack);
        box.Line(0, 4950, 5955, 4950, kBlack);
        box.Point(3000, 2400, Rgb{0, 0, 225});
        test::ShowActive(window);
        start.setFocus();
    }

    static QImage Shown(QWidget& widget) { return widget.grab().toImage(); }

    // Tab pressed on the widget that has the focus.
    static void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // The device pixels of the box's drawing area in a grab of the box.
    QImage DrawingArea(const QImage& shown) const {
        const qreal ratio = shown.devicePixelRatio();
        const QRect area = box.contentsRect();
        return shown.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
    }

    QWidget window;
    QLineEdit start{&window};
    HScrollBar bar{-100, 100, 5, 10, &window};
    PictureBox box{&window};
};

TEST_F(FocusTest, ScrollBarFocusedByTheKeyboardShowsItAndLooksAsBeforeWhenLeft) {
    const QImage unfocused = Shown(bar);
    Tab();
    ASSERT_TRUE(bar.hasFocus());
    EXPECT_NE(Shown(bar), unfocused);
    Tab();
    ASSERT_FALSE(bar.hasFocus());
    EXPECT_EQ(Shown(bar), unfocused);
}

TEST_F(FocusTest, PictureBoxFocusedByTheKeyboardDrawsItsBorderHighlighted) {
    const QImage unfocused = Shown(box);
    const QImage drawing = box.Drawing().copy();
    Tab();
    Tab();
    ASSERT_TRUE(box.hasFocus());
    const QImage focused = Shown(box);
    EXPECT_NE(focused, unfocused);
    EXPECT_EQ(DrawingArea(focused), DrawingArea(unfocused));
    EXPECT_EQ(box.Drawing(), drawing);
    // Every device pixel outside the drawing area, and only those, is the border's.
    const QColor highlight = box.palette().color(QPalette::Highlight);
    const qreal ratio = focused.devicePixelRatio();
    const QRect area(box.contentsRect().topLeft() * ratio, box.contentsRect().size() * ratio);
    int border = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (!area.contains(x, y)) {
                ++border;
                ASSERT_EQ(focused.pixelColor(x, y), highlight) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(border, focused.width() * focused.height() - area.width() * area.height());
    EXPECT_GT(border, 0);
    Tab();
    ASSERT_FALSE(box.hasFocus());
    EXPECT_EQ(Shown(box), unfocused);
}

// As Qt's styles do for buttons and focus rectangles: the focus shows once the keyboard has moved
// it in the window, not when it was only given by the program or a click.
TEST_F(FocusTest, FocusGivenWithoutTheKeyboardShowsNothing) {
    const QImage barUnfocused = Shown(bar);
    const QImage boxUnfocused = Shown(box);
    bar.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(bar.hasFocus());
    EXPECT_EQ(Shown(bar), barUnfocused);
    box.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box.hasFocus());
    EXPECT_EQ(Shown(box), boxUnfocused);
}

} // namespace
} // namespace quiravel::toolkit
