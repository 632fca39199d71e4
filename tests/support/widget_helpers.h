#pragma once

// Helpers of the tests of forms and widgets: finding a form's controls, where its window stands,
// and the zoom.

#include "toolkit/zoom.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <ostream>
#include <string>

namespace quiravel::test {

// How long a test waits for the event loop to bring what it waits for (a timer's frame, a tooltip
// going away): only a hang takes that long, however loaded the machine.
inline constexpr int kPatienceMs = 60000;

// The form's control of that name and type; a failure when there is none.
template <typename T> T* Child(const QWidget* form, const QString& name) {
    T* child = form->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// The screen of that name; a failure, and the primary screen, when there is none.
inline QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    ADD_FAILURE() << "no screen " << name << ": run with the screens of tests/ui/zoom_screens.json";
    return QGuiApplication::primaryScreen();
}

// Shows a window on the screen of that name: a window is shown on the screen it stands on.
inline void ShowOn(QWidget& window, const char* screen) {
    window.move(ScreenNamed(screen)->geometry().topLeft());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// Shows a window and makes it the active one: the keyboard focus and Tab work in it from then on.
inline void ShowActive(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Centred on the available area of its screen, to a pixel.
inline bool IsCentred(const QWidget& form) {
    const QPoint screen = form.screen()->availableGeometry().center();
    const QPoint centre = form.geometry().center();
    return std::abs(centre.x() - screen.x()) <= 1 && std::abs(centre.y() - screen.y()) <= 1;
}

// A sizable window with a close box and no minimize or maximize button.
inline void ExpectSizableWithOnlyACloseBox(const QWidget& form) {
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(form.minimumSize(), form.maximumSize());
}

// A control's name and where it must stand, in pixels.
struct Placement : NamedRow {
    QRect pixels;
};

// Zooms in step by step up to `percent`, as far as the forms' screens allow; the zoom reached.
inline int ZoomUpTo(int percent) {
    toolkit::Zoom& zoom = toolkit::Zoom::Instance();
    while (zoom.Percent() < percent && zoom.CanZoomIn()) {
        zoom.ZoomIn();
    }
    return zoom.Percent();
}

} // namespace quiravel::test

// QRect in failure messages.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x "
         << rect.height() << ")";
}
