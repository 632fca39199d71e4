// The probe of the main form's plot: the tooltip at a pixel of the drawing, at 100 % and 200 %, on
// a screen of pixel ratio 1 ("large") and one of ratio 2 ("retina") of zoom_screens.json. The form
// is made in the Spanish locale.
//
// The press of the high-resolution tests: projectile 1 dropped at x = 100 from time 0, projectile 2
// thrown level at speed 100 from (0, -100) at time 49, final time 50. The extents are x from 0 to
// 100 and y from -12250 (projectile 1 at the end) to 0, so sx = 600 + 48 x and sy = 500 -
// 4000 y / 12250 twips. The sweep's steps are t = k / 96 (k = 0 .. 4800).
// - Projectile 1 falls along sx = 5400 with sy = 500 + 1.6 t^2, a step every 0.15 twips or less.
// - Projectile 2 flies for one second, at d = t - 49 = j / 96 (j = 0 .. 96): x = 100 d, sx = 600 +
//   50 j, y = -100 - 4.9 d^2, sy from 532.65 to 534.25. Its points stand 50 twips apart.
// A device-independent pixel p of the drawing stands for twips (p + 0.5) x 15 / zoom, and a drawn
// point is named within 45 twips of it; the plot area is 600..5400 x 500..4500 twips.

#include "ui/form1.h"

#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <string>
#include <tuple>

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

// Worked by hand from the formulas above (and again in Python over all the steps). "both_n": near
// points of both projectiles, projectile n's nearer; "edge": outside the plot area, near a point.
const ProbeCase kProbeCases[] = {
    // (1102.5, 532.5): projectile 2's point j = 10, (1100, 532.67), t = 49 + 10 / 96 = 49.104,
    // x = 10.42, y = -100.053; the next points are 50 twips away.
    {{"point_2_at100"}, 100, true, {73, 35}, "Proyectil 2  t = 49,1  x = 10,4  y = -100,1"},
    // (5392.5, 2257.5): projectile 1, 7.5 to the right, at t^2 = 1757.5 / 1.6: k = 3182, t =
    // 33.146, y = -4.9 t^2 = -5383.37.
    {{"point_1_at100"}, 100, true, {359, 150}, "Proyectil 1  t = 33,1  x = 100,0  y = -5383,4"},
    // (5362.5, 532.5): projectile 2's j = 95, (5350, 534.22), 12.6 away, before projectile 1, 37.5
    // away: t = 49.990, x = 98.96, y = -104.80.
    {{"both_2_at100"}, 100, true, {357, 35}, "Proyectil 2  t = 50,0  x = 99,0  y = -104,8"},
    // (5377.5, 532.5): projectile 1 22.50 away (k = 433, t = 4.510, y = -99.69), before
    // projectile 2's last point, (5400, 534.25), 22.57 away.
    {{"both_1_at100"}, 100, true, {358, 35}, "Proyectil 1  t = 4,5  x = 100,0  y = -99,7"},
    // (3007.5, 2257.5), far from both: x = 3007.5 / 48 - 12.5 = 50.16, y = -3.0625 x 2257.5 +
    // 1531.25 = -5382.34.
    {{"between_at100"}, 100, true, {200, 150}, "x = 50,2  y = -5382,3"},
    {{"margin_at100"}, 100, true, {20, 20}, ""},
    // (5407.5, 2257.5), right of the plot area, although projectile 1 is 7.5 away.
    {{"edge_at100"}, 100, true, {360, 150}, ""},
    {{"unpressed_at100"}, 100, false, {200, 150}, ""},
    // At 200 % a pixel is 7.5 twips. (1098.75, 536.25): projectile 2's j = 10, 3.8 away.
    {{"point_2_at200"}, 200, true, {146, 71}, "Proyectil 2  t = 49,1  x = 10,4  y = -100,1"},
    // (5388.75, 2253.75): projectile 1's k = 3178, t = 33.104, y = -5369.84.
    {{"point_1_at200"}, 200, true, {718, 300}, "Proyectil 1  t = 33,1  x = 100,0  y = -5369,8"},
    // (5366.25, 536.25): projectile 2's j = 95 16.4 away, projectile 1 33.75.
    {{"both_2_at200"}, 200, true, {715, 71}, "Proyectil 2  t = 50,0  x = 99,0  y = -104,8"},
    // (5381.25, 536.25): projectile 1 18.75 away (k = 457, t = 4.760, y = -111.04), projectile 2's
    // last point 18.86.
    {{"both_1_at200"}, 200, true, {717, 71}, "Proyectil 1  t = 4,8  x = 100,0  y = -111,0"},
    // (3003.75, 2253.75): x = 50.08, y = -5370.86.
    {{"between_at200"}, 200, true, {400, 300}, "x = 50,1  y = -5370,9"},
    {{"margin_at200"}, 200, true, {40, 40}, ""},
    {{"unpressed_at200"}, 200, false, {400, 300}, ""},
};

class PlotProbeTest : public testing::TestWithParam<std::tuple<ProbeCase, const char*>> {
protected:
    PlotProbeTest() {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        form.reset(new Form1); // as the program makes it
        QLocale::setDefault(QLocale::c());
    }
    ~PlotProbeTest() override {
        form.reset();
        Zoom::Instance().Reset();
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, test::kPatienceMs));
    }

    std::unique_ptr<Form1> form;
};

TEST_P(PlotProbeTest, TooltipTellsWhatLiesUnderTheCursor) {
    const auto& [c, screen] = GetParam();
    test::ShowOn(*form, screen);
    ASSERT_EQ(test::ZoomUpTo(c.percent), c.percent);
    if (c.pressed) {
        for (const auto& [bar, value] : {std::pair{3, 100}, std::pair{2, 49}, std::pair{6, -100},
                                         std::pair{10, 100}, std::pair{11, 50}}) {
            Child<QScrollBar>(form.get(), QStringLiteral("HScroll%1").arg(bar))->setValue(value);
        }
        Child<QPushButton>(form.get(), QStringLiteral("Command1"))->click();
    }
    toolkit::PictureBox* plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
    const QPoint at = plot->contentsRect().topLeft() + c.pixel;
    // What Qt sends when the mouse rests there.
    QHelpEvent rest(QEvent::ToolTip, at, plot->mapToGlobal(at));
    QApplication::sendEvent(plot, &rest);
    const QString expected = QString::fromUtf8(c.expected);
    if (expected.isEmpty()) {
        EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    } else {
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().toStdString(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotProbeTest,
                         testing::Combine(testing::ValuesIn(kProbeCases),
                                          testing::Values("large", "retina")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_on_" +
                                    std::get<1>(info.param);
                         });

} // namespace
} // namespace quiravel::ui
