#pragma once

#include "model/surface.h"

#include <QColor>

namespace quiravel::toolkit {

// A colour of the drawing surface as Qt's.
inline QColor ColourOf(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

} // namespace quiravel::toolkit
