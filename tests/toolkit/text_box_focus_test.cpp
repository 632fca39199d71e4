// A text box of the program's style keeps its text unselected and its cursor in place when the
// focus comes to it from the keyboard.

#include "toolkit/text_box_style.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

namespace quiravel::toolkit {
namespace {

// A way the focus comes to the box.
struct Arrival {
    std::string name;
    std::function<void(QLineEdit& before, QLineEdit& box, QLineEdit& after)> arrive;
};

void PrintTo(const Arrival& arrival, std::ostream* out) {
    *out << arrival.name;
}

// Three boxes in focus order, the middle one of the program's style holding "1234" with its
// cursor after the "1".
class TextBoxFocusTest : public testing::TestWithParam<Arrival> {
protected:
    TextBoxFocusTest() {
        window.resize(300, 100);
        before.setGeometry(0, 0, 80, 19);
        box.setGeometry(100, 0, 80, 19);
        after.setGeometry(200, 0, 80, 19);
        box.setStyle(SharedTextBoxStyle());
        box.setText(QStringLiteral("1234"));
        box.setCursorPosition(1);
        test::ShowActive(window);
    }

    QWidget window;
    QLineEdit before{&window};
    QLineEdit box{&window};
    QLineEdit after{&window};
};

TEST_P(TextBoxFocusTest, ArrivingSelectsNothingAndTypingGoesWhereTheCursorWas) {
    GetParam().arrive(before, box, after);
    ASSERT_TRUE(box.hasFocus());
    EXPECT_FALSE(box.hasSelectedText());
    EXPECT_EQ(box.cursorPosition(), 1);
    QTest::keyClick(&box, Qt::Key_9);
    EXPECT_EQ(box.text().toStdString(), "19234");
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, TextBoxFocusTest,
    testing::Values(Arrival{"Tab",
                            [](QLineEdit& before, QLineEdit&, QLineEdit&) {
                                before.setFocus();
                                QTest::keyClick(&before, Qt::Key_Tab);
                            }},
                    Arrival{"Backtab",
                            [](QLineEdit&, QLineEdit&, QLineEdit& after) {
                                after.setFocus();
                                QTest::keyClick(&after, Qt::Key_Tab, Qt::ShiftModifier);
                            }},
                    // As a label's mnemonic gives it to its buddy.
                    Arrival{"Shortcut",
                            [](QLineEdit&, QLineEdit& box, QLineEdit&) {
                                box.setFocus(Qt::ShortcutFocusReason);
                            }},
                    // Away and back, after a selection of the box's own: leaving ends it, and
                    // the cursor stays where the selection left it.
                    Arrival{"Tab back after a selection",
                            [](QLineEdit& before, QLineEdit& box, QLineEdit&) {
                                box.setFocus();
                                box.setSelection(3, -2);
                                QTest::keyClick(&box, Qt::Key_Tab, Qt::ShiftModifier);
                                ASSERT_TRUE(before.hasFocus());
                                QTest::keyClick(&before, Qt::Key_Tab);
                            }}),
    [](const testing::TestParamInfo<Arrival>& info) {
        std::string name;
        for (char c : info.param.name) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            }
        }
        return name;
    });

} // namespace
} // namespace quiravel::toolkit
