#pragma once

#include <QWidget>

namespace quiravel::toolkit {

// A top-level window laid out in twips: a caption, a client area of a given size, a sizable border
// with a close box and no minimize or maximize button. Resizing it moves and stretches nothing.
//
// Show makes it visible, modeless; the first showing after it was made centres it on the screen,
// later showings leave it where it was. Hide keeps every control's value. Closing it with its close
// box raises Form_Unload.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& caption, int widthTwips, int heightTwips);

    void Show();
    void Hide();

    // Whether the form has been closed with its close box. An unloaded form is gone for the
    // program even while it waits to be destroyed; showing it again needs a newly made one.
    bool IsUnloaded() const { return unloaded; }

protected:
    // The Unload event: the user closed the form with its close box. The form closes afterwards.
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent* event) override;

private:
    bool shownBefore = false;
    bool unloaded = false;
};

// The font of every form and its controls, unless a control sets its own. Arial metrics (Liberation
// Sans on Linux) at 7.5 points, so that the longest row label fits its box on one line.
QFont FormFont();

// The font for numbers the program writes: the same glyphs in the same places, but Qt skips text
// shaping (HarfBuzz) for scripts that do not need it, such as Latin digits. Scripts that need
// shaping are still shaped.
QFont UnshapedFont(QFont font);

// Ends the program at once: every window is hidden, no Unload is raised, and the event loop
// returns exit status 0.
void EndProgram();

} // namespace quiravel::toolkit
