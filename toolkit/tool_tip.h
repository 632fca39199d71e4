#pragma once

#include <QFont>

namespace quiravel::toolkit {

// The font of tooltips at a zoom: the font Qt gives them, as it was before the program first
// zoomed it, times the zoom. Also the font of what is drawn in the tooltip's style. Needs a
// QApplication.
QFont ZoomedToolTipFont(double zoom);

// Makes every tooltip shown from now on use ZoomedToolTipFont(zoom). A tooltip is a window of its
// own, which takes no font from the form; Qt shows one at a time.
void ZoomToolTips(double zoom);

} // namespace quiravel::toolkit
