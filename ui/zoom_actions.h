#pragma once

#include <QList>

class QAction;

namespace quiravel::toolkit {
class Form;
} // namespace quiravel::toolkit

namespace quiravel::ui {

// Gives a form the program's zoom steps (toolkit::Zoom) as actions of its window, and returns them
// in this order: "Ampliar" (Ctrl++, Ctrl+=, Ctrl and the keypad's +), "Reducir" (Ctrl+-, Ctrl and
// the keypad's -) and "Tamaño original" (Ctrl+0, Ctrl and the keypad's 0, which is Insert while
// NumLock is off), each showing its first key in a menu and named ZoomIn, ZoomOut and ZoomReset.
// Their keys act while the form's window is active, whichever control has the focus; the keypad's
// are theirs even where the focused control has a use of its own for the key. "Ampliar" and
// "Reducir" are disabled where the zoom cannot go further, and "Tamaño original" at 100 %, as known
// when the zoom changes and when the window comes to a screen. Another widget of the form may show
// them too (in its context menu, say): they are the same actions. They are the form's children.
QList<QAction*> AddZoomActions(toolkit::Form& form);

} // namespace quiravel::ui
