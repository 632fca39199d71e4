#include "ui/aids/spoken_words.h"

#include <cmath>

namespace quiravel::ui {

QString SpokenNumber(const QString& shown) {
    // The locale's minus, the ASCII one or U+2212, after any direction mark.
    qsizetype at = 0;
    while (at < shown.size() && shown[at].category() == QChar::Other_Format) {
        ++at;
    }
    if (at < shown.size() && (shown[at] == QLatin1Char('-') || shown[at] == QChar(0x2212))) {
        return QStringLiteral("menos ") + shown.mid(at + 1);
    }
    return shown;
}

QString SpokenPoint(double x, double y, const toolkit::LocaleNumberFormat& format) {
    return QStringLiteral("%1 %2, %3 %4")
        .arg(QLatin1String(kSpokenX), SpokenNumber(format.Text(x)), QLatin1String(kSpokenY),
             SpokenNumber(format.Text(y)));
}

QString TimeText(double t, const toolkit::LocaleNumberFormat& format) {
    // Within a rounding of a tenth: a replay's steps and the sweep's marks are made by division.
    const double tenths = t * 10;
    const bool onGrid = std::abs(tenths - std::round(tenths)) < 1e-6;
    return onGrid ? format.Text(t) : format.TextTwoDecimals(t);
}

QString SpokenTime(double t, const toolkit::LocaleNumberFormat& format) {
    return QStringLiteral("t ") + SpokenNumber(TimeText(t, format));
}

} // namespace quiravel::ui
