// The window "Gráficas del movimiento" opened from the main form, on the screens of
// zoom_screens.json: it follows the program's zoom stepped on the main form, and F11 on it fills
// its screen, Esc giving it back its size.

#include "ui/aids/motion_graphs.h"
#include "ui/forms/form1.h"

#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "main_form.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace quiravel::ui {
namespace {

using test::Child;
using toolkit::Zoom;

class OpenedGraphsZoomTest : public testing::Test {
protected:
    OpenedGraphsZoomTest() {
        form = test::MainFormIn();
        test::ShowOn(*form, "large");
        Child<QPushButton>(form.get(), QStringLiteral("Command1"))->click(); // all at 0: refused
        Child<QAction>(form.get(), QStringLiteral("MenuMotionGraphs"))->trigger();
        window = form->findChild<MotionGraphs*>();
    }
    ~OpenedGraphsZoomTest() override {
        form.reset();
        Zoom::Instance().Reset();
    }

    std::unique_ptr<Form1> form;
    MotionGraphs* window = nullptr;
};

TEST_F(OpenedGraphsZoomTest, FollowsTheZoomSteppedOnTheMainForm) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // 8400 by 8700 twips: 560 by 580 pixels at 100 %, 700 by 725 at 125 %.
    EXPECT_EQ(window->size(), QSize(560, 580));
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"))->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Zoom::Instance().Percent(), 125);
    EXPECT_EQ(window->size(), QSize(700, 725));
    QTest::keyClick(form->windowHandle(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->size(), QSize(560, 580));
}

TEST_F(OpenedGraphsZoomTest, F11FillsItsScreenAndEscGivesItBack) {
    ASSERT_NE(window, nullptr);
    window->move(test::ScreenNamed("wide")->geometry().topLeft());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Child<toolkit::PictureBox>(window, QStringLiteral("GraphX"))->setFocus();
    const QRect before = window->geometry();
    QTest::keyClick(window->windowHandle(), Qt::Key_F11);
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->geometry(); },
                                test::kPatienceMs));
    // The largest factor in sixteenths at which 560 by 580 fits 1920 by 1080: 29 / 16.
    EXPECT_EQ(window->ZoomFactor(), 29 / 16.0);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == before; }, test::kPatienceMs));
    EXPECT_EQ(window->ZoomFactor(), 1.0);
}

} // namespace
} // namespace quiravel::ui
