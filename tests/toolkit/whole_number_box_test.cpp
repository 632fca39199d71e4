// What a mirror box reads as a whole number, and how a box given the behaviour moves its scroll
// bar when its editing is finished by Enter or by the focus leaving it.

#include "toolkit/format.h"
#include "toolkit/whole_number_box.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>
#include <string>
#include <tuple>

namespace quiravel::toolkit {
namespace {

QLocale LocaleOf(QLocale::Language language, QLocale::Territory territory) {
    return language == QLocale::C ? QLocale::c() : QLocale(language, territory);
}

// A text (UTF-8) and the number it reads as in a locale, within -2000 to 2000.
struct ParseCase : test::NamedRow {
    QLocale::Language language;
    QLocale::Territory territory;
    const char* typed;
    std::optional<int> expected;
};

class ParseWholeNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseWholeNumberTest, ReadsOnlyAWholeNumberInRange) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseWholeNumber(QString::fromUtf8(c.typed), LocaleOf(c.language, c.territory), -2000,
                               2000),
              c.expected);
}

constexpr auto kC = QLocale::C;
constexpr auto kAny = QLocale::AnyTerritory;
constexpr std::optional<int> kNone;

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWholeNumberTest,
    testing::Values(
        ParseCase{"plain", kC, kAny, "42", 42}, ParseCase{"zero", kC, kAny, "0", 0},
        ParseCase{"minus_zero", kC, kAny, "-0", 0}, ParseCase{"leading_zeros", kC, kAny, "007", 7},
        ParseCase{"minus", kC, kAny, "-42", -42}, ParseCase{"plus", kC, kAny, "+42", 42},
        ParseCase{"spaces_around", kC, kAny, "  -42 \t", -42},
        ParseCase{"no_break_spaces_around", kC, kAny, "\u00a042\u00a0", 42},
        ParseCase{"highest", kC, kAny, "2000", 2000}, ParseCase{"lowest", kC, kAny, "-2000", -2000},
        ParseCase{"above", kC, kAny, "2001", kNone}, ParseCase{"below", kC, kAny, "-2001", kNone},
        ParseCase{"beyond_int", kC, kAny, "2147483648", kNone},
        ParseCase{"beyond_int64", kC, kAny, "99999999999999999999999", kNone},
        ParseCase{"below_int", kC, kAny, "-2147483649", kNone},
        ParseCase{"empty", kC, kAny, "", kNone}, ParseCase{"spaces_only", kC, kAny, "   ", kNone},
        ParseCase{"sign_only", kC, kAny, "-", kNone}, ParseCase{"plus_only", kC, kAny, "+", kNone},
        ParseCase{"two_signs", kC, kAny, "+-5", kNone},
        ParseCase{"double_minus", kC, kAny, "--5", kNone},
        ParseCase{"sign_after", kC, kAny, "5-", kNone},
        ParseCase{"space_after_sign", kC, kAny, "- 5", kNone},
        ParseCase{"inner_space", kC, kAny, "1 2", kNone},
        ParseCase{"letters", kC, kAny, "abc", kNone},
        ParseCase{"letter_after", kC, kAny, "4a", kNone},
        ParseCase{"exponent", kC, kAny, "1e3", kNone},
        ParseCase{"hexadecimal", kC, kAny, "0x10", kNone},
        ParseCase{"c_decimal", kC, kAny, "5.0", kNone},
        ParseCase{"c_math_minus", kC, kAny, "\u221242", -42},
        ParseCase{"en_group", QLocale::English, QLocale::UnitedStates, "1,000", kNone},
        ParseCase{"en_decimal", QLocale::English, QLocale::UnitedStates, "5.0", kNone},
        ParseCase{"en_math_minus", QLocale::English, QLocale::UnitedStates, "\u221242", -42},
        ParseCase{"es_plain", QLocale::Spanish, QLocale::Spain, "-90", -90},
        ParseCase{"es_group", QLocale::Spanish, QLocale::Spain, "1.000", kNone},
        ParseCase{"es_decimal", QLocale::Spanish, QLocale::Spain, "5,0", kNone},
        ParseCase{"es_arabic_digits", QLocale::Spanish, QLocale::Spain, "\u0664\u0662", kNone},
        // Swedish writes U+2212 for its minus.
        ParseCase{"sv_own_minus", QLocale::Swedish, QLocale::Sweden, "\u221242", -42},
        ParseCase{"sv_ascii_minus", QLocale::Swedish, QLocale::Sweden, "-42", -42},
        // Egyptian Arabic: Arabic-Indic digits, and an Arabic letter mark before its minus.
        ParseCase{"ar_own_digits", QLocale::Arabic, QLocale::Egypt, "\u0664\u0662", 42},
        ParseCase{"ar_own_minus", QLocale::Arabic, QLocale::Egypt, "\u061c-\u0664\u0662", -42},
        ParseCase{"ar_plain_minus", QLocale::Arabic, QLocale::Egypt, "-\u0664\u0662", -42},
        ParseCase{"ar_own_plus", QLocale::Arabic, QLocale::Egypt, "\u061c+\u0667", 7},
        ParseCase{"ar_ascii_digits", QLocale::Arabic, QLocale::Egypt, "42", 42},
        ParseCase{"ar_mixed_digits", QLocale::Arabic, QLocale::Egypt, "\u06642", kNone},
        ParseCase{"ar_decimal", QLocale::Arabic, QLocale::Egypt, "\u0665\u066b\u0660", kNone},
        ParseCase{"ar_group", QLocale::Arabic, QLocale::Egypt, "\u0661\u066c\u0660\u0660\u0660",
                  kNone},
        ParseCase{"ar_above", QLocale::Arabic, QLocale::Egypt, "\u0662\u0660\u0660\u0661", kNone},
        // Hebrew puts a left-to-right mark before its minus; Persian one before U+2212, with
        // Extended Arabic-Indic digits.
        ParseCase{"he_own_minus", QLocale::Hebrew, QLocale::Israel, "\u200e-42", -42},
        ParseCase{"fa_own_minus", QLocale::Persian, QLocale::Iran, "\u200e\u2212\u06f4\u06f2", -42},
        ParseCase{"fa_arabic_indic_digits", QLocale::Persian, QLocale::Iran, "\u0664\u0662",
                  kNone}),
    test::RowName());

