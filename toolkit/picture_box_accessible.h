#pragma once

#include <QString>

namespace quiravel::toolkit {

class PictureBox;

// Makes screen readers see every PictureBox as a chart (QAccessible::Chart: an object that shows
// data as a picture), with the name and description set on the widget, rather than as a frame,
// which they announce as a window. Installs an accessible interface factory; called by each
// PictureBox when it is made, and again does nothing.
void InstallPictureBoxAccessible();

// Has screen readers speak `text` now, as one utterance, if the box has the keyboard focus; does
// nothing otherwise, or for an empty text.
//
// The text is told as the name of an accessible child of the chart made for it, a static text
// that takes the focus: the focus event is the one a screen reader speaks at once. The child stays
// until the next utterance, which takes its place, so that two utterances in a row are two focus
// changes even with the same text.
void Announce(PictureBox& box, const QString& text);

} // namespace quiravel::toolkit
