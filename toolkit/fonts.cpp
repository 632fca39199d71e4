/*
 * Builds fonts by value, so a caller's own font is never altered.
 */
#include "toolkit/fonts.h"

#include <QString>

namespace quiravel::toolkit {

QFont FormFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    return font;
}

QFont ZoomedFont(QFont font, double zoom) {
    // Needs a font sized in points: pointSizeF is -1 for pixel sizes.
    font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

QFont UnshapedFont(QFont font) {
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace quiravel::toolkit
