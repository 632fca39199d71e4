#pragma once

// What a window's screen readers were told, text by text.

#include "toolkit/picture_box_accessible.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace quiravel::test {

// Keeps in `said` the last text announced in `window` (toolkit::AnnouncedIn), when one was
// announced since `count`, the number of announcements seen the call before, which it brings up to
// date.
inline void TakeHeard(const QWidget& window, int& count, std::vector<QString>& said) {
    const toolkit::Announced now = toolkit::AnnouncedIn(window);
    if (now.Count != count) {
        said.push_back(now.Last);
    }
    count = now.Count;
}

} // namespace quiravel::test
