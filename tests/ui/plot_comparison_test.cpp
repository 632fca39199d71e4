// The two flights compared on the main form's plot, and earlier presses kept to compare with:
// "Encuentro" (E), "Conservar disparos anteriores" (A), "Borrar disparos anteriores" and "Copiar
// datos" (Ctrl+Shift+C). The form is made in the Spanish locale.
//
// The presses, each projectile as (launch time, x0, y0, angle, speed), worked by hand:
//
// Crossing: 1 = (0, 0, 0, 0, 10) flies level from the origin, x = 10 t, y = -4.9 t^2; 2 = (2, 20,
// 0, 0, 0) is dropped at x = 20 at t = 2; final time 5. The plot spans x from 0 to 50 and y from
// -122.5 to 0: sx = 600 + 96 x, sy = 500 - 4000 y / 122.5. 1 passes x = 20 at t = 2, at y = -19.6,
// where 2 comes 2 s after its launch, at t = 4: the paths cross at (20, -19.6), (2520, 1140)
// twips. From t = 2 on, 2 falls from 19.6 above 1, and 1 moves away across and falls faster: they
// are nearest at t = 2, 19.6 apart, 1 at (2520, 1140) and 2 at (2520, 500).
//
// Dart: 1 = (0, 0, 0, 45, 30) aimed at 2 = (0, 50, 50, 0, 0), dropped as it is thrown; final time
// 5. Both fall alike, so the dart flies straight at the target and reaches x = 50 at 50 / (30 cos
// 45) = 2.357, where the target has fallen 4.9 * 2.357^2 = 27.22 to y = 22.78: they meet there.
//
// Apart: 1 = (0, 0, 0, 0, 10) and 2 = (0, -50, 10, 0, 20), both thrown level, final time 6: 2 is
// 50 - 10 t behind 1 and 10 above it, sqrt((50 - 10 t)^2 + 100) apart: 51,0 at t = 0, 41,2 at 1,
// 31,6 at 2. The plot spans x from -50 to 70 and y from -176.4 to 10: sx = 2600 + 40 x,
// sy = (133200 - 4000 y) / 186.4. Time marks every 0.2.
//
// Same path: 1 = (0, 0, 0, 45, 20) and 2 = (2, 0, 0, 45, 20), final time 5. At t = 2, 1 is at
// (28.28, 28.28 - 19.6 = 8.68) and 2 at the origin; from then on they move apart only in height,
// 1 at 19.6 less upwards: level at t = 2 + 8.68 / 19.6 = 2.44, 28.28 apart.

#include "ui/aids/earlier_shots.h"
#include "ui/aids/keyboard_probe.h"
#include "ui/aids/mouse_probe.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/replay.h"
#include "ui/forms/form1.h"

#include "model/extents.h"
#include "model/frame.h"
#include "model/plot.h"
#include "model/settings.h"
#include "model/sweep.h"
#include "toolkit/drawing_record.h"
#include "toolkit/picture_box.h"
#include "toolkit/picture_box_accessible.h"

#include "main_form.h"
#include "replay_driver.h"
#include "support/actions.h"
#include "support/pixel_differences.h"
#include "support/setting_bars.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;
using Figures = toolkit::FiguresOverlay::Figures;

constexpr SimulationInput kCrossing{{0, 0, 0, 0, 10}, {2, 20, 0, 0, 0}, 5};
constexpr SimulationInput kDart{{0, 0, 0, 45, 30}, {0, 50, 50, 0, 0}, 5};
constexpr SimulationInput kSamePath{{0, 0, 0, 45, 20}, {2, 0, 0, 45, 20}, 5};
// Both launched at 0 from the origin and from (10, 0), at 45 and the speed given.
SimulationInput Thrown(int speed) {
    return {{0, 0, 0, 45, static_cast<std::int16_t>(speed)},
            {0, 10, 0, 45, static_cast<std::int16_t>(speed)},
            4};
}
constexpr SimulationInput kApart{{0, 0, 0, 0, 10}, {0, -50, 10, 0, 20}, 6};
const SimulationInput kRefused{}; // everything at 0

// Where the plot of kApart puts a position.
QPointF OnApartPlot(double x, double y) {
    return {2600 + 40 * x, (133200 - 4000 * y) / 186.4};
}
// Both of kApart at t, on its plot.
std::pair<QPointF, QPointF> ApartAt(double t) {
    return {OnApartPlot(10 * t, -4.9 * t * t), OnApartPlot(-50 + 20 * t, 10 - 4.9 * t * t)};
}

constexpr Rgb kFadedBlue{153, 153, 243};
constexpr Rgb kFadedGreen{153, 243, 153};

// A main form made in the Spanish locale, shown and active, with the plot focused.
class ComparisonTest : public testing::Test {
protected:
    ComparisonTest()
        : form(MakeForm()) {
        test::ShowActive(*form);
        plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
        comparison = Comparison{form->findChild<EarlierShots*>(), plot};
        EXPECT_NE(comparison.earlier, nullptr);
        plot->setFocus();
    }
    ~ComparisonTest() override {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    }

