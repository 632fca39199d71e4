// "Repetir en movimiento": the last drawing press replayed in motion on the main form's plot, its
// clock moved by the test. Also run on a screen of device pixel ratio 2 (the registration of
// ui_tests at QT_SCALE_FACTOR=2).
//
// The presses, each projectile as (launch time, x0, y0, angle, speed), worked by hand:
//
// Later launch: 1 = (0, 0, 0, 0, 10) flies level, x = 10 t, y = -4.9 t^2; 2 = (5, 100, 0, 0, 0)
// drops from (100, 0) from t = 5; final time 10. The plot spans x from 0 to 100 and y from -490
// to 0, so sx = 600 + 48 x and sy = 500 - 4000 y / 490 twips: 1 is at (600 + 480 t, 500 + 40 t^2)
// and 2 starts at (5400, 500), the pixel (360, 33). The sweep's step i (600 to 5400) is at
// t = (i - 600) / 480.
//
// Long: the same projectile 1 alone for 20 s (2 stays at the origin): x from 0 to 200, y from
// -1960 to 0, so 1 is at (600 + 24 x, 500 - 4000 y / 1960) = (600 + 240 t, 500 + 10 t^2) and the
// step i at t = (i - 600) / 240. Replayed in 10 s: at 2.5 s of replay it has flown 5 s.

#include "ui/aids/replay.h"
#include "ui/forms/form1.h"

#include "toolkit/picture_box.h"

#include "replay_driver.h"
#include "support/actions.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;
using Marker = toolkit::DiscsOverlay::Disc;

const SimulationInput kLaterLaunch{{0, 0, 0, 0, 10}, {5, 100, 0, 0, 0}, 10};
const SimulationInput kLong{{0, 0, 0, 0, 10}, {0, 0, 0, 0, 0}, 20};
// Projectile 1 thrown up and across, 2 launched 3 later from the left; 4 s in all.
const SimulationInput kShort{{0, -50, 20, 60, 40}, {3, -100, -20, 30, 60}, 4};

constexpr Rgb kBlue{0, 0, 225};
constexpr Rgb kGreen{0, 225, 0};

// A main form made as the program makes it, shown and active, with a replay driver.
class ReplayTest : public testing::Test {
protected:
    ReplayTest()
        : form(new Form1)
        , drive(*form) {
        form->Show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_TRUE(drive.OnScreen().has_value()) << "the screen cannot be read back";
    }

    // The press drawn at once: its kept drawing, what the screen shows, and its description.
    struct Instant {
        QImage kept;
        QImage shown;
        QString description;
    };
    Instant PressAtOnce(const SimulationInput& input) {
        drive.Set(input);
        drive.Press();
        return {drive.Kept(), drive.Shown(), Description()};
    }

    QString Description() const {
        return QAccessible::queryAccessibleInterface(drive.plot)->text(QAccessible::Description);
    }

    // The plot is the press's drawing again, on the screen too, with nothing laid over it.
    void ExpectBackTo(const Instant& press) {
        EXPECT_FALSE(drive.replay->IsRunning());
        EXPECT_TRUE(drive.replay->Markers().empty());
        EXPECT_TRUE(drive.Kept() == press.kept) << "the kept drawing is not the press's";
        if (drive.plot->isVisible()) {
            EXPECT_TRUE(drive.Shown() == press.shown) << "the plot is not painted as the press";
            EXPECT_TRUE(drive.ScreenShows(press.shown)) << "the screen does not show the press";
        }
        EXPECT_EQ(Description(), press.description);
    }

    std::unique_ptr<Form1> form;
    test::ReplayDriver drive;
};