// A text typed into a mirror box of a bar from -100 to 100 at `start`, in a locale: the bar's
// value and the box's text once the editing is finished.
struct BoxCase : test::NamedRow {
    QLocale::Language language;
    QLocale::Territory territory;
    int start;
    const char* typed;
    int value;
    const char* shown;
};

enum class Finish { Enter, FocusLeaves };

// A window with the bar, its mirror box and another box to take the focus; the bar writes its
// value into the box, as the forms do.
class MirrorBoxTest : public testing::Test {
protected:
    MirrorBoxTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&bar);
        layout->addWidget(&box);
        layout->addWidget(&other);
        bar.setRange(-100, 100);
        QObject::connect(&bar, &QScrollBar::valueChanged, &box,
                         [this](int value) { box.setText(IntegerText(value, box.locale())); });
        ConnectWholeNumberBox(box, bar);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Edits the box as a paste over its whole text does, then finishes.
    void Edit(const QString& typed, Finish finish) {
        box.setFocus();
        box.selectAll();
        box.insert(typed);
        FinishEditing(finish);
    }
    void FinishEditing(Finish finish) {
        if (finish == Finish::Enter) {
            QTest::keyClick(&box, Qt::Key_Return);
        } else {
            QTest::keyClick(&box, Qt::Key_Tab);
            EXPECT_TRUE(other.hasFocus());
        }
    }

    // Declared before the widgets, which it then owns: destroyed after them.
    QWidget window;
    QScrollBar bar{Qt::Horizontal};
    QLineEdit box;
    QLineEdit other;
};

