// The window "Gráficas del movimiento" in the program: opened and closed with G, following the
// presses, hidden and shown with the main form, and one time shared by the plot's probes, its
// replay and the graphs, as a table of transitions over both windows. The press is that of
// motion_graphs_test.cpp: projectile 1 straight up at 20 from (0, -10), projectile 2 thrown level
// at 5 from (10, 50) at t = 1, the final time 5; a mark every 0,1.

#include "ui/aids/keyboard_probe.h"
#include "ui/aids/motion_graphs.h"
#include "ui/aids/motion_graphs_aid.h"
#include "ui/aids/plot_points.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/forms/forms.h"

#include "toolkit/drawing_record.h"
#include "toolkit/picture_box.h"

#include "replay_driver.h"
#include "support/launches.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;
using test::Input;
using test::Launch;

const SimulationInput kPress = Input(Launch(0, 0, -10, 90, 20), Launch(1, 10, 50, 0, 5), 5);
// Both launched at the final time: the guard refuses it.
const SimulationInput kRefused = Input(Launch(0, 0, 0, 45, 10), Launch(0, 0, 0, 45, 10), 0);

enum class Do {
    Press,
    PressRefused,
    GOnPlot,
    KeyOnPlot,    // `key` on the focused plot
    KeyOnGraph,   // `key` on the graph of y
    MouseOnGraph, // over the graph of y at time `t`
    MouseOnPlot,  // resting on projectile 2's final position, (30, -28,4)
    MouseLeavesPlot,
    Replay,    // R on the plot, the clock then at `t` seconds
    EscOnForm, // on the main form's window, the plot focused
    Regresar,
    Continuar,
    GOnGraph,
    CloseBox, // of the graphs' window
};

// What both windows show after a step: the graphs' window and its time, and the keyboard probe's
// point as its projectile and time.
struct Shown {
    bool open = false; // the window is made, and not closed
    bool visible = false;
    std::optional<double> time = std::nullopt; // the graphs' shared time, to within `near`
    double near = 0;
    std::optional<std::pair<int, double>> probe = std::nullopt;
};

struct Step {
    const char* name;
    Do what;
    Shown expected;
    Qt::Key key = Qt::Key_unknown;
    double t = 0;
};

// Worked from the marks: projectile 2's launch at 1 stands for its time mark there, so Down from
// projectile 1's mark at 0,1 goes to it; the key points of projectile 1 are at 0, 0,58, 2,04,
// 3,50, 4,08 and 5, of projectile 2 at 1, 4,19 and 5.
const std::vector<Step> kSteps{
    {"press, the window closed", Do::Press, {}},
    {"G opens it with the press, no time yet", Do::GOnPlot, {true, true}},
    {"Home on the plot: the probe on projectile 1's launch, the line there",
     Do::KeyOnPlot,
     {true, true, 0.0, 0, {{1, 0.0}}},
     Qt::Key_Home},
    {"Right on the plot", Do::KeyOnPlot, {true, true, 0.1, 0, {{1, 0.1}}}, Qt::Key_Right},
    {"Down on the plot: projectile 2's launch",
     Do::KeyOnPlot,
     {true, true, 1.0, 0, {{2, 1.0}}},
     Qt::Key_Down},
    {"Right on a graph goes on along projectile 2, and moves the probe",
     Do::KeyOnGraph,
     {true, true, 1.1, 0, {{2, 1.1}}},
     Qt::Key_Right},
    {"Up on a graph: projectile 1 at the same time",
     Do::KeyOnGraph,
     {true, true, 1.1, 0, {{1, 1.1}}},
     Qt::Key_Up},
    {"End on a graph", Do::KeyOnGraph, {true, true, 5.0, 0, {{1, 5.0}}}, Qt::Key_End},
    {"the mouse over a graph: the line under it, the probe on the nearest mark",
     Do::MouseOnGraph,
     {true, true, 2.5, 0.05, {{1, 2.5}}},
     Qt::Key_unknown,
     2.5},
    {"the mouse on the plot's mark: its time, the keyboard's probe stays",
     Do::MouseOnPlot,
     {true, true, 5.0, 0, {{1, 2.5}}}},
    {"the mouse leaves the plot: the keyboard's probe's time again",
     Do::MouseLeavesPlot,
     {true, true, 2.5, 0, {{1, 2.5}}}},
    {"Esc on a graph hides the probe", Do::KeyOnGraph, {true, true}, Qt::Key_Escape},
    {"a replay's frame: the line at its time, the probe hidden",
     Do::Replay,
     {true, true, 2.0, 0.01},
     Qt::Key_unknown,
     2.0},
    {"Esc stops the replay: no time", Do::EscOnForm, {true, true}},
    {"Home on the plot again", Do::KeyOnPlot, {true, true, 0.0, 0, {{1, 0.0}}}, Qt::Key_Home},
    {"a refused press: the probe hides as it does, the graphs keep the press",
     Do::PressRefused,
     {true, true}},
    {"End on a graph after it", Do::KeyOnGraph, {true, true, 5.0, 0, {{1, 5.0}}}, Qt::Key_End},
    {"a new press: no time, no probe", Do::Press, {true, true}},
    {"Regresar hides the window with the form", Do::Regresar, {true, false}},
    {"Continuar shows it again", Do::Continuar, {true, true}},
    {"End on a graph once more", Do::KeyOnGraph, {true, true, 5.0, 0, {{1, 5.0}}}, Qt::Key_End},
    {"G on a graph closes it; the probe stays", Do::GOnGraph, {false, false, {}, 0, {{1, 5.0}}}},
    {"G on the plot opens a new one at the probe's time",
     Do::GOnPlot,
     {true, true, 5.0, 0, {{1, 5.0}}}},
    {"G on the plot closes it", Do::GOnPlot, {false, false, {}, 0, {{1, 5.0}}}},
    {"G again", Do::GOnPlot, {true, true, 5.0, 0, {{1, 5.0}}}},
    {"its close box closes it", Do::CloseBox, {false, false, {}, 0, {{1, 5.0}}}},
};