// A marker at (x, y) twips in the colour, to a hundredth of a twip.
testing::AssertionResult HasMarker(const std::vector<Marker>& markers, double x, double y,
                                   Rgb colour) {
    for (const Marker& m : markers) {
        if (m.colour == colour && std::abs(m.x - x) < 0.01 && std::abs(m.y - y) < 0.01) {
            return testing::AssertionSuccess();
        }
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "no marker at " << x << ", " << y << " among";
    for (const Marker& m : markers) {
        failure << " (" << m.x << ", " << m.y << ")";
    }
    return failure;
}

// Device pixels of the colour in the square of logical pixels around (x, y) of the drawing.
int PixelsNear(const QImage& shown, int x, int y, int half, Rgb colour) {
    const double ratio = shown.devicePixelRatio();
    const QColor wanted(colour.red, colour.green, colour.blue);
    int count = 0;
    for (int dy = static_cast<int>((y - half) * ratio); dy < (y + half + 1) * ratio; ++dy) {
        for (int dx = static_cast<int>((x - half) * ratio); dx < (x + half + 1) * ratio; ++dx) {
            count += shown.pixelColor(dx, dy) == wanted ? 1 : 0;
        }
    }
    return count;
}

struct Replayed : test::NamedRow {
    SimulationInput input;
    qint64 durationMs;
    std::size_t markersAtStart; // the projectiles in flight at the sweep's start
};

class WholeReplayTest : public ReplayTest, public testing::WithParamInterface<Replayed> {};

// Frame after frame to the end: the frame alone first, then the trace grows, and the end is the
// instant press's drawing to the device pixel, with no marker left.
TEST_P(WholeReplayTest, EndsOnExactlyTheDrawingOfThePress) {
    const Replayed& r = GetParam();
    const Instant press = PressAtOnce(r.input);
    drive.PressR();
    ASSERT_TRUE(drive.replay->IsRunning());
    const QImage first = drive.Kept();
    EXPECT_FALSE(first == press.kept);
    EXPECT_EQ(drive.replay->Markers().size(), r.markersAtStart);
    int changes = 0;
    QImage previous = first;
    for (qint64 ms = 0; ms < r.durationMs; ms += 17) {
        drive.At(ms);
        ASSERT_TRUE(drive.replay->IsRunning()) << ms << " ms";
        const QImage now = drive.Kept();
        changes += now == previous ? 0 : 1;
        previous = now;
        if (ms % (17 * 40) == 0) { // now and then: the repaints of parts leave nothing stale
            ASSERT_TRUE(drive.ScreenShows(drive.Shown())) << ms << " ms";
        }
    }
    EXPECT_GT(changes, r.durationMs / 17 / 2) << "the trace does not grow frame by frame";
    drive.At(r.durationMs - 1);
    EXPECT_TRUE(drive.replay->IsRunning());
    drive.At(r.durationMs);
    ExpectBackTo(press);
}

INSTANTIATE_TEST_SUITE_P(Presses, WholeReplayTest,
                         testing::Values(Replayed{"later_launch", kLaterLaunch, 10000, 1},
                                         Replayed{"over_20_s", kLong, 10000, 2},
                                         Replayed{"over_4_s", kShort, 4000, 1}),
                         test::RowName());

// A projectile is where its latest step at or before the replay's time is: a second of flight a
// second of replay over 10 s, two seconds a second over 20 s.
struct Paced : test::NamedRow {
    SimulationInput input;
    qint64 ms;
    double x, y; // projectile 1's marker, in twips
};

class PacingTest : public ReplayTest, public testing::WithParamInterface<Paced> {};

TEST_P(PacingTest, MarkerStandsAtTheLatestStepReached) {
    const Paced& p = GetParam();
    PressAtOnce(p.input);
    drive.Choose();
    drive.At(p.ms);
    EXPECT_TRUE(HasMarker(drive.replay->Markers(), p.x, p.y, kBlue));
}

// Later launch: at 1 s, step 1080, (1080, 540); at 0.999 s the step before, 1079 at t = 479 / 480,
// (1079, 500 + 40 (479 / 480)^2). Long: at 2.5 s of replay, 5 s of flight, step 1800, (1800, 750);
// 1 ms before, 4.998 s: step 1799 at t = 1199 / 240.
const Paced kPaced[] = {
    {"start", kLaterLaunch, 0, 600, 500},
    {"one_second", kLaterLaunch, 1000, 1080, 540},
    {"just_before_one_second", kLaterLaunch, 999, 1079, 500 + 40 * std::pow(479.0 / 480, 2)},
    {"end_of_the_slow_part", kLaterLaunch, 9999, 600 + 4799, 500 + 40 * std::pow(4799.0 / 480, 2)},
    {"long_at_2_5_s", kLong, 2500, 1800, 750},
    {"long_just_before", kLong, 2499, 600 + 1199, 500 + 10 * std::pow(1199.0 / 240, 2)},
};

INSTANTIATE_TEST_SUITE_P(Times, PacingTest, testing::ValuesIn(kPaced), test::RowName());

// Projectile 2 is launched 5 s after projectile 1: until then it has no marker and nothing of it
// is on the screen; at 5 s its marker stands at its start, the top right corner.
TEST_F(ReplayTest, LaterLaunchIsSeenLeavingLater) {
    PressAtOnce(kLaterLaunch);
    drive.PressR();
    for (qint64 ms : {0, 2500, 4999}) {
        drive.At(ms);
        EXPECT_EQ(drive.replay->Markers().size(), 1u) << ms << " ms";
        EXPECT_EQ(PixelsNear(drive.Shown(), 360, 33, 5, kGreen), 0) << ms << " ms";
    }
    drive.At(5000);
    EXPECT_TRUE(HasMarker(drive.replay->Markers(), 5400, 500, kGreen));
    EXPECT_TRUE(HasMarker(drive.replay->Markers(), 3000, 1500, kBlue));
    // A disc of radius 3 around the centre of pixel (360, 33): more than its one point.
    const QImage shown = drive.Shown();
    const double ratio = shown.devicePixelRatio();
    EXPECT_GE(PixelsNear(shown, 360, 33, 3, kGreen), 9 * ratio * ratio);
    EXPECT_EQ(PixelsNear(drive.Kept(), 360, 33, 3, kGreen), ratio * ratio) << "only its point";
    EXPECT_TRUE(drive.ScreenShows(shown));
    // At 7 s it has fallen 4.9 * 2 * 2 = 19.6: sy = 500 + 4000 * 19.6 / 490 = 660.
    drive.At(7000);
    EXPECT_TRUE(HasMarker(drive.replay->Markers(), 5400, 660, kGreen));
    EXPECT_TRUE(drive.ScreenShows(drive.Shown())) << "an old marker is left on the screen";
}

// How a replay ends, from the middle of it; the plot and its description are the press's again.
enum class Ending { Runs, EscOnThePlot, EscOnAScrollBar, Aceptar, Regresar, CloseBox, R };

struct EndCase : test::NamedRow {
    Ending ending;
    bool stops;
};

class EndingTest : public ReplayTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndingTest, LeavesThePlotAsThePressDrewIt) {
    const Instant press = PressAtOnce(kShort);
    drive.PressR();
    const QImage first = drive.Kept();
    drive.At(3200);
    ASSERT_TRUE(drive.replay->IsRunning());
    ASSERT_FALSE(drive.replay->Markers().empty());
    const QImage midway = drive.Kept();
    ASSERT_FALSE(midway == press.kept);
    QWindow* window = form->windowHandle();
    switch (GetParam().ending) {
    case Ending::Runs:
        drive.At(4000);
        break;
    case Ending::EscOnThePlot:
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case Ending::EscOnAScrollBar: {
        QScrollBar* bar = Child<QScrollBar>(form.get(), QStringLiteral("HScroll3"));
        bar->setFocus();
        ASSERT_TRUE(bar->hasFocus());
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    }
    case Ending::Aceptar:
        drive.Press(); // the same settings: the same plot
        break;
    case Ending::Regresar:
        QTest::mouseClick(Child<QPushButton>(form.get(), QStringLiteral("Command4")),
                          Qt::LeftButton);
        ASSERT_FALSE(form->isVisible());
        break;
    case Ending::CloseBox: {
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        ASSERT_FALSE(form->isVisible()); // destroyed when the event loop next runs
        break;
    }
    case Ending::R: // from the start again, projectile 2 not launched yet
        QTest::keyClick(window, Qt::Key_R);
        EXPECT_TRUE(drive.Kept() == first);
        EXPECT_EQ(drive.replay->Markers().size(), 1u);
        break;
    }
    if (!GetParam().stops) {
        ASSERT_TRUE(drive.replay->IsRunning());
        return;
    }
    ExpectBackTo(press);
}

