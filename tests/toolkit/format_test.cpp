#include "toolkit/format.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <ostream>

namespace quiravel::toolkit {
namespace {

struct FormatCase {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    double value;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.name;
}

class FormatOneDecimalTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatOneDecimalTest, OneDecimalInTheLocaleWithoutGroupsOrNegativeZero) {
    const FormatCase& c = GetParam();
    const QLocale locale =
        c.language == QLocale::C ? QLocale::c() : QLocale(c.language, c.territory);
    EXPECT_EQ(FormatOneDecimal(c.value, locale), QString::fromUtf8(c.expected));
}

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
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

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
    const double values[] = {0.0,   -0.0,   0.04,    -0.04,    0.05,      -0.05,   -0.0500001,
                             0.25,  -0.25,  -3.26,   9.95,     -9.95,     12345.6, -1234567.0,
                             1e300, -1e300, 3.5e-14, -3.5e-14, -90.00005, 62.969,  -17349.99999};
    for (const QLocale& locale : locales) {
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        const QString zero = plain.toString(0.0, 'f', 1);
        const LocaleNumberFormat format(locale);
        for (const double value : values) {
            const QString expected = plain.toString(std::fabs(value), 'f', 1) == zero
                                         ? zero
                                         : plain.toString(value, 'f', 1);
            EXPECT_EQ(format.Text(value), expected) << locale.name().toStdString() << " " << value;
        }
    }
}

TEST(LocaleNumberFormat, UsesTheDefaultLocaleWhenMade) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const LocaleNumberFormat spanish;
    QLocale::setDefault(before);
    EXPECT_EQ(spanish.OneDecimal(-21.83), "-21,8");
    EXPECT_EQ(LocaleNumberFormat().OneDecimal(-21.83), "-21.8");
}

TEST(IntegerText, PlainDigitsInAnyLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(IntegerText(-90), QStringLiteral("-90"));
    EXPECT_EQ(IntegerText(0), QStringLiteral("0"));
    EXPECT_EQ(IntegerText(10000), QStringLiteral("10000"));
    QLocale::setDefault(before);
}

} // namespace
} // namespace quiravel::toolkit
