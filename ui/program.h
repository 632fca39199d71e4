#pragma once

#include <functional>

namespace quiravel::ui {

// The program from its start to its end, as main() runs it: Qt on a display (toolkit::OpenDisplay,
// which ends the process when there is none), the program's look, Qt's texts in Spanish, the
// desktop file name, then RunProgram. `beforeFirstForm`, when given, runs once the application is
// set up and before the first form is made (the start-up benchmark's probe watches for the first
// frame from there). Returns the exit status.
int ProgramMain(int argc, char* argv[], const std::function<void()>& beforeFirstForm = {});

} // namespace quiravel::ui