    // A main form as the program makes it, in the locale (Spanish by default).
    static std::unique_ptr<Form1> MakeForm(const QLocale& locale = QLocale(QLocale::Spanish,
                                                                           QLocale::Spain)) {
        return test::MainFormIn(locale);
    }
    // The aids of the plot that the tests look into.
    struct Lesson {
        const Form1& form;
        std::optional<std::size_t> Probed() const {
            return form.findChild<KeyboardProbe*>()->Probed();
        }
        const ProbePoints& Points() const { return form.findChild<PlotPoints*>()->Points(); }
        QString ToolTip(double x, double y) const {
            return form.findChild<MouseProbe*>()->ToolTip(x, y);
        }
    };
    Lesson Lesson() const { return {*form}; }
    struct Comparison {
        EarlierShots* earlier = nullptr;
        toolkit::PictureBox* plot = nullptr;
        std::vector<Shot> ShownEarlier() const { return earlier->Shown(); }
        const toolkit::FiguresOverlay& Figures(const char* name) const {
            return *static_cast<const toolkit::FiguresOverlay*>(
                plot->OverlayNamed(QString::fromLatin1(name)));
        }
        const toolkit::FiguresOverlay& EncounterFigures() const { return Figures("encounter"); }
        const toolkit::FiguresOverlay& ApartFigures() const { return Figures("apart"); }
    };
    // The text of the keyboard probe's point.
    QString Probed() const {
        const std::optional<std::size_t> probed = Lesson().Probed();
        return probed ? Lesson().Points().Points[*probed].Text : QString();
    }
    // The lines between the two at the times probed or replayed, end to end in twips.
    std::vector<std::pair<QPointF, QPointF>> ApartLines() const {
        std::vector<std::pair<QPointF, QPointF>> lines;
        if (comparison.ApartFigures().IsShown()) {
            for (const auto& line : comparison.ApartFigures().Shown().Lines) {
                lines.push_back({{line.x1, line.y1}, {line.x2, line.y2}});
            }
        }
        return lines;
    }

    QAction* Action(const char* text) const {
        QAction* action = test::ActionNamed(*plot, text);
        EXPECT_NE(action, nullptr) << "no entry " << text;
        return action;
    }
    QAction* Encounter() const { return Action("Encuentro"); }
    QAction* Keep() const { return Action("Conservar disparos anteriores"); }
    QAction* Forget() const { return Action("Borrar disparos anteriores"); }
    QAction* CopyData() const { return Action("Copiar datos"); }

