#pragma once

// The start of Qt for a program: its application object on a display, its default font, and a
// translation of Qt's own texts.

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace quiravel::toolkit {

// What the process does when Qt cannot open a display: the line it writes to standard error
// (newline included), and its exit status. When QT_QPA_PLATFORM names only platforms that Qt does
// not have, it writes the line that `unknownPlatform` makes instead (when set), from the value
// asked for, control characters made "?", and the names of the platforms there are, sorted.
struct NoDisplay {
    const char* message;
    int status;
    QByteArray (*unknownPlatform)(const QByteArray& asked, const QStringList& available) = nullptr;
};

// The program's QApplication. Qt is given the program's name and no other argument, so none of
// Qt's command-line options (-geometry, -title, -reverse, -style...) changes the program; its
// environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR...) still act. When Qt cannot open a
// display (none set, one that cannot be reached, an unknown platform) the process writes
// `noDisplay`'s line to standard error, and nothing of Qt's, and ends with its status. What Qt
// writes while it starts is held back until then and passed on once it has started. Call once,
// with a name that outlives the application (main's argv[0]).
std::unique_ptr<QApplication> OpenDisplay(char* programName, NoDisplay noDisplay);

// Sets the font of every widget that does not choose its own: the forms' font (FormFont) instead
// of the desktop's, which Qt's own menus and tooltips keep. The style stays the one Qt picked; the
// scroll bars and text boxes have styles of their own. Nothing shown changes: every form sets that
// font on itself. But Qt lays out a new text box's text in the application's font before the box
// takes its form's, and with the desktop's font there, start-up loaded and measured a second font
// only to drop it. Needs a QApplication; call it before any widget is made.
void UseProgramLook();

// Installs a translation of Qt's own texts, the menus and dialogs of its widgets, from a file (such
// as qtbase_es.qm in QLibraryInfo::TranslationsPath), that file and no other. Returns the
// installed translator, owned by the application, or null when the file cannot be loaded (missing,
// or there but not a translation that can be read): Qt's texts stay as they were. Needs a
// QApplication.
QTranslator* InstallQtTranslation(const QString& file);

} // namespace quiravel::toolkit
