// The keyboard's probe on the main form's focused plot, as a table of transitions: from a press
// that drew, with the probe hidden, the keys and events of a row lead to the probe on a mark, or
// hidden. Run on the "large" screen of zoom_screens.json, where the zoom can step.
//
// The press: projectile 1 thrown at 45 degrees and 20 from the origin, projectile 2 thrown level
// at 20 from (0, 50) at time 1, final time 5; the sweep spans 5, so a time mark every 0.1. With pi
// as 3.1416, vy = 20 sin(0.7854) = 14.1422 (worked by hand to 40 digits).
// A time mark at the time of a launch or of the final position is that key point, not a step of
// its own.
// - Projectile 1, 53 stops in walk order: 0 its launch (t = 0), 1 .. 14 the marks 0.1 .. 1.4, 15
//   the highest point at vy / 9.8 = 1.4431, 16 .. 29 the marks 1.5 .. 2.8, 30 back at its launch
//   height at 2 vy / 9.8 = 2.8862 and crossing y = 0 there, one stop, 31 .. 51 the marks 2.9 ..
//   4.9, 52 its final position at 5.
// - Projectile 2, 42 marks: 0 its launch (t = 1), 1 .. 31 the marks 1.1 .. 4.1, 32 crossing y = 0
//   at 1 + sqrt(50 / 4.9) = 4.1944, 33 .. 40 the marks 4.2 .. 4.9, 41 its final position at 5.

#include "ui/aids/keyboard_probe.h"
#include "ui/aids/plot_points.h"
#include "ui/forms/form1.h"

#include "model/marks.h"
#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "replay_driver.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;

const SimulationInput kLesson{{0, 0, 0, 45, 20}, {1, 0, 50, 0, 20}, 5};
// Launched at the final time: refused.
const SimulationInput kRefused{{5, 0, 0, 45, 20}, {1, 0, 50, 0, 20}, 5};

// What a row does: a key on the focused plot, or an event.
enum class Step { Home, End, Left, Right, Up, Down, Esc, Refused, Press, Zoom, Replay };

// Where the probe stands: a projectile's mark of a kind at a time.
struct On {
    int projectile;
    MarkKind kind;
    double t;
};

struct Transition : test::NamedRow {
    std::vector<Step> steps;
    std::optional<On> expected; // hidden when none
};

