// The zoom's actions and keys on a form of the toolkit, on the offscreen screen of 800 x 800,
// where a window has a frame of 2 pixels all round.

#include "ui/forms/zoom_actions.h"

#include "toolkit/form.h"
#include "toolkit/zoom.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace quiravel::ui {
namespace {

using toolkit::Form;
using toolkit::Zoom;

// A form of 3000 x 3000 twips with the zoom's actions: 600 x 600 pixels at 300 %, 604 with its
// frame, which fits. Each test starts at 100 % and leaves the zoom there.
class ZoomActionsTest : public testing::Test {
protected:
    ZoomActionsTest() { EXPECT_EQ(zoom.Percent(), 100); }
    ~ZoomActionsTest() override { zoom.Reset(); }

    Zoom& zoom = Zoom::Instance();
    Form form{QStringLiteral("actions"), 3000, 3000};
    const QList<QAction*> actions = AddZoomActions(form);
};

TEST_F(ZoomActionsTest, ShowTheirKeysAndAreDisabledAtTheEnds) {
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions, form.actions());
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Ampliar"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Reducir"));
    EXPECT_EQ(actions[2]->text(), QString::fromUtf8("Tamaño original"));
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Pantalla completa"));
    EXPECT_EQ(actions[0]->shortcut().toString(), QStringLiteral("Ctrl++"));
    EXPECT_EQ(actions[1]->shortcut().toString(), QStringLiteral("Ctrl+-"));
    EXPECT_EQ(actions[2]->shortcut().toString(), QStringLiteral("Ctrl+0"));
    EXPECT_EQ(actions[3]->shortcut().toString(), QStringLiteral("F11"));
    EXPECT_TRUE(actions[3]->isCheckable());
    EXPECT_FALSE(actions[3]->isChecked());
    // A form not shown yet has no screen to fill: the entry stays unchecked.
    actions[3]->trigger();
    EXPECT_FALSE(form.IsFullScreen());
    EXPECT_FALSE(actions[3]->isChecked());
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_FALSE(actions[2]->isEnabled());
    actions[0]->trigger();
    EXPECT_EQ(zoom.Percent(), 125);
    EXPECT_TRUE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[2]->isEnabled());
    for (int i = 0; i < 5; ++i) {
        actions[0]->trigger();
    }
    EXPECT_EQ(zoom.Percent(), 300);
    EXPECT_FALSE(actions[0]->isEnabled());
    actions[2]->trigger();
    EXPECT_EQ(zoom.Percent(), 100);
    EXPECT_FALSE(actions[2]->isEnabled()); // nothing to reset at 100 %
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[0]->isEnabled());
}

// A form of 6000 x 6000 twips is 800 x 800 pixels at 200 %: it fits the screen there until its
// window, shown, has a frame. "Ampliar" follows at the showing, though the zoom has not changed.
TEST_F(ZoomActionsTest, AmpliarFollowsTheWindowWhenItIsShown) {
    Form large(QStringLiteral("large"), 6000, 6000);
    const QList<QAction*> largeActions = AddZoomActions(large);
    ASSERT_EQ(test::ZoomUpTo(175), 175);
    EXPECT_TRUE(largeActions[0]->isEnabled());
    const QSignalSpy changes(&zoom, &Zoom::Changed);
    large.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(largeActions[0]->isEnabled());
    EXPECT_TRUE(largeActions[1]->isEnabled());
}

struct ZoomKey : test::NamedRow {
    QKeyCombination key;
    int percent;       // after the key, from 150 %
    const char* typed; // what the focused text box shows then
};

class ZoomKeyTest : public ZoomActionsTest, public testing::WithParamInterface<ZoomKey> {};

// The keys reach the zoom from the form's window, whichever control has the focus.
TEST_P(ZoomKeyTest, StepsTheZoomFromTheFormsWindow) {
    auto* box = new QLineEdit(&form);
    form.Place(box, {150, 150, 1500, 285});
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    zoom.ZoomIn();
    zoom.ZoomIn();
    ASSERT_EQ(zoom.Percent(), 150);
    QTest::keyClick(form.windowHandle(), GetParam().key.key(), GetParam().key.keyboardModifiers());
    EXPECT_EQ(zoom.Percent(), GetParam().percent);
    EXPECT_EQ(box->text(), QString::fromLatin1(GetParam().typed));
}

// The keypad's 0 with NumLock off is Ctrl+Insert to a text box, its copy, but the zoom's all the
// same, also at 100 %, where it does nothing; Insert of the main block still copies.
TEST_F(ZoomActionsTest, KeypadInsertIsTheZoomsAlsoInATextBox) {
    auto* box = new QLineEdit(QStringLiteral("abc"), &form);
    form.Place(box, {150, 150, 1500, 285});
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    box->selectAll();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
    zoom.ZoomIn();
    QTest::keyClick(form.windowHandle(), Qt::Key_Insert, keypad);
    EXPECT_EQ(zoom.Percent(), 100);
    QTest::keyClick(form.windowHandle(), Qt::Key_Insert, keypad);
    EXPECT_EQ(zoom.Percent(), 100);
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    QTest::keyClick(form.windowHandle(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("abc"));
}

constexpr Qt::KeyboardModifiers kKeypad = Qt::ControlModifier | Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, ZoomKeyTest,
    testing::Values(ZoomKey{"ctrl_plus", Qt::ControlModifier | Qt::Key_Plus, 175, ""},
                    ZoomKey{"ctrl_equal", Qt::ControlModifier | Qt::Key_Equal, 175, ""},
                    ZoomKey{"ctrl_keypad_plus", kKeypad | Qt::Key_Plus, 175, ""},
                    ZoomKey{"ctrl_minus", Qt::ControlModifier | Qt::Key_Minus, 125, ""},
                    ZoomKey{"ctrl_keypad_minus", kKeypad | Qt::Key_Minus, 125, ""},
                    ZoomKey{"ctrl_0", Qt::ControlModifier | Qt::Key_0, 100, ""},
                    ZoomKey{"ctrl_keypad_0", kKeypad | Qt::Key_0, 100, ""},
                    // The keypad's 0 with NumLock off, which the text box would take for
                    // Ctrl+Insert, its copy.
                    ZoomKey{"ctrl_keypad_insert", kKeypad | Qt::Key_Insert, 100, ""},
                    // Insert of the main block stays the text box's.
                    ZoomKey{"ctrl_insert", Qt::ControlModifier | Qt::Key_Insert, 150, ""},
                    // Without Ctrl the keys are the text box's.
                    ZoomKey{"plus_alone", QKeyCombination(Qt::Key_Plus), 150, "+"}),
    test::RowName());

} // namespace
} // namespace quiravel::ui
