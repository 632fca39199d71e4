#pragma once

// Numbers as text: integers as plain decimal digits, computed values with one decimal in the
// user's locale.

#include "model/surface.h"

#include <QLocale>
#include <QString>

namespace quiravel::toolkit {

// Decimal digits with a leading "-" when negative; the same in every locale.
QString IntegerText(int value);

// One decimal with the locale's decimal separator and no group separator. A value that rounds to
// zero reads as zero without a sign, never "-0.0".
QString FormatOneDecimal(double value, const QLocale& locale = QLocale());

// FormatOneDecimal in the locale that is the default when the object is made. Made once for many
// numbers: what the locale shows for zero is worked out when it is made.
class LocaleNumberFormat : public NumberFormat {
public:
    explicit LocaleNumberFormat(const QLocale& locale = QLocale());
    std::string OneDecimal(double value) const override;
    QString Text(double value) const;

private:
    QLocale locale;    // without group separators
    QString zero;      // 0 with one decimal
    QString minusZero; // what a negative value that rounds to 0 would show
};

} // namespace quiravel::toolkit
