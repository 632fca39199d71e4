/*
 * Drives a horizontal scroll bar through simulated keys, mouse clicks and slider calls, then
 * checks the value it ends on and how often it signals a change. A fixture builds a fresh, shown
 * bar at value 0 for each test, and a parameterised fixture on top of it runs one key per case.
 * The focus test builds its own window instead, because it needs a second widget to move focus
 * from.
 */
#include "toolkit/scroll_bar.h"

#include "scroll_bar_parts.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <ostream>

namespace quiravel::toolkit {
namespace {

// A bar like the position bars of the main form: -100..100, arrow step 5, page step 10.
class HScrollBarTest : public testing::Test {
protected:
    HScrollBarTest()
        : bar(-100, 100, 5, 10) {
        // The part rectangles that Centre returns depend on this size, so the bar gets it before
        // any test asks where to click.
        bar.resize(97, 17);
        bar.show();
    }

    // Centre of a part of the bar (an arrow, the track beside the thumb), as the style lays it out.
    QPoint Centre(QStyle::SubControl part) { return test::ScrollBarPart(bar, part).center(); }

    HScrollBar bar;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    int expected; // from 20
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << c.name;
}

class HScrollBarKeyTest : public HScrollBarTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(HScrollBarKeyTest, MovesTheWayItLooksAndRaisesOneChange) {
    bar.setValue(20);
    // Created after setValue(20), so that the move to the starting value is not counted.
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    QTest::keyClick(&bar, GetParam().key);
    EXPECT_EQ(bar.value(), GetParam().expected);
    // An assertion that stops the test, since at(0) below needs a recorded signal.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), GetParam().expected);
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, HScrollBarKeyTest,
    testing::Values(KeyCase{"right", Qt::Key_Right, 25}, KeyCase{"left", Qt::Key_Left, 15},
                    KeyCase{"down", Qt::Key_Down, 25}, KeyCase{"up", Qt::Key_Up, 15},
                    KeyCase{"page_down", Qt::Key_PageDown, 30},
                    KeyCase{"page_up", Qt::Key_PageUp, 10}, KeyCase{"home", Qt::Key_Home, -100},
                    KeyCase{"end", Qt::Key_End, 100}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Steps that would overshoot are cut to the range: 98 + 5 gives 100, not 103, and -97 - 10 gives
// -100.
TEST_F(HScrollBarTest, StopsAtItsEnds) {
    bar.setValue(98);
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.value(), 100);
    QTest::keyClick(&bar, Qt::Key_PageDown);
    EXPECT_EQ(bar.value(), 100);
    bar.setValue(-97);
    QTest::keyClick(&bar, Qt::Key_PageUp);
    EXPECT_EQ(bar.value(), -100);
}

// Mirrored, the maximum lies on the left, so Left adds the step (0 to 5) and Right takes it off
// again.
TEST_F(HScrollBarTest, RightToLeftArrowsFollowTheMirroredLook) {
    bar.setLayoutDirection(Qt::RightToLeft);
    QTest::keyClick(&bar, Qt::Key_Left);
    EXPECT_EQ(bar.value(), 5);
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.value(), 0);
}

// The value runs 0, 5, 0, 10, 0, one change per click. Centre is asked anew for each click because
// the track parts shift with the thumb.
TEST_F(HScrollBarTest, ArrowClicksMoveBySmallChangeAndTrackClicksByLargeChange) {
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(bar.value(), 5);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(bar.value(), 0);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(QStyle::SC_ScrollBarAddPage));
    EXPECT_EQ(bar.value(), 10);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(QStyle::SC_ScrollBarSubPage));
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(HScrollBarTest, DraggedThumbChangesTheValueOnceOnRelease) {
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    bar.setSliderDown(true);
    bar.setSliderPosition(30);
    // Passing 30 and 60 moves only the slider position; letting go commits the last one, so 30 is
    // never signalled as a value.
    bar.setSliderPosition(60);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(bar.value(), 0);
    bar.setSliderDown(false);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(bar.value(), 60);
}

// In a window beside a text box: Tab from the box moves the focus to the bar, and a click on the
// bar takes it there from the box.
TEST(HScrollBarFocus, ComesByTabAndByClick) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    box->setGeometry(0, 0, 97, 20);
    // Created after the box, which puts it next in the window's tab order. The window owns both.
    auto* bar = new HScrollBar(-100, 100, 5, 10, &window);
    bar->setGeometry(0, 30, 97, 17);
    window.resize(120, 60);
    window.show();
    window.activateWindow();
    // A widget has keyboard focus only while its window is active, so the checks below depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(bar->hasFocus());

    // Focus goes back to the box first; otherwise the bar would still hold it from the Tab and the
    // click would prove nothing.
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
    EXPECT_TRUE(bar->hasFocus());
}

} // namespace
} // namespace quiravel::toolkit
