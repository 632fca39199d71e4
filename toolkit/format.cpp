#include "toolkit/format.h"

#include <QList>
#include <QStringList>

#include <cstdint>

namespace quiravel::toolkit {

namespace {

// The text without its invisible format characters: the direction marks that some locales put
// in their signs, and that a pasted number may carry.
QString Visible(const QString& text) {
    QString visible;
    visible.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Format) {
            visible += c;
        }
    }
    return visible;
}

// The rest of `text` after the first of `signs` it starts with; nothing when none.
std::optional<QStringView> AfterSign(QStringView text, const QStringList& signs) {
    for (const QString& sign : signs) {
        if (!sign.isEmpty() && text.startsWith(sign)) {
            return text.sliced(sign.size());
        }
    }
    return std::nullopt;
}

} // namespace

QString IntegerText(int value, const QLocale& locale) {
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return ungrouped.toString(value);
}

std::optional<int> ParseWholeNumber(const QString& typed, const QLocale& locale, int min, int max) {
    const QString text = Visible(typed).trimmed();
    QStringView digits = text;
    bool negative = false;
    const QStringList minus = {Visible(locale.negativeSign()), QStringLiteral("-"),
                               QStringLiteral("\u2212")};
    const QStringList plus = {Visible(locale.positiveSign()), QStringLiteral("+")};
    if (const std::optional<QStringView> rest = AfterSign(digits, minus)) {
        digits = *rest;
        negative = true;
    } else if (const std::optional<QStringView> rest = AfterSign(digits, plus)) {
        digits = *rest;
    }
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    const QList<uint> localeZero = Visible(locale.zeroDigit()).toUcs4();
    const uint zeros[] = {uint('0'), localeZero.isEmpty() ? uint('0') : localeZero.front()};
    std::optional<uint> zero; // the digits' system, set by the first digit
    std::int64_t magnitude = 0;
    for (const uint c : digits.toUcs4()) {
        if (!zero) {
            for (const uint z : zeros) {
                if (c >= z && c <= z + 9) {
                    zero = z;
                }
            }
        }
        if (!zero || c < *zero || c > *zero + 9) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - *zero);
        if (magnitude > std::int64_t{1} << 32) { // beyond every int, and far from overflowing
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < min || value > max) {
        return std::nullopt;
    }
    return static_cast<int>(value);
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
