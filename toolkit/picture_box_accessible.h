#pragma once

#include <QString>

class QWidget;

namespace quiravel::toolkit {

class PictureBox;

// Makes screen readers see every PictureBox as a chart (QAccessible::Chart: an object that shows
// data as a picture), with the name and description set on the widget, rather than as a frame,
// which they announce as a window. Installs an accessible interface factory; called by each
// PictureBox when it is made, and again does nothing.
void InstallPictureBoxAccessible();

// Has screen readers speak `text` now, as one utterance, whichever control of `widget`'s window
// has the keyboard focus, if that window is the active one; nothing otherwise, or for an empty
// text. The focus stays where it is, so that a screen reader's "where am I" still reads the
// focused control, its name and description, not the text.
//
// The text is the name of a notification of a status bar of the window, both accessible objects
// of no widget, the notification shown anew for every text: Orca 43 speaks a notification when it
// is shown, with no word of its role when it stands in a status bar.
void AnnounceInWindow(QWidget& widget, const QString& text);

// What AnnounceInWindow has had said in `window` (a top-level widget): how many texts, and the
// last one.
struct Announced {
    int Count = 0;
    QString Last;
};
Announced AnnouncedIn(const QWidget& window);

// AnnounceInWindow, if `box` has the keyboard focus.
void Announce(PictureBox& box, const QString& text);

} // namespace quiravel::toolkit
