#include "toolkit/format.h"

namespace quiravel::toolkit {

QString IntegerText(int value, const QLocale& locale) {
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return ungrouped.toString(value);
}

QString FormatOneDecimal(double value, const QLocale& locale) {
    return LocaleNumberFormat(locale).Text(value);
}

LocaleNumberFormat::LocaleNumberFormat(const QLocale& locale)
    : locale(locale) {
    this->locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    zero = this->locale.toString(0.0, 'f', 1);
    // The sign is written before the digits, as the locale writes it for any negative number.
    minusZero = this->locale.negativeSign() + zero;
}

QString LocaleNumberFormat::Text(double value) const {
    QString text = locale.toString(value, 'f', 1);
    return text == minusZero ? zero : text;
}

std::string LocaleNumberFormat::OneDecimal(double value) const {
    return Text(value).toStdString();
}

} // namespace quiravel::toolkit
