#pragma once

class QLineEdit;
class QMenu;

namespace quiravel::toolkit {

// Keeps the box from freezing the window on another program's clipboard. On X, Qt reads the
// clipboard or the primary selection synchronously and waits seconds for an owner that never
// answers. Before the box pastes (Ctrl+V, Shift+Insert, the middle button) or opens its menu,
// whose Paste entry Qt enables by reading, the owner is asked for its targets on a connection of
// our own and given half a second. When it answers, Qt goes on as usual and reads quickly; when it
// does not, the paste does nothing and the menu is MenuWithoutPaste. Other platforms, read-only
// boxes and a clipboard the program owns itself keep Qt's behaviour, and so does a program whose
// probe module (toolkit/selection_probe.h), loaded at the first paste guarded, is missing.
void GuardClipboard(QLineEdit& box);

// Qt's standard menu of the box, with its entries, texts, states and actions, but with Paste
// disabled and made without reading the clipboard. The caller owns it.
QMenu* MenuWithoutPaste(QLineEdit& box);

} // namespace quiravel::toolkit