class WholeNumberBoxTest : public MirrorBoxTest,
                           public testing::WithParamInterface<std::tuple<BoxCase, Finish>> {};

TEST_P(WholeNumberBoxTest, AWholeNumberInRangeMovesTheBarAndAnythingElseIsUndone) {
    const auto& [c, finish] = GetParam();
    box.setLocale(LocaleOf(c.language, c.territory));
    bar.setValue(c.start);
    box.setText(IntegerText(c.start, box.locale()));
    Edit(QString::fromUtf8(c.typed), finish);
    EXPECT_EQ(bar.value(), c.value);
    EXPECT_EQ(box.text(), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberBoxTest,
    testing::Combine(
        testing::Values(
            BoxCase{"moves", kC, kAny, 0, "42", 42, "42"},
            BoxCase{"highest", kC, kAny, 0, "100", 100, "100"},
            BoxCase{"lowest", kC, kAny, 0, "-100", -100, "-100"},
            BoxCase{"spaces_and_plus", kC, kAny, 3, "  +42 ", 42, "42"},
            // The bar does not change, and the box is written as the bar's value all the same.
            BoxCase{"same_value_rewritten", kC, kAny, 5, "+005", 5, "5"},
            BoxCase{"above", kC, kAny, 3, "101", 3, "3"},
            BoxCase{"below", kC, kAny, 3, "-101", 3, "3"},
            BoxCase{"letters", kC, kAny, 3, "abc", 3, "3"},
            BoxCase{"empty", kC, kAny, 3, "", 3, "3"},
            BoxCase{"en_decimal", QLocale::English, QLocale::UnitedStates, -7, "5.0", -7, "-7"},
            BoxCase{"es_minus", QLocale::Spanish, QLocale::Spain, 0, "-12", -12, "-12"},
            BoxCase{"es_decimal", QLocale::Spanish, QLocale::Spain, 8, "5,0", 8, "8"},
            BoxCase{"en_math_minus", QLocale::English, QLocale::UnitedStates, 0, "\u221212", -12,
                    "-12"},
            BoxCase{"sv_ascii_minus", QLocale::Swedish, QLocale::Sweden, 0, "-12", -12, "\u221212"},
            BoxCase{"ar_own_digits", QLocale::Arabic, QLocale::Egypt, 0, "\u0664\u0662", 42,
                    "\u0664\u0662"},
            BoxCase{"ar_ascii_digits", QLocale::Arabic, QLocale::Egypt, 0, "42", 42,
                    "\u0664\u0662"},
            BoxCase{"ar_plain_minus", QLocale::Arabic, QLocale::Egypt, 0, "-\u0664\u0662", -42,
                    "\u061c-\u0664\u0662"},
            BoxCase{"ar_above", QLocale::Arabic, QLocale::Egypt, 9, "\u0661\u0660\u0661", 9,
                    "\u0669"}),
        testing::Values(Finish::Enter, Finish::FocusLeaves)),
    [](const testing::TestParamInfo<std::tuple<BoxCase, Finish>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Finish::Enter ? "_by_enter" : "_by_focus_leaving");
    });

// Keys typed into the box move nothing until the editing is finished; then the bar moves once.
TEST_F(MirrorBoxTest, TypingMovesTheBarOnlyWhenFinished) {
    box.setLocale(QLocale::c());
    int changes = 0;
    QObject::connect(&bar, &QScrollBar::valueChanged, &bar, [&changes] { ++changes; });
    for (const Finish finish : {Finish::Enter, Finish::FocusLeaves}) {
        changes = 0;
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, finish == Finish::Enter ? "-37" : "64");
        EXPECT_EQ(bar.value(), finish == Finish::Enter ? 0 : -37);
        EXPECT_EQ(changes, 0);
        FinishEditing(finish);
        EXPECT_EQ(bar.value(), finish == Finish::Enter ? -37 : 64);
        EXPECT_EQ(changes, 1);
    }
}

} // namespace
} // namespace quiravel::toolkit
