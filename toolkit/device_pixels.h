#pragma once

#include <QPoint>

class QPainter;

namespace quiravel::toolkit {

// Whether a pixmap drawn at `at` covers whole device pixels, as what it holds drawn directly does:
// only a scale by a whole pixel ratio and a translation by whole device pixels keep it so. The
// styles copy a look they drew before only where this holds.
bool OnWholeDevicePixels(const QPainter& painter, QPoint at);

} // namespace quiravel::toolkit