    static void Set(Form1& on, const SimulationInput& input) {
        EXPECT_TRUE(test::SetBars(on, input));
    }
    static void Press(Form1& on, const SimulationInput& input) {
        Set(on, input);
        Child<QPushButton>(&on, QStringLiteral("Command1"))->click();
    }
    void Press(const SimulationInput& input) { Press(*form, input); }
    // A key on the focused plot, as the keyboard gives it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        plot->setFocus();
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }

    // The points of the drawing in the earlier presses' colours.
    std::size_t FadedPoints() const {
        std::size_t faded = 0;
        for (const toolkit::DrawingRecord::Call& call : plot->Record().Calls()) {
            faded += call.kind == toolkit::DrawingRecord::Kind::Point &&
                             (call.colour == kFadedBlue || call.colour == kFadedGreen)
                         ? 1
                         : 0;
        }
        return faded;
    }

    // Whether the plot shows exactly what the press of `input` draws over `earlier` (oldest first)
    // on a surface that keeps every call: the frame at the extents holding them all, the time
    // sweep of each earlier press there faded, then the press's own. To the device pixel, at the
    // plot's zoom and pixel ratio and at each (zoom, ratio) of `at`; and no earlier press but
    // those is shown.
    testing::AssertionResult
    DrawnOver(const SimulationInput& input, const std::vector<SimulationInput>& earlier,
              const std::vector<std::pair<double, double>>& at = {}) const {
        std::vector<SimulationInput> shown;
        for (const Shot& shot : comparison.ShownEarlier()) {
            shown.insert(shown.begin(), shot.Input);
        }
        const auto settings = [](const std::vector<SimulationInput>& inputs) {
            std::vector<SettingValues> values;
            for (const SimulationInput& input : inputs) {
                values.push_back(SettingValuesOf(input));
            }
            return values;
        };
        if (settings(shown) != settings(earlier)) {
            return testing::AssertionFailure() << shown.size() << " earlier presses shown";
        }
        toolkit::DrawingRecord every;
        every.SetColours(plot->Record().Background(),
                         QColor(plot->Record().Foreground().red, plot->Record().Foreground().green,
                                plot->Record().Foreground().blue));
        const toolkit::LocaleNumberFormat spanish(QLocale(QLocale::Spanish, QLocale::Spain));
        const PlotExtents extents =
            ExtentsHolding(CombineExtents(ExtentsOf(input.Projectile1, input.FinalTime),
                                          ExtentsOf(input.Projectile2, input.FinalTime)),
                           earlier);
        DrawPlotFrame(extents, every, AxisFormat(spanish));
        for (const SimulationInput& press : earlier) {
            TimeSweep(press, extents, every, nullptr, kFadedTrajectoryColours);
        }
        every.Mark(SurfaceMark::SweepStart);
        TimeSweep(input, extents, every);
        std::vector<toolkit::DrawingGeometry> geometries{plot->Geometry()};
        for (const auto& [zoom, ratio] : at) {
            geometries.emplace_back(zoom, ratio, plot->Geometry().Size() * zoom);
        }
        for (const toolkit::DrawingGeometry& geometry : geometries) {
            if (plot->Record().Rendered(geometry, plot->font()) !=
                every.Rendered(geometry, plot->font())) {
                return testing::AssertionFailure()
                       << "the plot is drawn otherwise at zoom " << geometry.Zoom()
                       << ", pixel ratio " << geometry.Ratio();
            }
        }
        return testing::AssertionSuccess();
    }

    // The drawing area as the widget paints it, overlays included.
    QImage Shown() const {
        return plot->grab(plot->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the form has said last to screen readers (see toolkit/picture_box_accessible.h).
    QString SaidLast() const { return toolkit::AnnouncedIn(*form).Last; }

    // The tooltip shown when the mouse rests on pixel `pixel` of the drawing; empty for none.
    QString ToolTipAt(QPoint pixel) const {
        const QPoint at = plot->contentsRect().topLeft() + pixel;
        QHelpEvent rest(QEvent::ToolTip, at, plot->mapToGlobal(at));
        QApplication::sendEvent(plot, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    std::unique_ptr<Form1> form;
    toolkit::PictureBox* plot = nullptr;
    Comparison comparison;
};

// Two drawings made of the same calls, texts and marks.
testing::AssertionResult SameCalls(const toolkit::DrawingRecord& a,
                                   const toolkit::DrawingRecord& b) {
    if (a.CallCount() != b.CallCount()) {
        return testing::AssertionFailure() << a.CallCount() << " calls against " << b.CallCount();
    }
    for (std::size_t n = 0; n < a.CallCount(); ++n) {
        const toolkit::DrawingRecord::Call& x = a.Calls()[n];
        const toolkit::DrawingRecord::Call& y = b.Calls()[n];
        const bool same =
            x.x1 == y.x1 && x.y1 == y.y1 && x.x2 == y.x2 && x.y2 == y.y2 && x.colour == y.colour &&
            x.kind == y.kind &&
            (x.kind != toolkit::DrawingRecord::Kind::Text || a.TextOf(x) == b.TextOf(y));
        if (!same) {
            return testing::AssertionFailure() << "call " << n << " differs";
        }
    }
    if (a.Marks() != b.Marks()) {
        return testing::AssertionFailure() << "the marks differ";
    }
    return testing::AssertionSuccess();
}

TEST_F(ComparisonTest, StartsWithEveryAidOffAndNothingKept) {
    ASSERT_NE(Encounter(), nullptr);
    EXPECT_FALSE(Encounter()->isChecked());
    EXPECT_FALSE(Keep()->isChecked());
    EXPECT_FALSE(Forget()->isEnabled());
    EXPECT_FALSE(CopyData()->isEnabled());
    EXPECT_FALSE(comparison.EncounterFigures().IsShown());
    Press(kCrossing);
    EXPECT_EQ(FadedPoints(), 0u);
    EXPECT_FALSE(Forget()->isEnabled());
    EXPECT_TRUE(CopyData()->isEnabled());
}

// E shows the rings, the line, the cross and the note over the plot, only where it covers, and
// says them; E again leaves the plot as it was, to the pixel.
TEST_F(ComparisonTest, EncounterMarksTheNearestPositionsAndTheCrossing) {
    Press(kCrossing);
    const QImage before = Shown();
    Key(Qt::Key_E);
    ASSERT_TRUE(Encounter()->isChecked());
    const toolkit::FiguresOverlay& overlay = comparison.EncounterFigures();
    EXPECT_TRUE(overlay.IsShown());
    const Figures& figures = overlay.Shown();
    ASSERT_EQ(figures.Rings.size(), 2u);
    EXPECT_NEAR(figures.Rings[0].x, 2520, 0.01);
    EXPECT_NEAR(figures.Rings[0].y, 1140, 0.01);
    EXPECT_EQ(figures.Rings[0].colour, (Rgb{0, 0, 225}));
    EXPECT_NEAR(figures.Rings[1].x, 2520, 0.01);
    EXPECT_NEAR(figures.Rings[1].y, 500, 0.01);
    EXPECT_EQ(figures.Rings[1].colour, (Rgb{0, 225, 0}));
    ASSERT_EQ(figures.Lines.size(), 1u);
    EXPECT_NEAR(figures.Lines[0].y1, 1140, 0.01);
    EXPECT_NEAR(figures.Lines[0].y2, 500, 0.01);
    ASSERT_EQ(figures.Crosses.size(), 1u);
    EXPECT_NEAR(figures.Crosses[0].x, 2520, 0.01);
    EXPECT_NEAR(figures.Crosses[0].y, 1140, 0.01);
    ASSERT_EQ(figures.Notes.size(), 1u);
    EXPECT_EQ(figures.Notes[0].text.toStdString(),
              "Distancia mínima 19,6 en t = 2,00\n"
              "Las trayectorias se cruzan en (20,0; -19,6): el proyectil 1 pasa en t = 2,00 y el 2 "
              "en t = 4,00");
    EXPECT_EQ(SaidLast().toStdString(),
              "Distancia mínima 19,6 en t 2,00. Las trayectorias se cruzan en equis 20,0, ye menos "
              "19,6. El proyectil 1 pasa en t 2,00 y el 2 en t 4,00.");

    // Over the drawing, never in it, and only where it says it covers.
    const QImage shown = Shown();
    EXPECT_FALSE(shown == before);
    EXPECT_TRUE(plot->Drawing().convertToFormat(QImage::Format_RGB32) == before);
    const QRegion differ = test::PixelDifferences(shown, before);
    EXPECT_TRUE((differ - overlay.Covers(plot->Geometry())).isEmpty())
        << "painted outside what it covers";

    // A new press moves it to the new press's flights.
    Press(kDart);
    EXPECT_EQ(overlay.Shown().Notes.at(0).text.section(QLatin1Char('\n'), 0, 0).toStdString(),
              "Se encuentran en t = 2,36, en (50,0; 22,8)");

    Key(Qt::Key_E);
    EXPECT_FALSE(Encounter()->isChecked());
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_EQ(SaidLast(), QStringLiteral("Encuentro desactivado"));
    Press(kCrossing);
    EXPECT_TRUE(Shown() == before) << "switched off, the plot is not what it was";
}

// With E on, the probe names the crossing: the mouse near it, the keyboard on a walk of the
// crossings after the flights' (Down from projectile 2's launch at 2), spoken too; and with E off
// the crossing is no point of the probe.
TEST_F(ComparisonTest, ProbeNamesTheCrossingsByMouseAndKeyboard) {
    Press(kCrossing);
    Key(Qt::Key_E);
    Key(Qt::Key_Home);
    EXPECT_TRUE(Probed().startsWith(QStringLiteral("Proyectil 1, Lanzamiento")));
    EXPECT_FALSE(Probed().contains(QStringLiteral("distancia"))) << "2 is not launched yet";
    Key(Qt::Key_Down);
    EXPECT_TRUE(Probed().startsWith(QStringLiteral("Proyectil 2, Lanzamiento: t = 2,00")));
    // 1 at (20, -19.6), 2 at (20, 0).
    EXPECT_TRUE(Probed().endsWith(QStringLiteral("; distancia = 19,6"))) << Probed().toStdString();
    Key(Qt::Key_Down);
    EXPECT_EQ(Probed().toStdString(),
              "Las trayectorias se cruzan en (20,0; -19,6): el proyectil 1 pasa en t = 2,00 y el 2 "
              "en t = 4,00");
    EXPECT_TRUE(plot->accessibleDescription().startsWith(
        QStringLiteral("Las trayectorias se cruzan en equis 20,0, ye menos 19,6. El proyectil 1 "
                       "pasa en t 2,00 y el 2 en t 4,00.")))
        << plot->accessibleDescription().toStdString();
    Key(Qt::Key_Down); // back to projectile 1, at the crossing's time
    EXPECT_TRUE(Probed().startsWith(QStringLiteral("Proyectil 1: t = 4,0")))
        << Probed().toStdString();
    Key(Qt::Key_E);
    EXPECT_FALSE(Probed().contains(QStringLiteral("distancia"))) << "said only with E on";
    for (const NamedPoint& point : Lesson().Points().Points) {
        EXPECT_FALSE(point.Text.startsWith(QStringLiteral("Las trayectorias"))) << "E is off";
    }
}

// In the C locale, the crossing's text at its very place, over projectile 1's time mark at 2 and
// projectile 2's at 4 there.
TEST_F(ComparisonTest, CrossingIsNamedInTheUsersLocale) {
    const std::unique_ptr<Form1> c = MakeForm(QLocale::c());
    test::ShowActive(*c);
    Press(*c, kCrossing);
    auto* lesson = c->findChild<MouseProbe*>();
    EXPECT_TRUE(lesson->ToolTip(2520, 1140).startsWith(QStringLiteral("Proyectil")));
    QAction* encounter = test::ActionNamed(
        *Child<toolkit::PictureBox>(c.get(), QStringLiteral("Picture1")), "Encuentro");
    ASSERT_NE(encounter, nullptr);
    encounter->trigger();
    EXPECT_EQ(lesson->ToolTip(2520, 1140).toStdString(),
              "Las trayectorias se cruzan en (20.0; -19.6): el proyectil 1 pasa en t = 2.00 y el 2 "
              "en t = 4.00");
}

// With A on, the probe names the marks of the earlier presses shown, the most recent 1, each
// flight a walk of its own after the press's; their key points ringed in the lighter colours.
// Thrown(20)'s projectile 1 is highest at t = 14.142 / 9.8 = 1.443, at (20.4, 10.2).
TEST_F(ComparisonTest, ProbeNamesTheMarksOfTheEarlierPresses) {
    Key(Qt::Key_A);
    Press(Thrown(20));
    Press(Thrown(40));
    Press(Thrown(30));
    const char* apex =
        "Disparo anterior 2, proyectil 1, Altura máxima: t = 1,44; x = 20,4; y = 10,2; vx = 14,1; "
        "vy = 0,0; rapidez = 14,1; ángulo = 0,0";
    const NamedPoint* found = nullptr;
    for (const NamedPoint& point : Lesson().Points().Points) {
        found = point.Text == QString::fromUtf8(apex) ? &point : found;
    }
    ASSERT_NE(found, nullptr) << "no mark of the second earlier press's apex";
    EXPECT_EQ(found->Shot, 2);
    // Spoken, what changes from mark to mark first, the rest in its details.
    EXPECT_EQ(found->Spoken.toStdString(),
              "Disparo anterior 2, proyectil 1, Altura máxima, t 1,44, equis 20,4, ye 10,2, ve ye "
              "0,0");
    EXPECT_EQ(found->Details.toStdString(), "ve equis 14,1, rapidez 14,1, ángulo 0,0");
    const double x = found->X;
    const double y = found->Y;
    EXPECT_EQ(Lesson().ToolTip(x + 10, y - 10).toStdString(), apex);

    // Home, then Down through the walks: the press's two, then each earlier flight's.
    Key(Qt::Key_Home);
    const char* launches[] = {"Proyectil 2, Lanzamiento",
                              "Disparo anterior 1, proyectil 1, Lanzamiento",
                              "Disparo anterior 1, proyectil 2, Lanzamiento",
                              "Disparo anterior 2, proyectil 1, Lanzamiento",
                              "Disparo anterior 2, proyectil 2, Lanzamiento: t = 0,00; x = 10,0; "
                              "y = 0,0; vx = 14,1; vy = 14,1; rapidez = 20,0; ángulo = 45,0",
                              "Proyectil 1, Lanzamiento"};
    for (const char* launch : launches) {
        Key(Qt::Key_Down);
        EXPECT_TRUE(Probed().startsWith(QString::fromUtf8(launch))) << Probed().toStdString();
    }
    Key(Qt::Key_P);
    std::size_t faded = 0;
    for (const auto& ring : comparison.Figures("key points").Shown().Rings) {
        faded += ring.colour == kFadedBlue || ring.colour == kFadedGreen ? 1 : 0;
    }
    EXPECT_GE(faded, 2u * 2u * 3u)
        << "launch, highest point and final position of each earlier flight";
}

// With E on, a mark of the press probed while both fly tells their distance, and a thin line joins
// the two at its time: for the keyboard's probe and the mouse's at once, over the plot, only
// where the line covers; E off leaves the plot as it was, the probe on its mark.
TEST_F(ComparisonTest, ProbedMarkTellsTheDistanceAndJoinsTheTwo) {
    Press(kApart);
    Key(Qt::Key_Home);
    EXPECT_EQ(Probed().toStdString(),
              "Proyectil 1, Lanzamiento: t = 0,00; x = 0,0; y = 0,0; vx = 10,0; vy = 0,0; "
              "rapidez = 10,0; ángulo = 0,0");
    EXPECT_TRUE(ApartLines().empty());
    for (int n = 0; n < 10; ++n) {
        Key(Qt::Key_Right);
    }
    ASSERT_TRUE(Probed().startsWith(QStringLiteral("Proyectil 1: t = 2,0;")));
    const QImage off = Shown();
    Key(Qt::Key_E);
    EXPECT_EQ(Probed().toStdString(),
              "Proyectil 1: t = 2,0; x = 20,0; y = -19,6; vx = 10,0; vy = -19,6; rapidez = 22,0; "
              "ángulo = -63,0; distancia = 31,6");
    // The distance follows what the step says first, before the probe's details.
    EXPECT_TRUE(plot->accessibleDescription().startsWith(QStringLiteral(
        "Proyectil 1, t 2,0, equis 20,0, ye menos 19,6, ve ye menos 19,6, distancia 31,6, ve equis "
        "10,0, rapidez 22,0, ángulo menos 63,0. ")))
        << plot->accessibleDescription().toStdString();
    std::vector<std::pair<QPointF, QPointF>> lines = ApartLines();
    ASSERT_EQ(lines.size(), 1u);
    const auto [first, second] = ApartAt(2);
    EXPECT_NEAR(lines[0].first.x(), first.x(), 0.01);
    EXPECT_NEAR(lines[0].first.y(), first.y(), 0.01);
    EXPECT_NEAR(lines[0].second.x(), second.x(), 0.01);
    EXPECT_NEAR(lines[0].second.y(), second.y(), 0.01);

    // The line is painted where it covers, and over its middle.
    const QImage whole = plot->WholeDrawing();
    const QImage withLine = plot->WholeDrawingWith({&comparison.ApartFigures()});
    const QRegion line = test::PixelDifferences(withLine, whole);
    EXPECT_TRUE((line - comparison.ApartFigures().Covers(plot->Geometry())).isEmpty());
    const QPointF middle = (first + second) / 2 / 15;
    EXPECT_TRUE(line.intersects(QRect(middle.toPoint() - QPoint(1, 1), QSize(3, 3))));

    // The mouse on projectile 1's mark at 1, (3000, 819.7): a second line, and its distance.
    EXPECT_TRUE(ToolTipAt({200, 54}).endsWith(QStringLiteral("; distancia = 41,2")))
        << ToolTipAt({200, 54}).toStdString();
    lines = ApartLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].first.x(), ApartAt(1).first.x(), 0.01);
    EXPECT_NEAR(lines[1].first.x(), first.x(), 0.01);
    QToolTip::hideText();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot, &leave);
    EXPECT_EQ(ApartLines().size(), 1u);

    Key(Qt::Key_E);
    EXPECT_TRUE(ApartLines().empty());
    EXPECT_TRUE(Probed().startsWith(QStringLiteral("Proyectil 1: t = 2,0;")));
    EXPECT_TRUE(Shown() == off) << "switched off, the plot is not what it was";
}

