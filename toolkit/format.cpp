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

QString FormatTwoDecimals(double value, const QLocale& locale) {
    return LocaleNumberFormat(locale).TwoDecimals(value);
}

LocaleNumberFormat::LocaleNumberFormat(const QLocale& locale)
    : locale(locale) {
    this->locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    zero1 = ZeroWith(1);
    zero2 = ZeroWith(2);
}

LocaleNumberFormat::Zero LocaleNumberFormat::ZeroWith(int decimals) const {
    const QString zero = locale.toString(0.0, 'f', decimals);
    // The sign is written before the digits, as the locale writes it for any negative number.
    return {zero, locale.negativeSign() + zero};
}

QString LocaleNumberFormat::Fixed(double value, int decimals, const Zero& zero) const {
    QString text = locale.toString(value, 'f', decimals);
    return text == zero.negative ? zero.plain : text;
}

QString LocaleNumberFormat::Text(double value) const {
    return Fixed(value, 1, zero1);
}

QString LocaleNumberFormat::TwoDecimals(double value) const {
    return Fixed(value, 2, zero2);
}

std::string LocaleNumberFormat::OneDecimal(double value) const {
    return Text(value).toStdString();
}

} // namespace quiravel::toolkit
