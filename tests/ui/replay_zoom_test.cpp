// The replay in motion above 100 %, on the screens of zoom_screens.json: "large" (pixel ratio 1),
// where the main form fits up to 300 %, and "retina" (pixel ratio 2), where it fits at 250 %.

#include "ui/forms/form1.h"

#include "toolkit/zoom.h"

#include "replay_driver.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>
#include <utility>

namespace quiravel::ui {
namespace {

using toolkit::Zoom;

// Projectile 1 thrown up and across, 2 launched 3 later from the left; 4 s in all.
const SimulationInput kShort{{0, -50, 20, 60, 40}, {3, -100, -20, 30, 60}, 4};

struct ZoomCase : test::NamedRow {
    const char* screen;
    int percent;
    bool screenReadable; // see test::ReplayDriver::OnScreen
};

class ReplayZoomTest : public testing::TestWithParam<ZoomCase> {
protected:
    ReplayZoomTest()
        : form(new Form1)
        , drive(*form) {
        EXPECT_EQ(Zoom::Instance().Percent(), 100);
        test::ShowOn(*form, GetParam().screen);
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_EQ(drive.OnScreen().has_value(), GetParam().screenReadable);
        drive.Set(kShort);
    }
    ~ReplayZoomTest() override {
        form.reset();
        Zoom::Instance().Reset();
    }

    // Ctrl++ or Ctrl+- on the window until the zoom stands at `percent`.
    void ZoomTo(int percent) {
        Zoom& zoom = Zoom::Instance();
        for (int steps = 0; zoom.Percent() != percent && steps < 6; ++steps) {
            QTest::keyClick(form->windowHandle(),
                            zoom.Percent() < percent ? Qt::Key_Plus : Qt::Key_Minus,
                            Qt::ControlModifier);
            EXPECT_FALSE(drive.replay->IsRunning()) << "a zoom step did not stop the replay";
        }
        ASSERT_EQ(zoom.Percent(), percent);
    }

    // The press drawn at once at the zoom of now: its drawing, kept and painted.
    std::pair<QImage, QImage> PressedAtOnce() {
        drive.Press();
        return {drive.Kept(), drive.Shown()};
    }

    std::unique_ptr<Form1> form;
    test::ReplayDriver drive;
};

TEST_P(ReplayZoomTest, EndsOnExactlyTheDrawingOfThePressAtTheZoom) {
    ZoomTo(GetParam().percent);
    const auto [kept, shown] = PressedAtOnce();
    drive.PressR();
    ASSERT_TRUE(drive.replay->IsRunning());
    for (qint64 ms = 0; ms < 4000; ms += 100) {
        drive.At(ms);
    }
    ASSERT_TRUE(drive.ScreenShows(drive.Shown())) << "the repaints of parts left something stale";
    drive.At(4000);
    EXPECT_FALSE(drive.replay->IsRunning());
    EXPECT_TRUE(drive.Kept() == kept);
    EXPECT_TRUE(drive.Shown() == shown);
    EXPECT_TRUE(drive.ScreenShows(shown));
}

// A zoom step mid-replay, up from 100 % or down to it, stops the replay: the plot is at once the
// whole drawing at the new zoom, as a press there draws it.
TEST_P(ReplayZoomTest, ZoomStepStopsItOnTheWholeDrawingAtTheNewZoom) {
    const int percent = GetParam().percent;
    for (const auto& [from, to] : {std::pair{100, percent}, std::pair{percent, 100}}) {
        ZoomTo(to);
        const auto [kept, shown] = PressedAtOnce();
        const QString description =
            QAccessible::queryAccessibleInterface(drive.plot)->text(QAccessible::Description);
        ZoomTo(from);
        drive.PressR();
        drive.At(3200);
        ASSERT_TRUE(drive.replay->IsRunning());
        ASSERT_FALSE(drive.replay->Markers().empty());
        ZoomTo(to);
        EXPECT_TRUE(drive.replay->Markers().empty()) << from << " to " << to;
        EXPECT_TRUE(drive.Kept() == kept) << from << " to " << to;
        EXPECT_TRUE(drive.Shown() == shown) << from << " to " << to;
        EXPECT_TRUE(drive.ScreenShows(shown)) << from << " to " << to;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(drive.plot)->text(QAccessible::Description),
                  description);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReplayZoomTest,
                         testing::Values(ZoomCase{"ratio_1_at_150", "large", 150, true},
                                         ZoomCase{"ratio_1_at_300", "large", 300, true},
                                         ZoomCase{"ratio_2_at_250", "retina", 250, false}),
                         test::RowName());

} // namespace
} // namespace quiravel::ui