// During a replay with E on, the line joins the two at the replay's time, and goes when it ends.
TEST_F(ComparisonTest, ReplayJoinsTheTwoAtItsTime) {
    test::ReplayDriver driver(*form);
    Press(kApart);
    Key(Qt::Key_E);
    driver.PressR();
    ASSERT_TRUE(driver.replay->IsRunning());
    driver.At(2500);
    const double t = driver.replay->Time();
    EXPECT_NEAR(t, 2.5, 0.01);
    std::vector<std::pair<QPointF, QPointF>> lines = ApartLines();
    ASSERT_EQ(lines.size(), 1u);
    const auto [first, second] = ApartAt(t);
    EXPECT_NEAR(lines[0].first.x(), first.x(), 0.01);
    EXPECT_NEAR(lines[0].first.y(), first.y(), 0.01);
    EXPECT_NEAR(lines[0].second.x(), second.x(), 0.01);
    EXPECT_NEAR(lines[0].second.y(), second.y(), 0.01);
    const QImage on = driver.Shown();
    const QRegion covered = comparison.ApartFigures().Covers(plot->Geometry()) +
                            comparison.EncounterFigures().Covers(plot->Geometry());
    Key(Qt::Key_E);
    EXPECT_TRUE(ApartLines().empty());
    const QRegion differ = test::PixelDifferences(on, driver.Shown());
    EXPECT_FALSE(differ.isEmpty());
    EXPECT_TRUE((differ - covered).isEmpty()) << "painted outside what it covers";
    const QPointF middle = (first + second) / 2 / 15;
    EXPECT_TRUE(differ.intersects(QRect(middle.toPoint() - QPoint(1, 1), QSize(3, 3))));
    Key(Qt::Key_E);
    EXPECT_EQ(ApartLines().size(), 1u);
    driver.At(7000);
    EXPECT_FALSE(driver.replay->IsRunning());
    EXPECT_TRUE(ApartLines().empty());
}

