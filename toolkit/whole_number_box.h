#pragma once

class QLineEdit;
class QScrollBar;

namespace quiravel::toolkit {

// Makes `box`, the mirror of `bar`'s value, move the bar: when its editing is finished (Enter, or
// the focus leaving it), a whole number within the bar's range (ParseWholeNumber in the box's
// locale) becomes the bar's value, and the box then reads the bar's value as IntegerText writes
// it, whatever was typed. Both must outlive the connection or end it by being destroyed.
void ConnectWholeNumberBox(QLineEdit& box, QScrollBar& bar);

} // namespace quiravel::toolkit
