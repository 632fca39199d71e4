/*
 * Checks that numbers turn into text the way a given locale writes them, with its digits,
 * separator and minus sign, but with no group separators and no minus on a value that rounds to
 * zero. Tables of hand-written rows feed the parameterised tests for the free functions, one table
 * of doubles and one of integers. The format object is checked against text that QLocale itself
 * composes, against a few fixed strings at two decimals, and for which default locale it takes up.
 * That last check changes the process-wide default locale and puts it back.
 */
#include "toolkit/format.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

namespace quiravel::toolkit {
namespace {

// A number and its expected text (UTF-8) in a locale.
template <typename Number> struct LocaleCase : test::NamedRow {
    // Rows are aggregates filled by position: the leading string goes to the NamedRow base, then
    // these fields in order.
    QLocale::Language language;
    QLocale::Territory territory;
    Number value;
    const char* expected;

    QLocale Locale() const {
        // A C row's territory is ignored, so such rows pass AnyTerritory.
        return language == QLocale::C ? QLocale::c() : QLocale(language, territory);
    }
};

using FormatCase = LocaleCase<double>;

class FormatOneDecimalTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatOneDecimalTest, OneDecimalInTheLocaleWithoutGroupsOrNegativeZero) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatOneDecimal(c.value, c.Locale()), QString::fromUtf8(c.expected));
}

// 2.25 is exact in binary and so a true tie: "2,3" shows rounding away from zero, where half to
// even would give "2,2". -0.04 must lose its sign as it rounds to zero, while -19.6 keeps it.
// -1234567 is long enough for Spanish to group it by default.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatOneDecimalTest,
    testing::Values(
        FormatCase{"c_zero", QLocale::C, QLocale::AnyTerritory, 0.0, "0.0"},
        FormatCase{"c_rounds_up", QLocale::C, QLocale::AnyTerritory, 62.969, "63.0"},
        FormatCase{"c_negative", QLocale::C, QLocale::AnyTerritory, -62.969, "-63.0"},
        FormatCase{"c_small_negative", QLocale::C, QLocale::AnyTerritory, -19.6, "-19.6"},
        FormatCase{"c_large_no_groups", QLocale::C, QLocale::AnyTerritory, -17349.99999,
                   "-17350.0"},
        FormatCase{"c_negative_rounds_to_zero", QLocale::C, QLocale::AnyTerritory, -0.04, "0.0"},
        FormatCase{"c_negative_zero", QLocale::C, QLocale::AnyTerritory, -0.0, "0.0"},
        FormatCase{"c_tiny_negative", QLocale::C, QLocale::AnyTerritory, -3.5e-14, "0.0"},
        FormatCase{"c_tiny_positive", QLocale::C, QLocale::AnyTerritory, 3.5e-14, "0.0"},
        FormatCase{"es_comma", QLocale::Spanish, QLocale::Spain, 2.25, "2,3"},
        FormatCase{"es_large_no_groups", QLocale::Spanish, QLocale::Spain, 12345.6, "12345,6"},
        FormatCase{"es_million_no_groups", QLocale::Spanish, QLocale::Spain, -1234567.0,
                   "-1234567,0"},
        FormatCase{"es_negative_rounds_to_zero", QLocale::Spanish, QLocale::Spain, -0.04, "0,0"},
        FormatCase{"es_negative", QLocale::Spanish, QLocale::Spain, -90.00005, "-90,0"},
        FormatCase{"fr_no_space_groups", QLocale::French, QLocale::France, 98765.43, "98765,4"}),
    test::RowName());

// Against the plain composition from QLocale: the value's text, unless its magnitude shows as
// zero. Locales with their own digits, separators and minus signs, and right-to-left scripts.
TEST(LocaleNumberFormat, AgreesWithTheLocaleForEveryValueAndLocale) {
    const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::Hebrew, QLocale::Israel),
        QLocale(QLocale::Hindi, QLocale::India),
        QLocale(QLocale::Swedish, QLocale::Sweden),
    };
    // Signs and sizes on both sides of the rounding to zero: -0.04 is zero at one decimal but not
    // at two, -0.006 becomes -0.01 at two, and -0.004 is zero at both. 1e300 has 301 digits before
    // the separator.
    const double values[] = {0.0,    -0.0,   0.04,    -0.04,    0.05,      -0.05,   -0.0500001,
                             0.25,   -0.25,  -3.26,   9.95,     -9.95,     12345.6, -1234567.0,
                             1e300,  -1e300, 3.5e-14, -3.5e-14, -90.00005, 62.969,  -17349.99999,
                             -0.004, 0.004,  -0.006,  2.357};
    for (const QLocale& locale : locales) {
        QLocale plain = locale;
        // Only the copy drops the groups; the format below gets the untouched locale and has to
        // leave them out by itself.
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        const LocaleNumberFormat format(locale);
        for (const int decimals : {1, 2}) {
            // Zero is spelled by the locale, in its own digits and with as many decimals as the
            // text it is compared with.
            const QString zero = plain.toString(0.0, 'f', decimals);
            for (const double value : values) {
                // The magnitude is compared because a signed text could carry a minus and miss the
                // match. At one decimal 0.04 gives the text of zero, so -0.04 expects plain zero;
                // at two it does not, so the signed text stands.
                const QString expected = plain.toString(std::fabs(value), 'f', decimals) == zero
                                             ? zero
                                             : plain.toString(value, 'f', decimals);
                // A failed EXPECT does not end the loops, so the message names the locale, value
                // and decimals.
                EXPECT_EQ(decimals == 1 ? format.Text(value) : format.TextTwoDecimals(value),
                          expected)
                    << locale.name().toStdString() << " " << value << " " << decimals;
            }
        }
    }
}

