#include "ui/forms/forms.h"

#include "ui/forms/form1.h"
#include "ui/forms/form2.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>

// The window icon as an XPM array, `window_icon_xpm`, compiled in: no image plugin to look for at
// start-up.
#include "ui/resources/quiravel.xpm"

#include <array>
#include <cstdio>
#include <cstdlib>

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

// The picture of an XPM array of one character a pixel whose colours are "c #RRGGBB" or "c None",
// as the window icon's is; as Qt's XPM reader reads it, in a tenth of the time.
QImage XpmImage(const char* const* xpm) {
    int width = 0;
    int height = 0;
    int colours = 0;
    std::sscanf(xpm[0], "%d %d %d", &width, &height, &colours);
    std::array<QRgb, 256> palette{}; // characters not in the table: transparent
    for (int n = 0; n < colours; ++n) {
        const char* entry = xpm[1 + n];
        const char* colour = entry + 4; // past "<character> c "
        palette[static_cast<unsigned char>(entry[0])] =
            colour[0] == '#' ? 0xff000000u | std::strtoul(colour + 1, nullptr, 16) : 0u;
    }
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const char* row = xpm[1 + colours + y];
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = palette[static_cast<unsigned char>(row[x])];
        }
    }
    return image;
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
        windowIcon = new QIcon(QPixmap::fromImage(XpmImage(window_icon_xpm)));
        qAddPostRoutine(ReleaseWindowIcon);
    }
    return *windowIcon;
}

} // namespace quiravel::ui
