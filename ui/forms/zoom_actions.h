#pragma once

#include <QList>

class QAction;

namespace quiravel::toolkit {
class Form;
} // namespace quiravel::toolkit

namespace quiravel::ui {

// Gives a form its zoom steps (toolkit::Form::ZoomIn and the others: the program's zoom in a
// window, the form's own in full screen) and full screen as actions of its window, and returns them
// in this order: "Ampliar" (Ctrl++, Ctrl+=, Ctrl and the keypad's +), "Reducir" (Ctrl+-, Ctrl and
// the keypad's -), "Tamaño original" (Ctrl+0, Ctrl and the keypad's 0, which is Insert while
// NumLock is off) and "Pantalla completa" (F11, checked in full screen), each showing its first key
// in a menu and named ZoomIn, ZoomOut, ZoomReset and FullScreen. Their keys act while the form's
// window is active, whichever control has the focus; the keypad's are theirs even where the focused
// control has a use of its own for the key. Esc takes the window out of full screen too, when no
// shortcut of the window takes it and the focused control has no use for it.
//
// "Ampliar" and "Reducir" are disabled where the zoom cannot go further, and "Tamaño original" at
// the lowest step (100 % in a window), as known when the zoom changes and when the window comes to
// a screen. Another widget of the form may show them too (in its context menu, say): they are the
// same actions. They are the form's children.
QList<QAction*> AddZoomActions(toolkit::Form& form);

} // namespace quiravel::ui