struct NoteCase : test::NamedRow {
    SimulationInput input;
    const char* note;
};

class EncounterNoteTest : public ComparisonTest, public testing::WithParamInterface<NoteCase> {};

TEST_P(EncounterNoteTest, TellsTheNearestDistanceOrTheMeetingAndThePaths) {
    Press(GetParam().input);
    Encounter()->trigger();
    ASSERT_EQ(comparison.EncounterFigures().Shown().Notes.size(), 1u);
    EXPECT_EQ(comparison.EncounterFigures().Shown().Notes[0].text.toStdString(), GetParam().note);
}

// The dart meets the target where the paths cross, both there at 2.357: the meeting says it once;
// one path is said so once.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncounterNoteTest,
    testing::Values(NoteCase{{"dart"}, kDart, "Se encuentran en t = 2,36, en (50,0; 22,8)"},
                    NoteCase{
                        {"same_path"},
                        kSamePath,
                        "Distancia mínima 28,3 en t = 2,44\nLas dos trayectorias son la misma"}),
    test::RowName());

// With "Encuentro" on, the probe near the crossing names it; off, it names the drawn point there.
TEST_F(ComparisonTest, ProbeNearACrossingNamesIt) {
    Press(kCrossing);
    // The pixel (168, 76) stands for (2527.5, 1147.5) twips, 10.6 from the crossing.
    EXPECT_TRUE(ToolTipAt({168, 76}).startsWith(QStringLiteral("Proyectil")));
    Key(Qt::Key_E);
    EXPECT_EQ(ToolTipAt({168, 76}).toStdString(),
              "Las trayectorias se cruzan en (20,0; -19,6): el proyectil 1 pasa en t = 2,00 y el 2 "
              "en t = 4,00");
    // (2692.5, 1147.5), 172 from the crossing and 110 above projectile 1's path there
    // (x = 21.8, y = -23.3, sy = 1261): the position only.
    EXPECT_TRUE(ToolTipAt({179, 76}).startsWith(QStringLiteral("x = 21,8")))
        << ToolTipAt({179, 76}).toStdString();
}