// n times a step.
std::vector<Step> Times(int n, Step step) {
    return std::vector<Step>(static_cast<std::size_t>(n), step);
}
std::vector<Step> Then(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> steps;
    for (const std::vector<Step>& part : parts) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

using S = Step;
using K = MarkKind;
constexpr double kApex = 1.4431;
constexpr double kBack = 2.8862;
constexpr double kCrossing2 = 4.1944;

const Transition kTransitions[] = {
    {"home_puts_it_on_projectile_1s_launch", {S::Home}, On{1, K::Launch, 0}},
    {"right_shows_it_as_home_does", {S::Right}, On{1, K::Launch, 0}},
    {"left_shows_it_as_home_does", {S::Left}, On{1, K::Launch, 0}},
    {"up_shows_it_as_home_does", {S::Up}, On{1, K::Launch, 0}},
    {"end_puts_it_on_the_final_point", {S::End}, On{1, K::Final, 5}},
    {"left_at_the_start_stays", {S::Home, S::Left}, On{1, K::Launch, 0}},
    {"right_past_the_time_mark_at_the_launch", {S::Home, S::Right}, On{1, K::TimeMark, 0.1}},
    {"right_twice", {S::Home, S::Right, S::Right}, On{1, K::TimeMark, 0.2}},
    {"right_to_the_highest_point", Then({{S::Home}, Times(15, S::Right)}),
     On{1, K::HighestPoint, kApex}},
    {"right_at_the_end_stays", {S::End, S::Right}, On{1, K::Final, 5}},
    {"left_from_the_end_past_the_time_mark_there", {S::End, S::Left}, On{1, K::TimeMark, 4.9}},
    {"back_at_the_launch_height", Then({{S::Home}, Times(30, S::Right)}),
     On{1, K::BackToLaunchHeight, kBack}},
    // Crossing y = 0 where it is back at the launch height is the same stop, named by both: the
    // next step goes on to the time mark after them (it used to stop at each of the two).
    {"crossing_at_the_same_spot_is_no_stop_of_its_own", Then({{S::Home}, Times(31, S::Right)}),
     On{1, K::TimeMark, 2.9}},
    {"home_again_after_walking", Then({{S::Home}, Times(5, S::Right), {S::Home}}),
     On{1, K::Launch, 0}},
    {"down_from_a_launch_to_a_launch", {S::Home, S::Down}, On{2, K::Launch, 1}},
    // Before projectile 2's launch its launch is the nearest in time.
    {"down_before_the_other_launch", {S::Home, S::Right, S::Down}, On{2, K::Launch, 1}},
    {"down_from_a_time_mark_to_a_time_mark", Then({{S::Home}, Times(11, S::Right), {S::Down}}),
     On{2, K::TimeMark, 1.1}},
    // 1.4 is 0.043 from the highest point, 1.5 0.057; projectile 2 has no highest point.
    {"down_to_the_nearest_in_time", Then({{S::Home}, Times(15, S::Right), {S::Down}}),
     On{2, K::TimeMark, 1.4}},
    // 2.9 is 0.014 from 2.8862; projectile 2 crosses y = 0 only at 4.19.
    {"down_prefers_nearness_to_the_kind", Then({{S::Home}, Times(30, S::Right), {S::Down}}),
     On{2, K::TimeMark, 2.9}},
    {"down_from_the_final_point_to_the_final_point", {S::End, S::Down}, On{2, K::Final, 5}},
    {"up_also_goes_to_the_other_projectile", {S::End, S::Up}, On{2, K::Final, 5}},
    {"down_twice_comes_back", {S::End, S::Down, S::Down}, On{1, K::Final, 5}},
    {"end_on_projectile_2", {S::Home, S::Down, S::End}, On{2, K::Final, 5}},
    {"home_from_projectile_2", {S::End, S::Down, S::Home}, On{1, K::Launch, 0}},
    {"left_on_projectile_2", Then({{S::End, S::Down}, Times(9, S::Left)}),
     On{2, K::CrossesZero, kCrossing2}},
    {"esc_hides_it", {S::Home, S::Right, S::Esc}, std::nullopt},
    {"esc_with_nothing_shown", {S::Esc}, std::nullopt},
    {"right_after_esc_starts_again", {S::End, S::Esc, S::Right}, On{1, K::Launch, 0}},
    {"a_refused_press_hides_it", {S::Home, S::Refused}, std::nullopt},
    {"the_plot_stays_probed_after_a_refusal", {S::Home, S::Refused, S::End}, On{1, K::Final, 5}},
    {"a_new_press_hides_it", {S::End, S::Press}, std::nullopt},
    // A zoom keeps the probe where it was (it used to hide it).
    {"a_zoom_step_keeps_it", {S::End, S::Zoom}, On{1, K::Final, 5}},
    {"a_replay_hides_it", {S::End, S::Replay}, std::nullopt},
};

class KeyboardProbeTest : public testing::TestWithParam<Transition> {
protected:
    KeyboardProbeTest()
        : form(new Form1)
        , drive(*form) {}
    ~KeyboardProbeTest() override {
        form.reset();
        toolkit::Zoom::Instance().Reset();
    }

    std::unique_ptr<Form1> form;
    test::ReplayDriver drive;
};

TEST_P(KeyboardProbeTest, StepLeadsToItsMark) {
    test::ShowOn(*form, "large");
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    drive.Set(kLesson);
    drive.Press();
    drive.plot->setFocus();
    ASSERT_TRUE(drive.plot->hasFocus());
    auto* lesson = form->findChild<KeyboardProbe*>();
    ASSERT_NE(lesson, nullptr);
    ASSERT_FALSE(lesson->Probed());
    QWindow* window = form->windowHandle();
    for (const Step step : GetParam().steps) {
        switch (step) {
        case S::Home:
            QTest::keyClick(window, Qt::Key_Home);
            break;
        case S::End:
            QTest::keyClick(window, Qt::Key_End);
            break;
        case S::Left:
            QTest::keyClick(window, Qt::Key_Left);
            break;
        case S::Right:
            QTest::keyClick(window, Qt::Key_Right);
            break;
        case S::Up:
            QTest::keyClick(window, Qt::Key_Up);
            break;
        case S::Down:
            QTest::keyClick(window, Qt::Key_Down);
            break;
        case S::Esc:
            QTest::keyClick(window, Qt::Key_Escape);
            break;
        case S::Refused:
            drive.Set(kRefused);
            drive.Press();
            break;
        case S::Press:
            drive.Press();
            break;
        case S::Zoom:
            ASSERT_TRUE(toolkit::Zoom::Instance().CanZoomIn());
            toolkit::Zoom::Instance().ZoomIn();
            break;
        case S::Replay:
            QTest::keyClick(window, Qt::Key_R);
            ASSERT_TRUE(drive.replay->IsRunning());
            break;
        }
        drive.plot->setFocus(); // a press by the mouse may have taken it
    }
    const std::optional<std::size_t> probed = lesson->Probed();
    const std::optional<On>& expected = GetParam().expected;
    ASSERT_EQ(probed.has_value(), expected.has_value());
    if (!expected) {
        return;
    }
    const NamedPoint& point = form->findChild<PlotPoints*>()->Points().Points[*probed];
    EXPECT_EQ(point.Projectile, expected->projectile);
    ASSERT_TRUE(point.Mark.has_value());
    EXPECT_EQ(point.Mark->Kind, expected->kind);
    EXPECT_NEAR(point.T, expected->t, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Walks, KeyboardProbeTest, testing::ValuesIn(kTransitions),
                         test::RowName());

// The plot's context menu at 150 %: "Velocidad de la repetición" is a submenu, in the menu's
// zoomed font, a window of its own as the menu is.
TEST(LessonMenuTest, PaceIsASubmenuInTheMenusFont) {
    auto form = std::make_unique<Form1>();
    test::ShowOn(*form, "large");
    ASSERT_EQ(test::ZoomUpTo(150), 150);
    auto* plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                      plot->mapTo(form.get(), QPoint(50, 40)));
    QMenu* menu = plot->ContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QMenu* pace = nullptr;
    for (const QAction* action : menu->actions()) {
        if (action->text() == QString::fromUtf8("Velocidad de la repetición")) {
            pace = QMenu::menuInAction(action);
        }
    }
    ASSERT_NE(pace, nullptr) << "no submenu of the replay's pace";
    EXPECT_NE(menu->font(), QApplication::font(menu));
    EXPECT_EQ(pace->font(), menu->font());
    menu->hide();
    form.reset();
    toolkit::Zoom::Instance().Reset();
}

} // namespace
} // namespace quiravel::ui
