#pragma once

namespace quiravel::toolkit {

// Makes screen readers read every line edit (QLineEdit) whole, and announce each one that takes
// the focus, empty or not (see toolkit/text_box_accessible.cpp). Installs an accessible interface
// factory for line edits, an editable text like Qt's own whose text is one run of attributes from
// the first character to the last; and an event filter on the application, so that a line edit
// that the keyboard focuses selects its text after its focus is told. Called by each form when it
// is made, before its controls, and again does nothing: Qt may make a line edit's interface as
// soon as it is shown, and one made before the factory keeps Qt's.
void InstallTextBoxAccessible();

} // namespace quiravel::toolkit
