#pragma once

// The main form's replay in motion, driven from a test: the scroll bars set, "Aceptar" pressed,
// the replay started with R on the focused plot or from its action, and its clock moved only when
// the test moves it, so that every frame shows what the test chose.

#include "toolkit/picture_box.h"
#include "ui/aids/replay.h"
#include "ui/forms/form1.h"

#include "support/actions.h"
#include "support/setting_bars.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace quiravel::test {

class ReplayDriver {
public:
    // The form need not be shown yet.
    explicit ReplayDriver(ui::Form1& form)
        : form(form)
        , plot(Child<toolkit::PictureBox>(&form, QStringLiteral("Picture1")))
        , replay(form.findChild<ui::FlightReplay*>()) {
        EXPECT_NE(replay, nullptr);
        action = ActionNamed(*plot, "Repetir en movimiento");
        EXPECT_NE(action, nullptr) << "the plot offers no replay";
        replay->SetClock([this] { return now; });
    }

    void Set(const SimulationInput& input) { EXPECT_TRUE(SetBars(form, input)); }
    void Press() {
        QTest::mouseClick(Child<QPushButton>(&form, QStringLiteral("Command1")), Qt::LeftButton);
    }

    // R, as a person presses it: on the active window, with the focus on the plot.
    void PressR() {
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        plot->setFocus();
        ASSERT_TRUE(plot->hasFocus());
        base = now;
        QTest::keyClick(form.windowHandle(), Qt::Key_R);
    }
    // The menu's action chosen, as from the plot's context menu.
    void Choose() {
        base = now;
        action->trigger();
    }

    // The clock at `ms` milliseconds after the replay's start, and a frame there.
    void At(qint64 ms) {
        now = base + ms;
        replay->Frame();
    }

    // The drawing area painted afresh, markers included, at device resolution.
    QImage Shown() const {
        return plot->grab(plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The drawing area as the window's backing store holds it once the pending repaints are
    // done: what the replay's repaints of a part at a time have left on the screen. Nothing where
    // the store is not at the window's device pixel ratio: Qt's offscreen platform keeps it at
    // ratio 1 on a screen that has a ratio of its own, and only Qt's scaling (QT_SCALE_FACTOR)
    // gives it the device's pixels.
    std::optional<QImage> OnScreen() const {
        QCoreApplication::sendPostedEvents();
        QPaintDevice* device = form.backingStore()->paintDevice();
        EXPECT_EQ(device->devType(), QInternal::Image);
        const auto& store = *static_cast<const QImage*>(device);
        const double ratio = form.devicePixelRatioF();
        if (store.size() != form.size() * ratio) {
            return std::nullopt;
        }
        const QRect area(plot->mapTo(&form, plot->contentsRect().topLeft()) * ratio,
                         plot->contentsRect().size() * ratio);
        return store.copy(area).convertToFormat(QImage::Format_RGB32);
    }
    // Whether the screen shows the image, where the store can tell.
    testing::AssertionResult ScreenShows(const QImage& image) const {
        const std::optional<QImage> shown = OnScreen();
        if (!shown || *shown == image) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the screen shows something else";
    }
    // The drawing kept, markers left out.
    QImage Kept() const { return plot->Drawing().copy(); }

    ui::Form1& form;
    toolkit::PictureBox* plot;
    ui::FlightReplay* replay;
    QAction* action = nullptr;
    qint64 now = 1000; // any start will do
    qint64 base = 0;
};

} // namespace quiravel::test
