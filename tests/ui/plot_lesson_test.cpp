// The aids that look closely at one flight on the main form's plot: the overlays T, P and V and
// the keyboard's probe over the drawing and never in it, the copy, the plot's description, and
// the replay's pause, steps, pace and time. Also run on a screen of
// device pixel ratio 2 (ui_hidpi_tests).
//
// The press of most tests: projectile 1 thrown at 45 degrees and 20 from the origin, projectile 2
// thrown level at 20 from (0, 50) at time 1, final time 5 (see keyboard_probe_test.cpp for its
// marks). Worked by hand with pi as 3.1416: vx = 14.14211, vy = 14.14216; projectile 1's highest
// point is at t = 1.44308, (20.408, 10.204); at 5 it is at (70.711, -51.789) with vy = -34.858,
// speed 37.617 and angle -67.917; projectile 2 crosses y = 0 at 4.19438 and ends at (80, -28.4),
// with the press's largest speed, sqrt(20^2 + 39.2^2) = 44.007.

#include "ui/aids/keyboard_probe.h"
#include "ui/aids/mouse_probe.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_probe.h"
#include "ui/aids/replay.h"
#include "ui/forms/form1.h"

#include "model/marks.h"
#include "toolkit/arrows_overlay.h"
#include "toolkit/figures_overlay.h"
#include "toolkit/overlay.h"
#include "toolkit/picture_box.h"
#include "toolkit/picture_box_accessible.h"

#include "heard.h"
#include "main_form.h"
#include "replay_driver.h"
#include "support/actions.h"
#include "support/pixel_differences.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;
using test::PixelDifferences;

const SimulationInput kLesson{{0, 0, 0, 45, 20}, {1, 0, 50, 0, 20}, 5};