const EndCase kEndings[] = {
    {"runs_to_its_end", Ending::Runs, true},
    {"esc_on_the_plot", Ending::EscOnThePlot, true},
    {"esc_with_the_focus_elsewhere", Ending::EscOnAScrollBar, true},
    {"aceptar", Ending::Aceptar, true},
    {"regresar", Ending::Regresar, true},
    {"close_box", Ending::CloseBox, true},
    {"r_starts_it_again", Ending::R, false},
};

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest, testing::ValuesIn(kEndings), test::RowName());

// A press of other settings mid-replay shows its own plot, as drawn at once: nothing of the
// replayed one, no marker.
// Mid-replay, the probe names only the marks up to the replay's time, and a copy takes the whole
// drawing. The later launch has a mark every 0.2. At 2 s projectile 2 is not launched yet: the
// tooltip beside its start (5400, 500), at the centre of pixel (359, 33), (5392.5, 502.5) twips,
// gives the world there, x = 4792.5 / 48 = 99.84375 and y = -2.5 * 490 / 4000 = -0.30625. At
// 5.1 s only its launch there counts, 7.9 away. Once the replay has stopped, its time mark at 5.2
// is nearer: y = -4.9 * 0.2^2 = -0.196, at sy = 500 + 4000 * 0.196 / 490 = 501.6, 7.55 away (the
// mark at 5.4 is at 506.4, 8.45 away), with vy = -9.8 * 0.2 = -1.96.
TEST_F(ReplayTest, ProbeTellsWhatIsShownAndCopyTakesTheWholeDrawing) {
    const Instant press = PressAtOnce(kLaterLaunch);
    const auto tooltip = [this](QPoint pixel = QPoint(359, 33)) {
        const QPoint at = drive.plot->contentsRect().topLeft() + pixel;
        QHelpEvent rest(QEvent::ToolTip, at, drive.plot->mapToGlobal(at));
        QApplication::sendEvent(drive.plot, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    drive.Choose();
    drive.At(2000);
    ASSERT_TRUE(drive.replay->IsRunning());
    EXPECT_EQ(tooltip(), QStringLiteral("x = 99.8  y = -0.3"));
    drive.At(5100);
    EXPECT_EQ(tooltip(), QString::fromUtf8("Proyectil 2, Lanzamiento: t = 5.00; x = 100.0; "
                                           "y = 0.0; vx = 0.0; vy = 0.0; rapidez = 0.0; "
                                           "ángulo = —"));

    QAction* copy = test::ActionNamed(*drive.plot, "Copiar gráfica");
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    const QImage copied =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    EXPECT_TRUE(copied.convertToFormat(QImage::Format_RGB32) == press.kept)
        << "the copy is not the press's whole drawing";
    EXPECT_TRUE(drive.replay->IsRunning()) << "a copy does not stop the replay";
    EXPECT_FALSE(drive.Kept() == press.kept) << "the replay still shows a first part only";

    QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    ExpectBackTo(press);
    // (5392.5, 607.5), outside the launch's ring: projectile 2's mark at 6.6, (5400, 602.4), after
    // the replay's time.
    EXPECT_EQ(tooltip(QPoint(359, 40)),
              QString::fromUtf8("Proyectil 2: t = 6.6; x = 100.0; y = -12.5; vx = 0.0; "
                                "vy = -15.7; rapidez = 15.7; ángulo = -90.0"));
    QToolTip::hideText();
}

TEST_F(ReplayTest, PressMidReplayGivesTheNewPlotOnly) {
    PressAtOnce(kLaterLaunch);
    drive.PressR();
    drive.At(6000);
    ASSERT_EQ(drive.replay->Markers().size(), 2u);
    drive.Set(kShort);
    drive.Press();
    EXPECT_FALSE(drive.replay->IsRunning());
    const QImage mid = drive.Kept();
    const QImage midShown = drive.Shown();
    const QString description = Description();
    const Instant again = PressAtOnce(kShort);
    EXPECT_TRUE(mid == again.kept);
    EXPECT_TRUE(midShown == again.shown);
    EXPECT_EQ(description, again.description);
    EXPECT_TRUE(drive.replay->Markers().empty());
}

// Screen readers hear that the flight is being replayed, then what the plot shows.
TEST_F(ReplayTest, DescriptionSaysSoDuringTheReplayOnly) {
    const Instant press = PressAtOnce(kShort);
    ASSERT_FALSE(press.description.isEmpty());
    drive.PressR();
    EXPECT_EQ(Description(), QStringLiteral("Repitiendo el vuelo"));
    drive.At(2000);
    EXPECT_EQ(Description(), QStringLiteral("Repitiendo el vuelo"));
    drive.At(4000);
    EXPECT_EQ(Description(), press.description);
}

// Before a press has drawn there is nothing to replay: the action is disabled and R does nothing,
// also after a press that the guard refused.
TEST_F(ReplayTest, NothingToReplayBeforeTheFirstDrawingPress) {
    const QImage blank = drive.Kept();
    EXPECT_FALSE(drive.action->isEnabled());
    drive.PressR();
    EXPECT_FALSE(drive.replay->IsRunning());
    drive.Set({{10, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 10}); // launched at the final time
    drive.Press();
    EXPECT_FALSE(drive.action->isEnabled());
    drive.PressR();
    EXPECT_FALSE(drive.replay->IsRunning());
    EXPECT_TRUE(drive.Kept() == blank);
    EXPECT_EQ(Description(), QString());

    drive.Set(kShort);
    drive.Press();
    EXPECT_TRUE(drive.action->isEnabled());
    drive.PressR();
    EXPECT_TRUE(drive.replay->IsRunning());
}

// The replay runs from the event loop: its timer brings frames while the loop runs, and the
// scroll bars and their mirrors go on working meanwhile.
TEST_F(ReplayTest, RunsFromTheEventLoopAndLeavesTheFormWorking) {
    PressAtOnce(kLaterLaunch);
    drive.PressR();
    drive.At(1000);
    drive.now += 5000; // 6 s: projectile 2 in flight, reached by the next frame of the timer
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return drive.replay->Markers().size() == 2u; }, test::kPatienceMs))
        << "no frame came from the event loop";
    QScrollBar* bar = Child<QScrollBar>(form.get(), QStringLiteral("HScroll3"));
    bar->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_Right);
    QTest::keyClick(form->windowHandle(), Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 15);
    EXPECT_EQ(Child<QLineEdit>(form.get(), QStringLiteral("Text3"))->text(), QStringLiteral("15"));
    EXPECT_TRUE(drive.replay->IsRunning());
    drive.now += 4000;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !drive.replay->IsRunning(); }, test::kPatienceMs));
}