// With A on, each press that draws shows the last five before it faded under its own: the points
// in the lighter colours are those of the earlier presses, all drawn; the table has a pair of
// columns for each, the most recent first.
TEST_F(ComparisonTest, KeepingDrawsTheLastFiveEarlierPressesFaded) {
    Key(Qt::Key_A);
    ASSERT_TRUE(Keep()->isChecked());
    EXPECT_EQ(SaidLast(), QStringLiteral("Conservar disparos anteriores activado"));
    for (int n = 0; n < 7; ++n) {
        Press(Thrown(10 + 10 * n));
        std::vector<SimulationInput> earlier;
        for (int k = std::max(0, n - 5); k < n; ++k) {
            earlier.push_back(Thrown(10 + 10 * k));
        }
        // A kept flight's pixel, 15 twips, is a pixel of the drawing at every zoom and ratio.
        const std::vector<std::pair<double, double>> at =
            n < 6 ? std::vector<std::pair<double, double>>{{3, 2}}
                  : std::vector<std::pair<double, double>>{
                        {1, 2}, {1.25, 1}, {1.25, 1.5}, {1.5, 2}, {1.75, 1}, {1.75, 1.5},
                        {2, 1}, {2, 2},    {2.5, 1},    {2.5, 2}, {3, 1},    {3, 1.25}};
        EXPECT_TRUE(DrawnOver(Thrown(10 + 10 * n), earlier, at)) << "press " << n;
        EXPECT_EQ(FadedPoints() > 0, n > 0) << "press " << n;
        EXPECT_EQ(Forget()->isEnabled(), true);
    }
    const std::vector<Shot> earlier = comparison.ShownEarlier();
    ASSERT_EQ(earlier.size(), 5u);
    for (std::size_t k = 0; k < earlier.size(); ++k) {
        EXPECT_EQ(earlier[k].Input.Projectile1.Speed, 60 - 10 * static_cast<int>(k)) << k;
    }
    // The copy's table: the press, then the five.
    Key(Qt::Key_C, Qt::ControlModifier);
    const QString text = QGuiApplication::clipboard()->text();
    const QStringList rows = text.split(QLatin1Char('\n'));
    ASSERT_GE(rows.size(), 10);
    EXPECT_EQ(rows[9].toStdString(),
              "Rapidez Inicial\t70\t70\t60\t60\t50\t50\t40\t40\t30\t30\t20\t20");
}