class PlotLessonTest : public testing::Test {
protected:
    PlotLessonTest()
        : form(SpanishForm())
        , drive(*form)
        , lesson{form->findChild<KeyboardProbe*>(), form->findChild<MouseProbe*>(),
                 form->findChild<PlotPoints*>(), drive.plot} {
        EXPECT_NE(lesson.probe, nullptr);
        form->Show();
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    static std::unique_ptr<Form1> SpanishForm() { return test::MainFormIn(); }

    void PressTheLesson() {
        drive.Set(kLesson);
        drive.Press();
        drive.plot->setFocus();
        ASSERT_TRUE(drive.plot->hasFocus());
    }
    void Key(Qt::Key key) { QTest::keyClick(form->windowHandle(), key); }
    QAction* Action(const char* name) const {
        return Child<QAction>(form.get(), QString::fromLatin1(name));
    }
    QString Description() const {
        return QAccessible::queryAccessibleInterface(drive.plot)->text(QAccessible::Description);
    }
    // What a lesson's overlays cover now, those shown.
    QRegion Covered(std::initializer_list<int> which) const {
        QRegion covered;
        for (const int n : which) {
            const toolkit::Overlay* overlay = lesson.Overlay(n);
            if (overlay->IsShown()) {
                covered += overlay->Covers(drive.plot->Geometry());
            }
        }
        return covered;
    }
    enum : int { kTimeMarks, kTenthTimeMarks, kKeyPoints, kVectors, kProbe, kReplayTime };
    // The aids of the plot that the tests look into.
    struct Lesson {
        KeyboardProbe* probe;
        MouseProbe* mouse;
        PlotPoints* points;
        toolkit::PictureBox* plot;

        std::optional<std::size_t> Probed() const { return probe->Probed(); }
        const ProbePoints& Points() const { return points->Points(); }
        QString ToolTip(double x, double y) const { return mouse->ToolTip(x, y); }
        const toolkit::Overlay* Overlay(int which) const {
            static const char* const kNames[] = {
                "time marks", "tenth time marks", "key points", "vectors", "probe", "replay time"};
            return plot->OverlayNamed(QString::fromLatin1(kNames[which]));
        }
    };

    // A key, and what the plot said for it, if anything (Heard).
    void Said(Qt::Key key) {
        Key(key);
        Heard();
    }
    // What the form said last, if it is new: the last text announced in its window (see
    // toolkit/picture_box_accessible.h), one for each announcement.
    void Heard() { test::TakeHeard(*form, heardCount, utterances); }
    std::vector<QString> utterances;
    int heardCount = 0;

    std::unique_ptr<Form1> form;
    test::ReplayDriver drive;
    Lesson lesson;
};

// With every aid off the plot is, pixel for pixel, the press's drawing; so it is again once each
// was switched on and off.
TEST_F(PlotLessonTest, AllOffIsThePlotAsThePressDrewIt) {
    PressTheLesson();
    const QImage kept = drive.Kept();
    ASSERT_TRUE(drive.Shown() == kept);
    EXPECT_TRUE(drive.ScreenShows(kept));
    Key(Qt::Key_T);
    Key(Qt::Key_P);
    Key(Qt::Key_V);
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    ASSERT_FALSE(drive.Shown() == kept);
    EXPECT_TRUE(drive.Kept() == kept) << "an aid went into the drawing";
    Key(Qt::Key_T);
    Key(Qt::Key_P);
    Key(Qt::Key_V);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(drive.Shown() == kept);
    EXPECT_TRUE(drive.ScreenShows(kept));
}

// Each aid switched on paints only over what its overlay says it covers, and each switch is a
// checkable entry of the menu that its key checks too.
TEST_F(PlotLessonTest, EachAidChangesOnlyThePixelsItCovers) {
    PressTheLesson();
    const QImage kept = drive.Kept();
    struct Aid {
        const char* action;
        Qt::Key key;
        int overlay;
        int alsoOverlay;
    };
    for (const Aid& aid : {Aid{"MenuTimeMarks", Qt::Key_T, kTimeMarks, kTenthTimeMarks},
                           Aid{"MenuKeyPoints", Qt::Key_P, kKeyPoints, kKeyPoints}}) {
        QAction* action = Action(aid.action);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked());
        Key(aid.key);
        EXPECT_TRUE(action->isChecked()) << aid.action;
        const QRegion differ = PixelDifferences(drive.Shown(), kept);
        EXPECT_FALSE(differ.isEmpty()) << aid.action;
        EXPECT_TRUE((differ - Covered({aid.overlay, aid.alsoOverlay})).isEmpty()) << aid.action;
        EXPECT_TRUE(drive.ScreenShows(drive.Shown())) << aid.action;
        Key(aid.key);
        EXPECT_FALSE(action->isChecked());
    }
    // The probe: its ring and its box.
    Key(Qt::Key_End);
    const QImage probed = drive.Shown();
    QRegion differ = PixelDifferences(probed, kept);
    EXPECT_FALSE(differ.isEmpty());
    EXPECT_TRUE((differ - Covered({kProbe})).isEmpty());
    EXPECT_TRUE(drive.ScreenShows(probed));
    // The vectors at it.
    Key(Qt::Key_V);
    EXPECT_TRUE(Action("MenuVectors")->isChecked());
    differ = PixelDifferences(drive.Shown(), probed);
    EXPECT_FALSE(differ.isEmpty());
    EXPECT_TRUE((differ - Covered({kVectors})).isEmpty());
    EXPECT_TRUE(drive.ScreenShows(drive.Shown()));
}

// The probe's box stays inside the drawing area wherever its mark is, on the right of it where
// there is room and on the left at the right edge; and its text is the mark's.
TEST_F(PlotLessonTest, ProbesBoxStaysInsideThePlot) {
    PressTheLesson();
    const QRect area(QPoint(0, 0), drive.plot->Geometry().Size());
    const auto* probe = static_cast<const toolkit::FiguresOverlay*>(lesson.Overlay(kProbe));
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Home}) {
        Key(key);
        const NamedPoint& point = lesson.Points().Points[*lesson.Probed()];
        ASSERT_EQ(probe->Shown().Notes.size(), 1u);
        const toolkit::FiguresOverlay::Note& note = probe->Shown().Notes[0];
        const QRect box = toolkit::FiguresOverlay::NoteBox(note, drive.plot->Geometry());
        EXPECT_TRUE(area.contains(box)) << box.x() << ", " << box.y();
        const QPointF at = drive.plot->Geometry().PixelCentre(point.X, point.Y);
        EXPECT_FALSE(box.contains(at.toPoint())) << "the box hides its mark";
        // In lines: the name, the time and the position, the velocity.
        EXPECT_EQ(note.text.count(QLatin1Char('\n')), 2);
        EXPECT_EQ(QString(note.text).replace(QLatin1Char('\n'), QLatin1Char(' ')), point.Text);
    }
}

