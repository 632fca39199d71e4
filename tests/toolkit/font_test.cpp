#include "toolkit/fonts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace quiravel::toolkit {
namespace {

QImage Drawn(const QString& text, const QFont& font, qreal ratio) {
    QImage image(QSize(160, 30) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPointF(4, 20), text);
    return image;
}

// Numbers as the plot's labels and the readouts show them, in Latin and Arabic-Indic digits:
// skipping shaping must not move or change a single pixel.
TEST(UnshapedFont, DrawsNumbersWithTheSamePixelsAsTheFormFont) {
    const QFont shaped = FormFont();
    const QFont unshaped = UnshapedFont(FormFont());
    EXPECT_EQ(unshaped.family(), shaped.family());
    EXPECT_EQ(unshaped.pointSizeF(), shaped.pointSizeF());
    const QString texts[] = {
        QStringLiteral("0.0"),      QStringLiteral("-17350.0"), QStringLiteral("12345,6"),
        QStringLiteral("-90,0"),    QStringLiteral("1.1"),      QStringLiteral("4000,0"),
        QStringLiteral("-0.5"),     QStringLiteral("7777.7"),   QString::fromUtf8("؜-١٢٫٥"),
        QStringLiteral("1234567.9")};
    for (const qreal ratio : {1.0, 2.0}) {
        for (const QString& text : texts) {
            EXPECT_EQ(Drawn(text, unshaped, ratio), Drawn(text, shaped, ratio))
                << text.toStdString() << " at ratio " << ratio;
        }
    }
    // The comparison can fail: another text is another picture.
    EXPECT_NE(Drawn(QStringLiteral("0.0"), unshaped, 1.0),
              Drawn(QStringLiteral("0,0"), shaped, 1.0));
}

} // namespace
} // namespace quiravel::toolkit
