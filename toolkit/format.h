#pragma once

// Numbers as text in the user's locale: integers, and computed values with one or two decimals.

#include "model/surface.h"

#include <QLocale>
#include <QString>

namespace quiravel::toolkit {

// The locale's decimal digits with its minus sign when negative, and no group separator: "-90"
// in the C and Spanish locales, the same number in Arabic-Indic digits in Egyptian Arabic.
QString IntegerText(int value, const QLocale& locale);

// One decimal with the locale's decimal separator and no group separator. A value that rounds to
// zero reads as zero without a sign, never "-0.0".
QString FormatOneDecimal(double value, const QLocale& locale = QLocale());
// The same with two decimals: never "-0.00".
QString FormatTwoDecimals(double value, const QLocale& locale = QLocale());

// FormatOneDecimal and FormatTwoDecimals in the locale that is the default when the object is
// made. Made once for many numbers: what the locale shows for zero is worked out when it is made.
class LocaleNumberFormat : public NumberFormat {
public:
    explicit LocaleNumberFormat(const QLocale& locale = QLocale());
    std::string OneDecimal(double value) const override;
    // One decimal.
    QString Text(double value) const;
    QString TwoDecimals(double value) const;

private:
    // Zero with a number of decimals, and what a negative value that rounds to it would show.
    struct Zero {
        QString plain;
        QString negative;
    };
    Zero ZeroWith(int decimals) const;
    QString Fixed(double value, int decimals, const Zero& zero) const;

    QLocale locale; // without group separators
    Zero zero1;
    Zero zero2;
};

} // namespace quiravel::toolkit