// The copy takes T and P when they are shown, and neither the probe nor the vectors; with none
// on it is the press's drawing.
TEST_F(PlotLessonTest, CopyTakesTimeMarksAndKeyPointsOnly) {
    PressTheLesson();
    const QImage kept = drive.Kept();
    QAction* copy = test::ActionNamed(*drive.plot, "Copiar gráfica");
    ASSERT_NE(copy, nullptr);
    const auto copied = [copy] {
        copy->trigger();
        return qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData())
            .convertToFormat(QImage::Format_RGB32);
    };
    Key(Qt::Key_V);
    Key(Qt::Key_Home);
    EXPECT_TRUE(copied() == kept) << "the copy with T and P off is not the press's drawing";

    Key(Qt::Key_T);
    const QImage withTimeMarks = copied();
    Key(Qt::Key_P);
    const QImage withBoth = copied();
    Key(Qt::Key_Escape);
    Key(Qt::Key_V);
    EXPECT_TRUE(withBoth == drive.Shown()) << "the copy is not the plot with T and P alone";
    Key(Qt::Key_P);
    EXPECT_TRUE(withTimeMarks == drive.Shown()) << "the copy is not the plot with T alone";
    EXPECT_FALSE(withTimeMarks == kept);
}

// While the probe shows, its spoken text leads the plot's description, and each step is one
// utterance, with its time; hidden, the description is the press's again, and nothing is said.
TEST_F(PlotLessonTest, ProbeLeadsTheDescriptionAndEachStepIsSaidOnce) {
    PressTheLesson();
    const QString pressed = Description();
    ASSERT_TRUE(
        pressed.startsWith(QStringLiteral("Proyectil 1 termina en equis 70,7, ye menos 51,8.")));
    utterances.clear();
    Said(Qt::Key_Home);
    // Each step says what changes first; the description has the whole text.
    const QString launch =
        QString::fromUtf8("Proyectil 1, Lanzamiento, t 0,00, equis 0,0, ye 0,0, ve ye 14,1");
    EXPECT_EQ(Description(), launch +
                                 QString::fromUtf8(", ve equis 14,1, rapidez 20,0, ángulo "
                                                   "45,0. ") +
                                 pressed);
    Said(Qt::Key_Right); // the time mark at 0 is the launch itself: on to 0.1
    Said(Qt::Key_Left);
    Said(Qt::Key_Left); // at the start: no step, and the walk says so
    const QString mark1 = QString::fromUtf8("Proyectil 1, t 0,1, equis 1,4, ye 1,4, ve ye 13,2");
    EXPECT_EQ(utterances, (std::vector<QString>{launch, mark1, launch,
                                                QStringLiteral("Principio de la trayectoria")}));
    utterances.clear();
    Said(Qt::Key_I); // the rest of the probe's text
    Said(Qt::Key_End);
    Said(Qt::Key_Right); // at the end
    ASSERT_EQ(utterances.size(), 3u);
    EXPECT_EQ(utterances[0], launch + QString::fromUtf8(", ve equis 14,1, rapidez 20,0, ángulo "
                                                        "45,0"));
    EXPECT_EQ(utterances[2], QStringLiteral("Fin de la trayectoria"));
    Said(Qt::Key_D); // the whole description, led by the probe's text
    EXPECT_EQ(utterances.back(), Description());
    utterances.clear();
    Said(Qt::Key_Escape);
    EXPECT_EQ(Description(), pressed);
    EXPECT_TRUE(utterances.empty());
    EXPECT_FALSE(lesson.Probed());
}