class MotionGraphsAidTest : public testing::Test {
protected:
    MotionGraphsAidTest() {
        QApplication::setQuitOnLastWindowClosed(false);
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        StartProgram();
        QLocale::setDefault(QLocale::c());
        form = &MainForm();
        driver.emplace(*form);
        plot = driver->plot;
        aid = form->findChild<MotionGraphsAid*>();
        probe = form->findChild<KeyboardProbe*>();
        points = form->findChild<PlotPoints*>();
        menu = form->findChild<QAction*>(QStringLiteral("MenuMotionGraphs"));
    }
    ~MotionGraphsAidTest() override {
        driver.reset();
        UnloadForms();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    void Activate(QWidget& window, QWidget& focus) {
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        focus.setFocus();
    }
    toolkit::PictureBox* Graph() const {
        return Child<toolkit::PictureBox>(aid->Window(), QStringLiteral("GraphY"));
    }
    // The time on the graph of y at which the mouse stands at x pixels of the box.
    void Do(const Step& step);

    Shown Now() const {
        Shown now;
        MotionGraphs* window = aid->Window();
        now.open = window != nullptr;
        now.visible = window && window->isVisible();
        if (window) {
            now.time = window->SharedTime();
        }
        if (const std::optional<std::size_t> at = probe->Probed()) {
            const NamedPoint& point = points->Places().Points[*at];
            now.probe = {{point.Projectile, point.T}};
        }
        return now;
    }

    Form1* form = nullptr;
    std::optional<test::ReplayDriver> driver;
    toolkit::PictureBox* plot = nullptr;
    MotionGraphsAid* aid = nullptr;
    KeyboardProbe* probe = nullptr;
    PlotPoints* points = nullptr;
    QAction* menu = nullptr;
};

void MotionGraphsAidTest::Do(const Step& step) {
    switch (step.what) {
    case Do::Press:
        driver->Set(kPress);
        driver->Press();
        break;
    case Do::PressRefused:
        driver->Set(kRefused);
        driver->Press();
        driver->Set(kPress);
        break;
    case Do::GOnPlot:
        Activate(*form, *plot);
        QTest::keyClick(form->windowHandle(), Qt::Key_G);
        break;
    case Do::KeyOnPlot:
        QTest::keyClick(plot, step.key);
        break;
    case Do::KeyOnGraph:
        QTest::keyClick(Graph(), step.key);
        break;
    case Do::MouseOnGraph: {
        // The graph's time axis runs from 0 to 5 across its plot area: the first pixel at or
        // after the time, found by moving along it.
        toolkit::PictureBox* graph = Graph();
        for (int x = graph->contentsRect().left(); x < graph->contentsRect().right(); ++x) {
            const QPointF at(x, graph->height() / 2.0);
            QMouseEvent move(QEvent::MouseMove, at, graph->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(graph, &move);
            if (aid->Window()->SharedTime().value_or(0) >= step.t) {
                break;
            }
        }
        break;
    }
    case Do::MouseOnPlot: {
        // (30, -28,4) is (5400, 4301,2) twips at the extents x -0,0004..30, y -32,5..50: the pixel
        // (359, 286) of the drawing at 100 % stands for (5392,5, 4297,5), 8,4 away.
        const QPoint at = plot->contentsRect().topLeft() + QPoint(359, 286);
        QHelpEvent rest(QEvent::ToolTip, at, plot->mapToGlobal(at));
        QApplication::sendEvent(plot, &rest);
        break;
    }
    case Do::MouseLeavesPlot: {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(plot, &leave);
        break;
    }
    case Do::Replay:
        driver->PressR();
        driver->At(static_cast<qint64>(step.t * 1000));
        break;
    case Do::EscOnForm:
        Activate(*form, *plot);
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        break;
    case Do::Regresar:
        Child<QPushButton>(form, QStringLiteral("Command4"))->click();
        break;
    case Do::Continuar:
        Child<QPushButton>(&TitleForm(), QStringLiteral("Command1"))->click();
        break;
    case Do::GOnGraph:
        QTest::keyClick(Graph(), Qt::Key_G);
        break;
    case Do::CloseBox: {
        QCloseEvent close;
        QCoreApplication::sendEvent(aid->Window()->windowHandle(), &close);
        break;
    }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MotionGraphsAidTest, OneTimeOverBothWindows) {
    test::ShowActive(*form);
    std::size_t lastCalls = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        if (step.what == Do::PressRefused) {
            lastCalls = Graph()->Record().CallCount();
        }
        Do(step);
        const Shown now = Now();
        const Shown& expected = step.expected;
        EXPECT_EQ(now.open, expected.open);
        EXPECT_EQ(now.visible, expected.visible);
        EXPECT_EQ(menu->isChecked(), expected.open);
        ASSERT_EQ(now.time.has_value(), expected.time.has_value());
        if (expected.time) {
            EXPECT_NEAR(*now.time, *expected.time, expected.near + 1e-12);
        }
        ASSERT_EQ(now.probe.has_value(), expected.probe.has_value());
        if (expected.probe) {
            EXPECT_EQ(now.probe->first, expected.probe->first);
            EXPECT_NEAR(now.probe->second, expected.probe->second, 1e-12);
        }
        if (step.what == Do::PressRefused) {
            EXPECT_EQ(Graph()->Record().CallCount(), lastCalls);
        }
        if (now.open && points->Press()) {
            // The window always shows the last press that drew.
            EXPECT_EQ(Graph()->Record().CallCount() > 0, true);
        }
    }
}

// A replay's frames move the line across the graphs with the projectiles.
TEST_F(MotionGraphsAidTest, ReplayMovesTheLine) {
    test::ShowActive(*form);
    driver->Set(kPress);
    driver->Press();
    menu->trigger();
    driver->PressR();
    for (const qint64 ms : {0, 500, 1500, 4999}) {
        driver->At(ms);
        ASSERT_TRUE(aid->Window()->SharedTime().has_value()) << ms;
        EXPECT_EQ(*aid->Window()->SharedTime(), driver->replay->Time()) << ms;
        EXPECT_NEAR(*aid->Window()->SharedTime(), ms / 1000.0, 0.01) << ms;
    }
    driver->At(6000); // past the end: the replay is over, and no probe shows
    EXPECT_FALSE(driver->replay->IsRunning());
    EXPECT_FALSE(aid->Window()->SharedTime().has_value());
}

// Never opened, the aid makes no window and watches no event of the form.
TEST_F(MotionGraphsAidTest, AtRestNoWindowIsMade) {
    test::ShowActive(*form);
    driver->Set(kPress);
    driver->Press();
    QTest::keyClick(plot, Qt::Key_Home);
    driver->PressR();
    driver->At(1000);
    Child<QPushButton>(form, QStringLiteral("Command4"))->click();
    Child<QPushButton>(&TitleForm(), QStringLiteral("Command1"))->click();
    EXPECT_EQ(aid->Window(), nullptr);
    EXPECT_EQ(form->findChild<MotionGraphs*>(), nullptr);
    EXPECT_FALSE(menu->isChecked());
}

} // namespace
} // namespace quiravel::ui
