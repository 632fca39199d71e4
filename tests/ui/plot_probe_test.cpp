// The probe of the main form's plot: the tooltip at a pixel of the drawing, at 100 % and 200 %, on
// a screen of pixel ratio 1 ("large") and one of ratio 2 ("retina") of zoom_screens.json. The form
// is made in the Spanish locale. The probe names the marks of the flights (time marks and key
// points), each with the state at exactly its time, never a step of the sweep.
//
// The press of the high-resolution tests: projectile 1 dropped at x = 100 from time 0, projectile 2
// thrown level at speed 100 from (0, -100) at time 49, final time 50. The extents are x from 0 to
// 100 and y from -12250 (projectile 1 at the end) to 0, so sx = 600 + 48 x and sy = 500 -
// 4000 y / 12250 twips. The sweep spans 50: a time mark every 1.
// - Projectile 1 falls along sx = 5400 with sy = 500 + 1.6 t^2: its marks are at t = 0, 1, ... 50
//   (the launch and the final position among them), sy = 500 + 1.6 k^2; at t it has y = -4.9 t^2
//   and vy = -9.8 t, so at 33 y = -5336.1 and vy = -323.4, and its angle is that of a velocity
//   straight down, (atan2(-1, 0) x 180) / 3.1416 = -89.9998.
// - Projectile 2 flies for one second: its launch at 49, (600, 532.65), and its final position at
//   50, (5400, 534.25), x = 100, y = -104.9, vy = -9.8, speed sqrt(100^2 + 9.8^2) = 100.479 and
//   angle -5.597; each is also a time mark, at the same place, and the key point is named.
// A device-independent pixel p of the drawing stands for twips (p + 0.5) x 15 / zoom, and a mark
// is named within 45 twips of it; the plot area is 600..5400 x 500..4500 twips.

#include "ui/forms/form1.h"

#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "main_form.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace quiravel::ui {
namespace {

using test::Child;
using toolkit::Zoom;

struct ProbeCase : test::NamedRow {
    int percent;
    bool pressed;         // else nothing is drawn yet
    QPoint pixel;         // of the drawing, in device-independent pixels
    const char* expected; // UTF-8; empty for no tooltip
};

// Worked by hand from the formulas above (distances checked again in Python).
const char kP1At33[] = "Proyectil 1: t = 33,0; x = 100,0; y = -5336,1; vx = 0,0; vy = -323,4; "
                       "rapidez = 323,4; ángulo = -90,0";
const char kP2Final[] =
    "Proyectil 2, Posición final: t = 50,00; x = 100,0; y = -104,9; vx = 100,0; "
    "vy = -9,8; rapidez = 100,5; ángulo = -5,6";
const ProbeCase kProbeCases[] = {
    // (5392.5, 2242.5): projectile 1's time mark 33, (5400, 2242.4), 7.5 away.
    {{"time_mark_at100"}, 100, true, {359, 149}, kP1At33},
    // (607.5, 532.5): projectile 2's launch, 7.5 away, and its time mark at 49 at the same place.
    {{"key_point_over_time_mark_at100"},
     100,
     true,
     {40, 35},
     "Proyectil 2, Lanzamiento: t = 49,00; x = 0,0; y = -100,0; vx = 100,0; vy = 0,0; "
     "rapidez = 100,0; ángulo = 0,0"},
    // (5392.5, 532.5): projectile 2's final position 7.70 away, before projectile 1's marks 4
    // (5400, 525.6) and 5 (5400, 540), 10.19 and 10.61 away.
    {{"nearer_projectile_at100"}, 100, true, {359, 35}, kP2Final},
    // (5392.5, 3007.5), on projectile 1's drawn path between its marks 39 and 40, 74.3 and 53.0
    // away: the world there, x = 4792.5 / 48 = 99.84, y = -2507.5 x 12250 / 4000 = -7679.22.
    {{"between_marks_at100"}, 100, true, {359, 200}, "x = 99,8  y = -7679,2"},
    // (5407.5, 532.5), right of the plot area: projectile 2's final position, 7.70 away.
    {{"edge_at100"}, 100, true, {360, 35}, kP2Final},
    // (5407.5, 4507.5), beyond the plot area's corner: projectile 1's final position there, 10.6
    // away.
    {{"corner_at100"},
     100,
     true,
     {360, 300},
     "Proyectil 1, Posición final: t = 50,00; x = 100,0; y = -12250,0; vx = 0,0; vy = -490,0; "
     "rapidez = 490,0; ángulo = -90,0"},
    {{"margin_at100"}, 100, true, {20, 20}, ""},
    {{"unpressed_at100"}, 100, false, {200, 150}, ""},
    // At 200 % a pixel is 7.5 twips. (5396.25, 2238.75): projectile 1's mark 33, 5.2 away.
    {{"time_mark_at200"}, 200, true, {719, 298}, kP1At33},
    // (5403.75, 536.25), right of the plot area: projectile 2's final position 4.2 away.
    {{"edge_at200"}, 200, true, {720, 71}, kP2Final},
    // (5396.25, 3003.75): the marks 39 and 40 are 70.3 and 56.4 away; x = 99.92, y = -7667.73.
    {{"between_marks_at200"}, 200, true, {719, 400}, "x = 99,9  y = -7667,7"},
    {{"margin_at200"}, 200, true, {40, 40}, ""},
    {{"unpressed_at200"}, 200, false, {400, 300}, ""},
};

// A main form made in the Spanish locale, as the program makes it.
class ProbeFormTest {
protected:
    ProbeFormTest() { form = test::MainFormIn(); }
    ~ProbeFormTest() {
        form.reset();
        Zoom::Instance().Reset();
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, test::kPatienceMs));
    }

    void Press(std::initializer_list<std::pair<int, int>> bars) {
        for (const auto& [bar, value] : bars) {
            Child<QScrollBar>(form.get(), QStringLiteral("HScroll%1").arg(bar))->setValue(value);
        }
        Child<QPushButton>(form.get(), QStringLiteral("Command1"))->click();
    }

    // The tooltip shown when the mouse rests on a pixel of the drawing; empty when none is.
    std::string ToolTipAt(QPoint pixel) {
        toolkit::PictureBox* plot =
            Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
        const QPoint at = plot->contentsRect().topLeft() + pixel;
        // What Qt sends when the mouse rests there.
        QHelpEvent rest(QEvent::ToolTip, at, plot->mapToGlobal(at));
        QApplication::sendEvent(plot, &rest);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    }

    std::unique_ptr<Form1> form;
};

