#pragma once

class QIcon;

namespace quiravel::ui {

class Form1;
class Form2;

// The program's loaded forms: at most one main form and one title form. A form is loaded, that
// is made, when it is first asked for; a main form closed with its close box is gone, and the
// next request loads a new one. Everything here runs on the user-interface thread.

// The main form, loading a new one when none is loaded.
Form1& MainForm();
// The title form, loading it when it is not loaded.
Form2& TitleForm();

// The loaded form, or null when none is.
Form1* LoadedMainForm();
Form2* LoadedTitleForm();

// Destroys every form, loaded or waiting to be destroyed, without raising Unload.
void UnloadForms();

// The start of the program: loads and shows the main form.
void StartProgram();

// Runs the program: starts it, handles events until the title form ends it, then unloads every
// form. Returns the exit status. Needs a QApplication.
int RunProgram();

// The window icon that every form of the program carries: one icon, made on first use and
// released when the QApplication ends. Needs a QApplication.
QIcon WindowIcon();

} // namespace quiravel::ui
