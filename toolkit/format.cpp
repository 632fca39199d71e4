/*
 * Formats numbers as locale text and removes the sign of a negative zero by comparing strings: a
 * value is formatted first, and a result equal to the stored negative zero is replaced by the
 * stored plain zero. The constructor makes those stored texts after turning grouping off, so they
 * share their options with the text they are compared to.
 */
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
    zero2 = this->locale.toString(0.0, 'f', 2);
    minusZero2 = this->locale.negativeSign() + zero2;
}

QString LocaleNumberFormat::Fixed(double value, int decimals, const QString& zeroText,
                                  const QString& minusZeroText) const {
    // The locale rounds before the test. In the C locale at one decimal, -0.04 gives "-0.0" and
    // becomes "0.0", while -0.06 gives "-0.1" and stays.
    QString text = locale.toString(value, 'f', decimals);
    return text == minusZeroText ? zeroText : text;
}

QString LocaleNumberFormat::Text(double value) const {
    return Fixed(value, 1, zero, minusZero);
}

QString LocaleNumberFormat::TextTwoDecimals(double value) const {
    return Fixed(value, 2, zero2, minusZero2);
}

std::string LocaleNumberFormat::OneDecimal(double value) const {
    return Text(value).toStdString();
}

} // namespace quiravel::toolkit
