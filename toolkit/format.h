#pragma once

// Numbers as text in the user's locale: integers, and computed values with one or two decimals.

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace quiravel::toolkit {

// The locale's decimal digits with its minus sign when negative, and no group separator: "-90"
// in the C and Spanish locales, the same number in Arabic-Indic digits in Egyptian Arabic.
QString IntegerText(int value, const QLocale& locale);

// The whole number from min to max, both included, that `typed` reads as in the locale; none for
// anything else. It takes the locale's digits or the ASCII ones (not both in one number), a sign
// before them (the locale's minus or plus, '-', U+2212 or '+'), and spaces around; direction marks
// are ignored wherever they stand. Group separators, decimals and inner spaces are not whole
// numbers.
std::optional<int> ParseWholeNumber(const QString& typed, const QLocale& locale, int min, int max);

// One decimal with the locale's decimal separator and no group separator. A value that rounds to
// zero reads as zero without a sign, never "-0.0".
QString FormatOneDecimal(double value, const QLocale& locale = QLocale());

// FormatOneDecimal in the locale that is the default when the object is made. Made once for many
// numbers: what the locale shows for zero is worked out when it is made.
class LocaleNumberFormat {
public:
    explicit LocaleNumberFormat(const QLocale& locale = QLocale());
    std::string OneDecimal(double value) const;
    QString Text(double value) const;
    // The same with two decimals: "2,36", and "0,00" for anything that rounds to zero.
    QString TextTwoDecimals(double value) const;

private:
    // The value with `decimals` decimals; `zero` for a negative value that shows as `minusZero`.
    QString Fixed(double value, int decimals, const QString& zero, const QString& minusZero) const;

    QLocale locale;    // without group separators
    QString zero;      // 0 with one decimal
    QString minusZero; // what a negative value that rounds to 0 would show
    QString zero2;     // the same two with two decimals
    QString minusZero2;
};

} // namespace quiravel::toolkit