// A refused press draws nothing, and keeps nothing.
TEST_F(ComparisonTest, RefusedPressKeepsNothing) {
    Keep()->trigger();
    Press(kRefused);
    EXPECT_FALSE(Forget()->isEnabled());
    Press(Thrown(10));
    EXPECT_EQ(FadedPoints(), 0u);
    Press(kRefused);
    Press(Thrown(20));
    EXPECT_TRUE(DrawnOver(Thrown(20), {Thrown(10)})) << "only the first press is under the second";
}

// Switched off, the plot shows its press alone, drawn as a press of it draws it, and every later
// press draws exactly what a press draws without any kept: the same calls as on a new form.
TEST_F(ComparisonTest, SwitchedOffEveryPressDrawsAsWithoutEarlierPresses) {
    Key(Qt::Key_A);
    Press(Thrown(10));
    Press(Thrown(30));
    Press(kCrossing);
    ASSERT_TRUE(DrawnOver(kCrossing, {Thrown(10), Thrown(30)}));
    Key(Qt::Key_A);
    EXPECT_FALSE(Keep()->isChecked());
    EXPECT_EQ(SaidLast(), QStringLiteral("Conservar disparos anteriores desactivado"));
    EXPECT_EQ(FadedPoints(), 0u);
    const std::unique_ptr<Form1> fresh = MakeForm();
    Press(*fresh, kCrossing);
    const auto& freshRecord =
        Child<toolkit::PictureBox>(fresh.get(), QStringLiteral("Picture1"))->Record();
    EXPECT_TRUE(SameCalls(plot->Record(), freshRecord));
    EXPECT_FALSE(Forget()->isEnabled());
    for (const SimulationInput& input : {kDart, Thrown(50)}) {
        Press(input);
        Press(*fresh, input);
        EXPECT_TRUE(SameCalls(plot->Record(), freshRecord));
    }
}

