#pragma once

// The start of Qt for the program: its application object on a display, its default font, and
// Qt's own texts in Spanish.

#include <QApplication>
#include <QLibraryInfo>
#include <QString>

#include <memory>

class QTranslator;

namespace quiravel::toolkit {

// The line written to standard error, and the exit status, when no display can be opened.
inline constexpr const char* kNoDisplayMessage =
    "quiravel: no se encontró ninguna pantalla gráfica. Inicie el programa en una sesión gráfica "
    "(DISPLAY o WAYLAND_DISPLAY) o, en una máquina sin pantalla, con QT_QPA_PLATFORM=offscreen.\n";
inline constexpr int kNoDisplayStatus = 1;

// The program's QApplication. Qt is given the program's name and no other argument, so none of
// Qt's command-line options (-geometry, -title, -reverse, -style...) changes the program; its
// environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR...) still act. When Qt cannot open a
// display (none set, one that cannot be reached, an unknown platform) the process writes
// kNoDisplayMessage to standard error, and nothing of Qt's, and ends with kNoDisplayStatus. What
// Qt writes while it starts is held back until then and passed on once it has started. Call once,
// with a name that outlives the application (main's argv[0]); null stands for "quiravel".
std::unique_ptr<QApplication> OpenDisplay(char* programName);

// Sets the font of every widget that does not choose its own: the forms' font (FormFont) instead
// of the desktop's, which Qt's own menus and tooltips keep. The style stays the one Qt picked; the
// scroll bars and text boxes have styles of their own. Nothing shown changes: every form sets that
// font on itself. But Qt lays out a new text box's text in the
// application's font before the box takes its form's, and with the desktop's font there, start-up
// loaded and measured a second font only to drop it. Needs a QApplication; call it before any
// widget is made.
void UseProgramLook();

// Installs Qt's Spanish translations (qtbase_es.qm in the folder) for the menus and dialogs of
// Qt's own widgets, whatever the user's locale: the program's language is always Spanish, and only
// numbers follow the locale. Returns the installed translator, owned by the application. When the
// file is missing, writes one line saying so to standard error and returns null: Qt's texts stay
// in English. Needs a QApplication.
QTranslator*
LoadQtTranslations(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace quiravel::toolkit