class PlotProbeTest : public ProbeFormTest,
                      public testing::TestWithParam<std::tuple<ProbeCase, const char*>> {};

TEST_P(PlotProbeTest, TooltipTellsWhatLiesUnderTheCursor) {
    const auto& [c, screen] = GetParam();
    test::ShowOn(*form, screen);
    ASSERT_EQ(test::ZoomUpTo(c.percent), c.percent);
    if (c.pressed) {
        Press({{3, 100}, {2, 49}, {6, -100}, {10, 100}, {11, 50}});
    }
    EXPECT_EQ(ToolTipAt(c.pixel), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotProbeTest,
                         testing::Combine(testing::ValuesIn(kProbeCases),
                                          testing::Values("large", "retina")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_on_" +
                                    std::get<1>(info.param);
                         });

// Projectile 1 thrown level at 20 from (0, 50) for 5 s, projectile 2 dropped from the origin. A
// sweep step near the end, at t = 4.975, has x = 99.5 and y = -71.28, which a probe naming the
// steps would show as "t = 5,0 x = 99,5 y = -71,3", where the formulas at 5 give 100 and -72.5.
// The probe names the marks, each with the formulas' values at exactly its time. The extents are
// x from 0 to 100 and y from -122.5 (projectile 2 at the end) to 50: sx = 600 + 48 x and sy =
// (286250 - 4000 y) / 172.5.
// - At 4.9: x = 98, y = 50 - 4.9 x 4.9^2 = -67.649, vy = -48.02, speed sqrt(20^2 + 48.02^2) =
//   52.018 and angle (atan2(-48.02, 20) x 180) / 3.1416 = -67.388, at (5304, 3228.09).
// - At 5, the final position: (100, -72.5), vy = -49, speed 52.924, angle -67.796, at (5400,
//   3340.58) on the plot area's right edge.
class ProbeFaultTest : public ProbeFormTest, public testing::Test {};

TEST_F(ProbeFaultTest, NamesMarksWithTheirExactValuesUpToThePlotsEdge) {
    test::ShowOn(*form, "large");
    Press({{5, 50}, {9, 20}, {11, 5}});
    // (5302.5, 3232.5), on the drawn path 4.7 from the mark at 4.9.
    EXPECT_EQ(ToolTipAt({353, 215}), "Proyectil 1: t = 4,9; x = 98,0; y = -67,6; vx = 20,0; "
                                     "vy = -48,0; rapidez = 52,0; ángulo = -67,4");
    // (5407.5, 3337.5), right of the plot area, 8.1 from the final position.
    EXPECT_EQ(ToolTipAt({360, 222}),
              "Proyectil 1, Posición final: t = 5,00; x = 100,0; y = -72,5; vx = 20,0; "
              "vy = -49,0; rapidez = 52,9; ángulo = -67,8");
}

} // namespace
} // namespace quiravel::ui
