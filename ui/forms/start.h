#pragma once

// The start of Qt for Quiravel: its display, and Qt's own texts in Spanish; and the program's
// whole run, which main() is.

#include <QApplication>
#include <QLibraryInfo>
#include <QString>

#include <functional>
#include <memory>

class QTranslator;

namespace quiravel::ui {

// The program's QApplication (toolkit::OpenDisplay). When no display can be opened the process
// writes one Spanish line to standard error, saying so and that QT_QPA_PLATFORM=offscreen runs it
// on a machine without a screen, and ends with status 1; when QT_QPA_PLATFORM names no platform
// that Qt has, the line names what it asked for and the platforms there are instead. Call once,
// with a name that outlives the application (main's argv[0]); null stands for "quiravel".
std::unique_ptr<QApplication> OpenDisplay(char* programName);

// Installs Qt's Spanish translations (qtbase_es.qm in the folder) for the menus and dialogs of
// Qt's own widgets, whatever the user's locale: the program's language is always Spanish, and only
// numbers follow the locale. Returns the installed translator, owned by the application. When the
// file is missing, or there but cannot be read as a translation, writes one line saying which to
// standard error and returns null: Qt's texts stay in English. Needs a QApplication.
QTranslator*
LoadQtTranslations(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// The program from its start to its end, as main() runs it: OpenDisplay, the program's look
// (toolkit::UseProgramLook), LoadQtTranslations, the desktop file name, then RunProgram.
// `beforeFirstForm`, when given, runs once the application is set up and before the first form is
// made (the start-up benchmark's probe watches for the first frame from there). Returns the exit
// status.
int ProgramMain(int argc, char* argv[], const std::function<void()>& beforeFirstForm = {});

} // namespace quiravel::ui
