#pragma once

// The offscreen screens of tests/ui/zoom_screens.json, by name, for the tests run on them.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace quiravel::test {

inline QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    ADD_FAILURE() << "no screen " << name << ": run with the screens of tests/ui/zoom_screens.json";
    return QGuiApplication::primaryScreen();
}

// A window is shown on the screen it stands on.
inline void ShowOn(QWidget& window, const char* screen) {
    window.move(ScreenNamed(screen)->geometry().topLeft());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

} // namespace quiravel::test
