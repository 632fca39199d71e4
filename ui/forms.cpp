#include "ui/forms.h"

#include "ui/form1.h"
#include "ui/form2.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>

// The window icon as an XPM array, `window_icon_xpm`: read by QPixmap directly, with no image
// plugin to look for at start-up.
#include "ui/resources/quiravel.xpm"

namespace quiravel::ui {

namespace {

// Each pointer clears itself when its form is destroyed. A main form closed with its close box
// stays here until it is destroyed, but counts as not loaded from the moment it was closed.
QPointer<Form1> mainForm;
QPointer<Form2> titleForm;

// The one window icon of every form, made on first use. Each icon made afresh would leave its
// own copy of the picture in Qt's pixmap cache when a window shows it, about 5 KB for every new
// main form, until the cache is full at 10 MiB. Pixmaps must go while the QApplication exists:
// its destructor runs the post routine that releases the icon.
QIcon* windowIcon = nullptr;

void ReleaseWindowIcon() {
    delete windowIcon;
    windowIcon = nullptr;
}

template <typename F> F* Loaded(const QPointer<F>& form) {
    return form && !form->IsUnloaded() ? form.data() : nullptr;
}

} // namespace

Form1& MainForm() {
    if (!Loaded(mainForm)) {
        mainForm = new Form1; // deletes itself when closed
    }
    return *mainForm;
}

Form2& TitleForm() {
    if (!Loaded(titleForm)) {
        delete titleForm;
        titleForm = new Form2;
    }
    return *titleForm;
}

Form1* LoadedMainForm() {
    return Loaded(mainForm);
}

Form2* LoadedTitleForm() {
    return Loaded(titleForm);
}

void UnloadForms() {
    delete mainForm;
    delete titleForm;
    // A main form closed just before the end is still waiting for its deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StartProgram() {
    MainForm().Show();
}

int RunProgram() {
    // Closing the main form shows the title form; only the title form ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    StartProgram();
    const int status = QApplication::exec();
    UnloadForms();
    return status;
}

QIcon WindowIcon() {
    if (!windowIcon) {
        windowIcon = new QIcon(QPixmap(window_icon_xpm));
        qAddPostRoutine(ReleaseWindowIcon);
    }
    return *windowIcon;
}

} // namespace quiravel::ui