// Where a projectile's latest step was not drawn, outside the plot area, it has no marker; from
// its next drawn step it has one again. Five steps half a second apart, drawn or not by hand.
TEST(FlightReplayTest, NoMarkerWhileTheLatestStepWasNotDrawn) {
    QWidget window;
    auto* box = new toolkit::PictureBox(&window);
    box->resize(400, 333);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->Line(600, 500, 600, 4500, kBlack); // the frame
    box->Mark(SurfaceMark::SweepStart);
    FlightRecord flight;
    const bool drawn[] = {true, false, false, true, true};
    for (int k = 0; k < 5; ++k) {
        const auto x = static_cast<float>(1000 + 100 * k);
        flight.push_back({0.5 * k, {}, x, 1000, 1, drawn[k]});
        if (drawn[k]) {
            box->Point(x, 1000, kBlue);
        }
    }
    FlightReplay replay(*box, window);
    qint64 now = 0;
    replay.SetClock([&now] { return now; });
    replay.Start(flight);
    EXPECT_TRUE(HasMarker(replay.Markers(), 1000, 1000, kBlue));
    for (qint64 ms : {500, 1000, 1499}) {
        now = ms;
        replay.Frame();
        EXPECT_TRUE(replay.Markers().empty()) << ms << " ms";
    }
    now = 1500;
    replay.Frame();
    EXPECT_TRUE(HasMarker(replay.Markers(), 1300, 1000, kBlue));
    now = 1999; // the last step, at 2 s, is reached by the end only
    replay.Frame();
    EXPECT_TRUE(HasMarker(replay.Markers(), 1300, 1000, kBlue));
    now = 2000; // a sweep over 2 s is replayed in 2 s
    replay.Frame();
    EXPECT_FALSE(replay.IsRunning());
    EXPECT_TRUE(replay.Markers().empty());
}

