// Line edits as screen readers read them (toolkit/text_box_accessible.h): the text in one run of
// attributes, the text and editing interfaces, and the order in which a line edit that the
// keyboard focuses tells its focus and makes its selection.

#include "toolkit/text_box_accessible.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace quiravel::toolkit {
namespace {

// Installed before any line edit of the test is made: Qt may make a line edit's interface as soon
// as it is shown, and one made before keeps Qt's.
QAccessibleInterface* Accessible(QLineEdit& box) {
    return QAccessible::queryAccessibleInterface(&box);
}

struct TextCase {
    const char* name;
    const char* text; // UTF-8
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.name;
}

// What the box's text changes and Return reach, it controls, as Qt's own line edit does; what
// only its caret moves reach, it does not.
TEST(TextBoxRelationTest, ControlsWhatItsTextAndReturnReach) {
    InstallTextBoxAccessible();
    QWidget form;
    auto* box = new QLineEdit(&form);
    auto* mirror = new QLineEdit(&form);
    auto* target = new QLineEdit(&form);
    auto* caretOnly = new QLineEdit(&form);
    QObject::connect(box, &QLineEdit::textChanged, mirror, &QLineEdit::setText);
    QObject::connect(box, &QLineEdit::returnPressed, target, &QLineEdit::clear);
    QObject::connect(box, &QLineEdit::cursorPositionChanged, caretOnly, &QLineEdit::clear);
    QAccessibleInterface* accessible = Accessible(*box);
    ASSERT_NE(accessible, nullptr);
    QSet<QObject*> controlled;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Controlled)) {
        EXPECT_EQ(relation, QAccessible::Controlled);
        controlled.insert(other->object());
    }
    EXPECT_EQ(controlled, (QSet<QObject*>{mirror, target}));
    EXPECT_TRUE(Accessible(*mirror)->relations(QAccessible::Controlled).isEmpty());
}

class TextRunTest : public testing::TestWithParam<TextCase> {};