// Points added to the marks, with a walk of their own: the mouse's probe names them, and the
// keyboard reaches their walk after the flights' (at (3000, 4400) twips no mark of the press is
// within 800 twips).
TEST_F(PlotLessonTest, AddedPointsAreProbedAsTheMarksAre) {
    lesson.points->Extend([](const PressAnalysis&, ProbePoints& points) {
        points.Walks.push_back({points.Points.size()});
        points.Points.push_back({3000, 4400, QStringLiteral("Punto añadido"),
                                 QStringLiteral("Punto añadido"), 0, 2.0, std::nullopt});
    });
    PressTheLesson();
    EXPECT_EQ(lesson.ToolTip(3010, 4410), QString::fromUtf8("Punto añadido"));
    EXPECT_TRUE(lesson.ToolTip(3100, 4400).startsWith(QStringLiteral("x = ")));
    Key(Qt::Key_End);
    Key(Qt::Key_Down); // projectile 2's final position
    Key(Qt::Key_Down);
    ASSERT_TRUE(lesson.Probed());
    EXPECT_EQ(lesson.Points().Points[*lesson.Probed()].Text, QString::fromUtf8("Punto añadido"));
    EXPECT_TRUE(Description().startsWith(QString::fromUtf8("Punto añadido. ")));
    Key(Qt::Key_Down); // projectile 1's time mark at 2
    const NamedPoint& back = lesson.Points().Points[*lesson.Probed()];
    EXPECT_EQ(back.Projectile, 1);
    EXPECT_DOUBLE_EQ(back.T, 2.0);
}

// Each switch is told to screen readers, and so is the replay's pace.
TEST_F(PlotLessonTest, SwitchesAreSaid) {
    PressTheLesson();
    utterances.clear();
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_P, Qt::Key_V, Qt::Key_T}) {
        Said(key);
    }
    EXPECT_EQ(utterances, (std::vector<QString>{QStringLiteral("Marcas de tiempo activadas"),
                                                QStringLiteral("Puntos clave activados"),
                                                QStringLiteral("Vectores activados"),
                                                QStringLiteral("Marcas de tiempo desactivadas")}));
    Child<QMenu>(form.get(), QStringLiteral("MenuPace"))->actions()[2]->trigger();
    Heard();
    EXPECT_EQ(utterances.back(), QString::fromUtf8("Velocidad de la repetición, un cuarto"));
}

// Space pauses the replay and resumes it where it was; the clock moving meanwhile changes
// nothing. While paused, Right and Left show it up to the next and the previous time of a mark
// of either projectile, the markers (and the vectors) with it, and the description tells the
// time; resumed, it goes on from there. Esc stops it.
TEST_F(PlotLessonTest, PausedReplayStepsMarkByMark) {
    PressTheLesson();
    const QImage pressed = drive.Kept();
    drive.PressR();
    drive.At(1000);
    Key(Qt::Key_Space);
    ASSERT_TRUE(drive.replay->IsPaused());
    EXPECT_DOUBLE_EQ(drive.replay->Time(), 1.0);
    EXPECT_EQ(Description(), QString::fromUtf8("Repetición en pausa, t 1,0"));
    const QImage paused = drive.Kept();
    drive.At(3000);
    EXPECT_TRUE(drive.Kept() == paused);
    EXPECT_DOUBLE_EQ(drive.replay->Time(), 1.0);

    // Marks at 1.0 (both projectiles), 1.1, ... 1.4, the highest point at 1.4431, 1.5.
    Key(Qt::Key_Right);
    EXPECT_NEAR(drive.replay->Time(), 1.1, 1e-12);
    EXPECT_EQ(Description(), QString::fromUtf8("Repetición en pausa, t 1,1"));
    for (int i = 0; i < 4; ++i) {
        Key(Qt::Key_Right);
    }
    EXPECT_NEAR(drive.replay->Time(), 1.443078, 1e-6);
    Key(Qt::Key_Right);
    EXPECT_NEAR(drive.replay->Time(), 1.5, 1e-12);
    Key(Qt::Key_Left);
    EXPECT_NEAR(drive.replay->Time(), 1.443078, 1e-6);
    // The sweep's step i is at t = (i - 600) / 960: the last one at or before the highest point
    // is i = 1985, at t = 1385 / 960 = 1.44271, where both projectiles' markers stand.
    const FlightPoint* step = drive.replay->MarkedStep(1);
    ASSERT_NE(step, nullptr);
    EXPECT_NEAR(step->T, 1385.0 / 960, 1e-12);
    EXPECT_EQ(drive.replay->MarkedStep(2)->T, step->T);

    // Resumed from the highest point: 500 ms later it has flown 0.5 s more.
    Key(Qt::Key_Space);
    EXPECT_FALSE(drive.replay->IsPaused());
    EXPECT_EQ(Description(), QStringLiteral("Repitiendo el vuelo"));
    drive.now += 500;
    drive.replay->Frame();
    EXPECT_NEAR(drive.replay->Time(), 1.943078, 1e-6);
    Key(Qt::Key_Space);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(drive.replay->IsRunning());
    EXPECT_TRUE(drive.Kept() == pressed);
}

