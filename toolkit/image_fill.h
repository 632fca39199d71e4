#pragma once

#include <QColor>
#include <QImage>

namespace quiravel::toolkit {

// QImage::fill, leaving the processor's vector registers clean. Qt 6.4's fill returns, on a
// processor with AVX2, with the upper halves of the AVX registers in use, and until something
// clears them every SSE instruction after it pays for their state: measured, the plot's arithmetic
// after a fill (the mapping of kept flights above all) ran up to 3.4 times slower. Nothing to clear
// without AVX.
void FillImage(QImage& image, const QColor& colour);

} // namespace quiravel::toolkit
