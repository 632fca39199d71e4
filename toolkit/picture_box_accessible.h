#pragma once

namespace quiravel::toolkit {

// Makes screen readers see every PictureBox as a chart (QAccessible::Chart: an object that shows
// data as a picture), with the name and description set on the widget, rather than as a frame,
// which they announce as a window. Installs an accessible interface factory; called by each
// PictureBox when it is made, and again does nothing.
void InstallPictureBoxAccessible();

} // namespace quiravel::toolkit