// Right and Left at the ends of a paused replay leave it where it is.
TEST_F(PlotLessonTest, PausedReplayStopsAtItsEnds) {
    PressTheLesson();
    drive.PressR();
    Key(Qt::Key_Space);
    EXPECT_DOUBLE_EQ(drive.replay->Time(), 0.0);
    Key(Qt::Key_Left);
    EXPECT_DOUBLE_EQ(drive.replay->Time(), 0.0);
    for (int i = 0; i < 60; ++i) { // more than the 51 times of the marks, 0.0 to 5.0
        Key(Qt::Key_Right);
    }
    EXPECT_DOUBLE_EQ(drive.replay->Time(), 5.0);
    EXPECT_TRUE(drive.replay->IsPaused()) << "a paused replay ends only when resumed";
    Key(Qt::Key_Space);
    EXPECT_FALSE(drive.replay->IsRunning());
}

// While a replay runs the keyboard's probe walks the marks it has reached, and the description
// says the replay after the probe; Esc stops the replay first, then hides the probe.
TEST_F(PlotLessonTest, DuringAReplayTheProbeWalksWhatIsReachedAndEscStopsTheReplayFirst) {
    PressTheLesson();
    drive.PressR();
    drive.At(1500);
    Key(Qt::Key_End);
    ASSERT_TRUE(lesson.Probed());
    const NamedPoint* point = &lesson.Points().Points[*lesson.Probed()];
    EXPECT_EQ(point->Projectile, 1);
    EXPECT_TRUE(point->IsTimeMark());
    EXPECT_DOUBLE_EQ(point->T, 1.5);
    EXPECT_TRUE(Description().endsWith(QStringLiteral(". Repitiendo el vuelo")));
    Key(Qt::Key_Down);
    point = &lesson.Points().Points[*lesson.Probed()];
    EXPECT_EQ(point->Projectile, 2);
    EXPECT_DOUBLE_EQ(point->T, 1.5);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(drive.replay->IsRunning());
    EXPECT_TRUE(lesson.Probed()) << "the first Esc is the replay's";
    Key(Qt::Key_End); // the whole flight counts again
    EXPECT_DOUBLE_EQ(lesson.Points().Points[*lesson.Probed()].T, 5.0);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(lesson.Probed());
}

// "Velocidad de la repetición": 1, ½ and ¼ of the usual pace, one at a time, 1 at the start; a
// replay of 5 s takes 10 s at ½ and 20 s at ¼, and a change mid-replay keeps where it is.
TEST_F(PlotLessonTest, PaceSlowsTheReplay) {
    PressTheLesson();
    QMenu* pace = Child<QMenu>(form.get(), QStringLiteral("MenuPace"));
    ASSERT_NE(pace, nullptr);
    EXPECT_EQ(pace->title(), QString::fromUtf8("Velocidad de la repetición"));
    QStringList entries;
    QList<bool> checked;
    for (const QAction* entry : pace->actions()) {
        entries << entry->text();
        checked << entry->isChecked();
    }
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("1"), QString::fromUtf8("½"), QString::fromUtf8("¼")}));
    EXPECT_EQ(checked, (QList<bool>{true, false, false}));

    pace->actions()[1]->trigger();
    EXPECT_FALSE(pace->actions()[0]->isChecked());
    drive.PressR();
    drive.At(9999);
    EXPECT_TRUE(drive.replay->IsRunning());
    EXPECT_NEAR(drive.replay->Time(), 4.9995, 1e-9);
    drive.At(10000);
    EXPECT_FALSE(drive.replay->IsRunning());

    drive.PressR();
    drive.At(2000); // 1 s of flight at ½
    pace->actions()[2]->trigger();
    drive.At(6000); // 1 s more at ¼
    EXPECT_NEAR(drive.replay->Time(), 2.0, 1e-9);
    drive.At(13999); // 3 s more at ¼ take 12 s
    EXPECT_TRUE(drive.replay->IsRunning());
    drive.At(18000);
    EXPECT_FALSE(drive.replay->IsRunning());
}

