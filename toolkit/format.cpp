#include "toolkit/format.h"

#include <cmath>

namespace quiravel::toolkit {

QString IntegerText(int value) {
    return QString::number(value);
}

QString FormatOneDecimal(double value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    const QString zero = plain.toString(0.0, 'f', 1);
    if (plain.toString(std::fabs(value), 'f', 1) == zero) {
        return zero;
    }
    return plain.toString(value, 'f', 1);
}

LocaleNumberFormat::LocaleNumberFormat(const QLocale& locale)
    : locale(locale) {}

std::string LocaleNumberFormat::OneDecimal(double value) const {
    return FormatOneDecimal(value, locale).toStdString();
}

} // namespace quiravel::toolkit
