#pragma once

// Checks that the tests of both forms make of a form's window and of where its controls stand.

#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <ostream>

namespace quiravel::ui::test {

// A control's name and where it must stand, in pixels (twips / 15).
struct Placement {
    const char* name;
    QRect pixels;
};

inline std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << p.name;
}

// A sizable window with a close box and no minimize or maximize button.
inline void ExpectSizableWithOnlyACloseBox(const QWidget& form) {
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(form.minimumSize(), form.maximumSize());
}

// Centred on the available area of its screen, to a pixel.
inline void ExpectCentredOnItsScreen(const QWidget& form) {
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_LE(std::abs(form.geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(form.geometry().center().y() - screen.center().y()), 1);
}

} // namespace quiravel::ui::test