// At every offset, the end included, the attributes are none, in one run from the first character
// to the last: a screen reader that splits the text by its runs reads it whole.
TEST_P(TextRunTest, AttributesAreOneRunOverTheWholeText) {
    InstallTextBoxAccessible();
    QLineEdit box(QString::fromUtf8(GetParam().text));
    QAccessibleInterface* accessible = Accessible(box);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    const int length = static_cast<int>(box.text().size());
    EXPECT_EQ(text->characterCount(), length);
    EXPECT_EQ(text->text(0, length), box.text());
    EXPECT_EQ(accessible->text(QAccessible::Value), box.text());
    for (int offset = 0; offset <= length; ++offset) {
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->attributes(offset, &start, &end), QString()) << offset;
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, length) << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextRunTest,
    testing::Values(TextCase{"empty", ""}, TextCase{"one_digit", "2"}, TextCase{"readout", "50.0"},
                    TextCase{"negative_comma", "-69,7"},
                    TextCase{"arabic_indic", "\u061C-\u0667\u0660\u066B\u0660"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// An editable text, read-only when the box is; its selection, caret and edits are the box's.
TEST(TextBoxAccessibleTest, SelectsMovesTheCaretAndEditsAsTheBox) {
    InstallTextBoxAccessible();
    QLineEdit box(QStringLiteral("-69,7"));
    QAccessibleInterface* accessible = Accessible(box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_FALSE(accessible->state().readOnly);
    QAccessibleTextInterface* text = accessible->textInterface();
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(editable, nullptr);

    EXPECT_EQ(text->selectionCount(), 0);
    text->setSelection(0, 1, 3);
    EXPECT_EQ(box.selectedText(), QStringLiteral("69"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_FALSE(box.hasSelectedText());
    text->setCursorPosition(2);
    EXPECT_EQ(box.cursorPosition(), 2);
    EXPECT_EQ(text->cursorPosition(), 2);

    editable->replaceText(1, 3, QStringLiteral("12"));
    EXPECT_EQ(box.text(), QStringLiteral("-12,7"));
    editable->deleteText(3, 5);
    EXPECT_EQ(box.text(), QStringLiteral("-12"));
    editable->insertText(0, QStringLiteral("+"));
    EXPECT_EQ(box.text(), QStringLiteral("+-12"));

    box.setReadOnly(true);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_FALSE(accessible->state().editable);
}

// Each character's rectangle is where the box shows it: the box finds the character at the
// rectangle's leading quarter, and the characters follow one another in the text's direction.
struct DirectionCase {
    const char* name;
    Qt::LayoutDirection direction;
    const char* text; // UTF-8, of one direction throughout
};

std::ostream& operator<<(std::ostream& out, const DirectionCase& c) {
    return out << c.name;
}

class CharacterRectTest : public testing::TestWithParam<DirectionCase> {};

TEST_P(CharacterRectTest, MatchesTheOffsetsTheBoxFindsThere) {
    const DirectionCase& c = GetParam();
    const bool leftToRight = c.direction == Qt::LeftToRight;
    InstallTextBoxAccessible();
    QWidget window;
    window.setLayoutDirection(c.direction);
    QLineEdit box(QString::fromUtf8(c.text), &window);
    box.setGeometry(10, 10, 160, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box.setCursorPosition(3);
    QAccessibleTextInterface* text = Accessible(box)->textInterface();
    ASSERT_NE(text, nullptr);
    const QRect shown(box.mapToGlobal(QPoint(0, 0)), box.size());
    int previous = leftToRight ? INT_MIN : INT_MAX;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        ASSERT_FALSE(character.isEmpty()) << offset;
        EXPECT_TRUE(shown.contains(character)) << offset;
        const int quarter = character.width() / 4;
        const QPoint leading(leftToRight ? character.left() + quarter : character.right() - quarter,
                             character.center().y());
        EXPECT_EQ(text->offsetAtPoint(leading), offset) << offset;
        EXPECT_TRUE(leftToRight ? character.left() > previous : character.left() < previous)
            << offset;
        previous = character.left();
    }
    EXPECT_TRUE(text->characterRect(text->characterCount()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Directions, CharacterRectTest,
    testing::Values(DirectionCase{"left_to_right", Qt::LeftToRight, "-69,7 12"},
                    DirectionCase{"right_to_left", Qt::RightToLeft,
                                  "\u05D0\u05D1\u05D2 \u05D3\u05D4"}),
    [](const testing::TestParamInfo<DirectionCase>& info) { return std::string(info.param.name); });

// A window with an empty box, a box with a number and a third box, in that focus order; the
// focus starts on the first. What happens to the focus and the selection is recorded in order:
// QApplication::focusChanged comes just before Qt sends the accessible Focus event.
class FocusOrderTest : public testing::Test {
protected:
    FocusOrderTest() {
        InstallTextBoxAccessible();
        window.resize(300, 100);
        empty.setGeometry(0, 0, 80, 24);
        number.setGeometry(100, 0, 80, 24);
        last.setGeometry(200, 0, 80, 24);
        test::ShowActive(window);
        empty.setFocus();
        QObject::connect(
            qApp, &QApplication::focusChanged, &window,
            [this](QWidget*, QWidget* now) { happened.push_back("focus " + Name(now)); });
        for (QLineEdit* box : {&empty, &number, &last}) {
            QObject::connect(box, &QLineEdit::selectionChanged, &window,
                             [this, box] { happened.push_back("selection " + Name(box)); });
        }
    }

    static std::string Name(QWidget* widget) {
        return widget ? widget->objectName().toStdString() : "none";
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    std::vector<std::string> happened; // outlives the window, which reports to it
    QWidget window;
    QLineEdit empty{&window};
    QLineEdit number{QStringLiteral("50.0"), &window};
    QLineEdit last{QStringLiteral("-25"), &window};

    void SetUp() override {
        empty.setObjectName(QStringLiteral("empty"));
        number.setObjectName(QStringLiteral("number"));
        last.setObjectName(QStringLiteral("last"));
    }
};

// Tab and Shift+Tab select the box's whole text, as Qt does, but after the focus is told.
TEST_F(FocusOrderTest, KeyboardFocusIsToldBeforeTheTextIsSelected) {
    Key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_TRUE(number.hasFocus());
    EXPECT_EQ(number.selectedText(), QStringLiteral("50.0"));
    Key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(last.selectedText(), QStringLiteral("-25"));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(number.selectedText(), QStringLiteral("50.0"));
    const std::vector<std::string> expected = {
        "focus number",   "selection number", "selection number", "focus last",
        "selection last", "selection last",   "focus number",     "selection number"};
    // Leaving a box deselects its text (its second selection change), as Qt does.
    EXPECT_EQ(happened, expected);
}

// The selection is made before anything else reaches the box: a key typed at once replaces the
// whole text.
TEST_F(FocusOrderTest, AKeyTypedAtOnceReplacesTheWholeText) {
    Key(Qt::Key_Tab);
    QTest::keyClick(&number, Qt::Key_7);
    EXPECT_EQ(number.text(), QStringLiteral("7"));
}

// A box focused by the mouse or by the program selects nothing, and one that holds a selection
// keeps it, as Qt has them.
TEST_F(FocusOrderTest, OtherFocusAndAKeptSelectionAreQts) {
    QTest::mouseClick(&number, Qt::LeftButton, Qt::NoModifier, QPoint(5, 12));
    QCoreApplication::processEvents();
    EXPECT_TRUE(number.hasFocus());
    EXPECT_FALSE(number.hasSelectedText());
    last.setSelection(1, 1);
    last.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(last.selectedText(), QStringLiteral("2"));
    empty.setFocus();
    QCoreApplication::processEvents();
    last.setSelection(0, 1);
    Key(Qt::Key_Tab); // to number
    Key(Qt::Key_Tab); // to last, which holds "-"
    QCoreApplication::processEvents();
    EXPECT_EQ(last.selectedText(), QStringLiteral("-"));
}

} // namespace
} // namespace quiravel::toolkit