// "Borrar disparos anteriores" forgets them all, the press shown included: the plot shows it alone,
// and the next press draws alone too; keeping goes on from there.
TEST_F(ComparisonTest, ForgettingLeavesThePressAlone) {
    Keep()->trigger();
    Press(Thrown(10));
    Press(Thrown(30));
    ASSERT_TRUE(DrawnOver(Thrown(30), {Thrown(10)}));
    plot->setFocus();
    Forget()->trigger();
    EXPECT_EQ(SaidLast(), QStringLiteral("Disparos anteriores borrados"));
    EXPECT_EQ(FadedPoints(), 0u);
    EXPECT_TRUE(comparison.ShownEarlier().empty());
    EXPECT_FALSE(Forget()->isEnabled());
    EXPECT_TRUE(Keep()->isChecked());
    const std::unique_ptr<Form1> fresh = MakeForm();
    Press(*fresh, Thrown(30));
    EXPECT_TRUE(
        SameCalls(plot->Record(),
                  Child<toolkit::PictureBox>(fresh.get(), QStringLiteral("Picture1"))->Record()));
    Press(Thrown(50));
    EXPECT_EQ(FadedPoints(), 0u);
    Press(Thrown(70));
    EXPECT_TRUE(DrawnOver(Thrown(70), {Thrown(50)}));
}

// The rows of a text/plain table.
std::vector<QStringList> RowsOf(const QString& text) {
    std::vector<QStringList> rows;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        rows.push_back(line.split(QLatin1Char('\t')));
    }
    return rows;
}

// A number as the Spanish locale writes it, read back.
double Read(const QString& cell) {
    bool ok = false;
    const double value = QString(cell).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    EXPECT_TRUE(ok) << cell.toStdString();
    return value;
}

// Ctrl+Shift+C puts the flight at the time marks on the clipboard as text and HTML, and no image.
// Projectile 1 = (0, -10, 5, 60, 20), projectile 2 = (2, 30, 0, -30, 15), final time 5: marks
// every 0.1 from 0 to 5 (a sweep of 5 s), each value checked against the textbook formulas
// x = x0 + v cos(a) d, y = y0 + v sin(a) d - 4.9 d^2, vx = v cos(a), vy = v sin(a) - 9.8 d, with pi
// as 3.1416, to the two decimals shown; 2's cells are empty before it is launched.
TEST_F(ComparisonTest, CopyDataPutsTheFlightAtTheTimeMarksWithoutAnImage) {
    QGuiApplication::clipboard()->setText(QStringLiteral("(nada copiado)"));
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("(nada copiado)"));

    const SimulationInput input{{0, -10, 5, 60, 20}, {2, 30, 0, -30, 15}, 5};
    Press(input);
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasText());
    EXPECT_TRUE(data->hasHtml());
    EXPECT_FALSE(data->hasImage());
    EXPECT_FALSE(data->hasFormat(QStringLiteral("image/png")));

    const std::vector<QStringList> rows = RowsOf(data->text());
    ASSERT_EQ(rows.size(), 52u);
    EXPECT_EQ(rows[0].join(QLatin1Char(' ')), QStringLiteral("t x1 y1 vx1 vy1 x2 y2 vx2 vy2"));
    struct Launch {
        double t0, x0, y0, angle, speed;
    };
    const Launch launches[] = {{0, -10, 5, 60, 20}, {2, 30, 0, -30, 15}};
    for (std::size_t n = 1; n < rows.size(); ++n) {
        const QStringList& row = rows[n];
        ASSERT_EQ(row.size(), 9) << n;
        const double t = (n - 1) / 10.0;
        EXPECT_NEAR(Read(row[0]), t, 1e-9) << n;
        EXPECT_TRUE(row[0].contains(QLatin1Char(','))) << row[0].toStdString();
        for (std::size_t p = 0; p < 2; ++p) {
            const Launch& l = launches[p];
            const double d = t - l.t0;
            const QStringList cells = row.mid(static_cast<qsizetype>(1 + 4 * p), 4);
            if (d < -1e-9) {
                EXPECT_EQ(cells, QStringList(4, QString())) << n;
                continue;
            }
            const double a = l.angle * 3.1416 / 180;
            const double expected[] = {l.x0 + l.speed * std::cos(a) * d,
                                       l.y0 + l.speed * std::sin(a) * d - 4.9 * d * d,
                                       l.speed * std::cos(a), l.speed * std::sin(a) - 9.8 * d};
            for (std::size_t c = 0; c < 4; ++c) {
                EXPECT_NEAR(Read(cells[static_cast<qsizetype>(c)]), expected[c], 0.005 + 1e-9)
                    << "row " << n << " cell " << c;
                EXPECT_EQ(cells[static_cast<qsizetype>(c)].section(QLatin1Char(','), 1).size(), 2);
            }
        }
    }
    // The HTML table holds the same cells.
    QTextDocument html;
    html.setHtml(data->html());
    EXPECT_TRUE(html.toPlainText().contains(QStringLiteral("vy2")));
    EXPECT_TRUE(
        data->html().contains(QStringLiteral("<td>") + rows[51][8] + QStringLiteral("</td>")));
}

} // namespace
} // namespace quiravel::ui