// Two decimals, as times and tables of data show them.
TEST(LocaleNumberFormat, TwoDecimalsInTheLocaleWithoutGroupsOrNegativeZero) {
    const LocaleNumberFormat c(QLocale::c());
    const LocaleNumberFormat spanish(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(c.TextTwoDecimals(2.357022603951183), QStringLiteral("2.36"));
    EXPECT_EQ(spanish.TextTwoDecimals(2.357022603951183), QStringLiteral("2,36"));
    // One decimal is padded to two.
    EXPECT_EQ(spanish.TextTwoDecimals(-3.2), QStringLiteral("-3,20"));
    EXPECT_EQ(spanish.TextTwoDecimals(12345.678), QStringLiteral("12345,68"));
    EXPECT_EQ(spanish.TextTwoDecimals(-0.004), QStringLiteral("0,00"));
    EXPECT_EQ(spanish.TextTwoDecimals(-0.0), QStringLiteral("0,00"));
    // Ten times the value two lines up, and no longer zero at two decimals, so the minus stays.
    EXPECT_EQ(spanish.TextTwoDecimals(-0.04), QStringLiteral("-0,04"));
}

TEST(LocaleNumberFormat, UsesTheDefaultLocaleWhenMade) {
    // A default-constructed QLocale copies the current default, kept here to be restored.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const LocaleNumberFormat spanish;
    // Restored before the checks, so that "-21,8" can only come from the locale taken at
    // construction. The last check makes a new object and needs the restored default to write a
    // decimal point.
    QLocale::setDefault(before);
    EXPECT_EQ(spanish.OneDecimal(-21.83), "-21,8");
    EXPECT_EQ(LocaleNumberFormat().OneDecimal(-21.83), "-21.8");
}

using IntegerCase = LocaleCase<int>;

class IntegerTextTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTextTest, LocalesDigitsAndMinusWithoutGroups) {
    const IntegerCase& c = GetParam();
    // The expected bytes are decoded as UTF-8, so marks that do not show on screen, such as
    // U+061C, count in the comparison too.
    EXPECT_EQ(IntegerText(c.value, c.Locale()), QString::fromUtf8(c.expected));
}

// Egyptian Arabic writes Arabic-Indic digits (U+0660..U+0669) and its minus as an Arabic letter
// mark (U+061C) before "-"; Persian writes Extended Arabic-Indic digits (U+06F0..U+06F9) and a
// left-to-right mark (U+200E) before the minus sign U+2212.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerTextTest,
    testing::Values(
        IntegerCase{"c_zero", QLocale::C, QLocale::AnyTerritory, 0, "0"},
        IntegerCase{"c_negative", QLocale::C, QLocale::AnyTerritory, -90, "-90"},
        IntegerCase{"c_large_no_groups", QLocale::C, QLocale::AnyTerritory, -32768, "-32768"},
        IntegerCase{"es_negative", QLocale::Spanish, QLocale::Spain, -90, "-90"},
        IntegerCase{"es_large_no_groups", QLocale::Spanish, QLocale::Spain, 10000, "10000"},
        IntegerCase{"de_ch_no_groups", QLocale::German, QLocale::Switzerland, 12345, "12345"},
        IntegerCase{"ar_eg_zero", QLocale::Arabic, QLocale::Egypt, 0, "\u0660"},
        IntegerCase{"ar_eg_positive", QLocale::Arabic, QLocale::Egypt, 100, "\u0661\u0660\u0660"},
        IntegerCase{"ar_eg_negative", QLocale::Arabic, QLocale::Egypt, -90, "\u061C-\u0669\u0660"},
        IntegerCase{"ar_eg_no_groups", QLocale::Arabic, QLocale::Egypt, 12345,
                    "\u0661\u0662\u0663\u0664\u0665"},
        IntegerCase{"fa_ir_negative", QLocale::Persian, QLocale::Iran, -45,
                    "\u200E\u2212\u06F4\u06F5"},
        IntegerCase{"fa_ir_positive", QLocale::Persian, QLocale::Iran, 7, "\u06F7"}),
    test::RowName());

} // namespace
} // namespace quiravel::toolkit