// A picture box of 400 x 333 with the calls made on it, as the drawing it keeps.
QImage DrawnWith(const std::function<void(DrawingSurface&)>& draw) {
    toolkit::PictureBox box;
    box.resize(400, 333);
    draw(box);
    return box.Drawing().copy();
}

// What stands under the trajectories (a frame line and an earlier shot's two points) is shown at
// once, however many calls it took; then one point for each drawn step, the first at the start;
// what was drawn after the sweep (a label and a line) comes with the end. Three steps a second
// apart: replayed in 2 s.
TEST(FlightReplayTest, StartsFromTheMarkOfTheSweepsStart) {
    const auto under = [](DrawingSurface& s) {
        s.Line(600, 500, 600, 4500, kBlack);
        s.Point(2000, 2000, kGreen);
        s.Point(2015, 2000, kGreen);
    };
    const auto point = [](DrawingSurface& s, int k) {
        s.Point(static_cast<float>(1000 + 100 * k), 1000, kBlue);
    };
    const auto after = [](DrawingSurface& s) {
        s.MoveTo(3000, 600);
        s.PrintText("1");
        s.Line(3000, 700, 3300, 700, kBlack);
    };
    QWidget window;
    auto* box = new toolkit::PictureBox(&window);
    box->resize(400, 333);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    under(*box);
    box->Mark(SurfaceMark::SweepStart);
    FlightRecord flight;
    for (int k = 0; k < 3; ++k) {
        flight.push_back({1.0 * k, {}, static_cast<float>(1000 + 100 * k), 1000, 1, true});
        point(*box, k);
    }
    after(*box);
    const QImage whole = box->Drawing().copy();
    const auto firstSteps = [&](int steps) {
        return DrawnWith([&](DrawingSurface& s) {
            under(s);
            for (int k = 0; k < steps; ++k) {
                point(s, k);
            }
        });
    };

    FlightReplay replay(*box, window);
    qint64 now = 0;
    replay.SetClock([&now] { return now; });
    replay.Start(flight);
    ASSERT_TRUE(replay.IsRunning());
    EXPECT_TRUE(box->Drawing() == firstSteps(1)) << "at the start";
    now = 1000;
    replay.Frame();
    EXPECT_TRUE(box->Drawing() == firstSteps(2)) << "at 1 s";
    now = 1999;
    replay.Frame();
    EXPECT_TRUE(box->Drawing() == firstSteps(2)) << "at 1.999 s";
    now = 2000;
    replay.Frame();
    EXPECT_FALSE(replay.IsRunning());
    EXPECT_TRUE(box->Drawing() == whole);
}

// Without the mark of the sweep's start, or with fewer points after it than the flight drew,
// there is nothing to replay: the box shows its whole drawing.
TEST(FlightReplayTest, NothingToReplayWithoutTheSweepsPoints) {
    QWidget window;
    auto* box = new toolkit::PictureBox(&window);
    box->resize(400, 333);
    FlightRecord flight{{0, {}, 1000, 1000, 1, true}, {1, {}, 1100, 1000, 1, true}};
    FlightReplay replay(*box, window);
    box->Point(1000, 1000, kBlue);
    box->Point(1100, 1000, kBlue);
    replay.Start(flight);
    EXPECT_FALSE(replay.IsRunning()) << "no mark";
    box->Clear();
    box->Point(1000, 1000, kBlue);
    box->Mark(SurfaceMark::SweepStart);
    box->Point(1100, 1000, kBlue);
    replay.Start(flight);
    EXPECT_FALSE(replay.IsRunning()) << "one point after the mark";
    EXPECT_TRUE(replay.Markers().empty());
}

} // namespace
} // namespace quiravel::ui
