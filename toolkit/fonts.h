#pragma once

// The fonts of the forms and what the toolkit's widgets do with them: the forms' font, a font at
// the zoom, and the font of the numbers the program writes.

#include <QFont>

namespace quiravel::toolkit {

// The font of every form and its controls, unless a control sets its own. Arial metrics (Liberation
// Sans on Linux) at 7.5 points, so that the longest row label fits its box on one line.
QFont FormFont();

// A font at the zoom's multiple of its point size.
QFont ZoomedFont(QFont font, double zoom);

// The font for numbers the program writes: the same glyphs in the same places, but Qt skips text
// shaping (HarfBuzz) for scripts that do not need it, such as Latin digits. Scripts that need
// shaping are still shaped.
QFont UnshapedFont(QFont font);

} // namespace quiravel::toolkit