// While a replay runs its time stands in the plot area's top left corner, "t = 2,0"; it goes
// with the replay.
TEST_F(PlotLessonTest, ReplayShowsItsTime) {
    PressTheLesson();
    const auto* time = static_cast<const toolkit::FiguresOverlay*>(lesson.Overlay(kReplayTime));
    EXPECT_FALSE(time->IsShown());
    drive.PressR();
    drive.At(2000);
    EXPECT_TRUE(time->IsShown());
    ASSERT_EQ(time->Shown().Notes.size(), 1u);
    EXPECT_EQ(time->Shown().Notes[0].text, QStringLiteral("t = 2,0"));
    // Inside the plot area, at its top left corner: the area starts at pixel (40, 33).
    const QRect box =
        toolkit::FiguresOverlay::NoteBox(time->Shown().Notes[0], drive.plot->Geometry());
    const double zoom = drive.plot->Geometry().Zoom();
    EXPECT_GE(box.left(), 40 * zoom);
    EXPECT_GE(box.top(), 33 * zoom);
    EXPECT_LE(box.left(), 50 * zoom);
    EXPECT_LE(box.top(), 43 * zoom);
    // Over the shown part of the drawing, only the markers and the time.
    toolkit::DiscsOverlay markers(3); // as the replay's, never shown
    markers.SetDiscs(drive.replay->Markers());
    const QRegion differ = PixelDifferences(drive.Shown(), drive.Kept());
    EXPECT_TRUE(
        (differ - Covered({kReplayTime}) - markers.Covers(drive.plot->Geometry())).isEmpty());
    drive.At(5000);
    EXPECT_FALSE(time->IsShown());
}

// The vectors: at the probed mark, the velocity and its two components, at one scale for the
// press: the largest speed, 44.007, is a quarter of the plot area's height, 1000 twips.
TEST_F(PlotLessonTest, VectorsShowTheVelocityAtOneScale) {
    PressTheLesson();
    Key(Qt::Key_V);
    const auto* vectors = static_cast<const toolkit::ArrowsOverlay*>(lesson.Overlay(kVectors));
    EXPECT_TRUE(vectors->Arrows().empty());
    Key(Qt::Key_End); // projectile 1 at 5: (14.142, -34.858)
    const double scale = 1000 / 44.00727;
    ASSERT_EQ(vectors->Arrows().size(), 3u);
    const auto& [horizontal, vertical, velocity] =
        std::tie(vectors->Arrows()[0], vectors->Arrows()[1], vectors->Arrows()[2]);
    EXPECT_NEAR(velocity.dx, 14.14211 * scale, 0.01);
    EXPECT_NEAR(velocity.dy, 34.85784 * scale, 0.01); // downwards on the screen
    EXPECT_NEAR(horizontal.dx, velocity.dx, 1e-3);
    EXPECT_EQ(horizontal.dy, 0);
    EXPECT_EQ(vertical.dx, 0);
    EXPECT_NEAR(vertical.dy, velocity.dy, 1e-3);
    EXPECT_GT(velocity.width, horizontal.width);
    Key(Qt::Key_Down); // projectile 2 at 5: (20, -39.2), the largest speed
    EXPECT_NEAR(std::hypot(vectors->Arrows()[2].dx, vectors->Arrows()[2].dy), 1000, 0.01);
    // During a replay, at each marker; none before projectile 2 is launched.
    drive.PressR();
    drive.At(500);
    EXPECT_EQ(vectors->Arrows().size(), 3u);
    drive.At(1500);
    EXPECT_EQ(vectors->Arrows().size(), 6u);
}

} // namespace
} // namespace quiravel::ui
