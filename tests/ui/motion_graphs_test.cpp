// The window of the motion against time: its graphs' drawing against the motion's formulas, what
// screen readers are told, the table of results, the shared time under the keys and the mouse,
// the copies and the zoom.

#include "ui/aids/motion_graphs.h"

#include "model/motion.h"
#include "toolkit/drawing_record.h"
#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "support/cases.h"
#include "support/launches.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;
using test::Input;
using test::Launch;

// Projectile 1 straight up at 20 from y = -10, through y = 0 twice; projectile 2 thrown level at 5
// from (10, 50) at t = 1; the final time 5. Worked by hand in tests/model/time_graphs_test.cpp.
const SimulationInput kPress = Input(Launch(0, 0, -10, 90, 20), Launch(1, 10, 50, 0, 5), 5);

constexpr Rgb kBlue{0, 0, 225};
constexpr Rgb kGreen{0, 150, 0};
constexpr Rgb kGrid{221, 221, 221};

class MotionGraphsTest : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        window = std::make_unique<MotionGraphs>();
        QLocale::setDefault(QLocale::c());
        window->ShowPress(kPress, {});
    }

    toolkit::PictureBox* Box(const char* name) const {
        return Child<toolkit::PictureBox>(window.get(), QString::fromLatin1(name));
    }

    static QString Description(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }

    std::unique_ptr<MotionGraphs> window;
};

// --- The drawing -------------------------------------------------------------------------------

// Where the axes stand in a graph's drawing, read off its grid: lines at the first and last
// ticks of each axis, which are its ends.
struct Axes {
    float left, right, top, bottom;
    double t0, t1, v0, v1;
    float X(double t) const {
        return static_cast<float>(left + (t - t0) / (t1 - t0) * (right - left));
    }
    float Y(double v) const {
        return static_cast<float>(bottom - (v - v0) / (v1 - v0) * (bottom - top));
    }
};

Axes AxesOf(const toolkit::DrawingRecord& record, double t0, double t1, double v0, double v1) {
    std::set<float> xs;
    std::set<float> ys;
    for (const toolkit::DrawingRecord::Call& call : record.Calls()) {
        if (call.kind == toolkit::DrawingRecord::Kind::Line && call.colour == kGrid) {
            (call.x1 == call.x2 ? xs : ys).insert(call.x1 == call.x2 ? call.x1 : call.y1);
        }
    }
    EXPECT_GE(xs.size(), 4U);
    EXPECT_GE(ys.size(), 4U);
    return {*xs.begin(), *xs.rbegin(), *ys.begin(), *ys.rbegin(), t0, t1, v0, v1};
}

// The distance in twips from (x, y) to the nearest line of the colour.
double DistanceToLines(const toolkit::DrawingRecord& record, Rgb colour, float x, float y) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const toolkit::DrawingRecord::Call& c : record.Calls()) {
        if (c.kind != toolkit::DrawingRecord::Kind::Line || !(c.colour == colour)) {
            continue;
        }
        const double dx = c.x2 - c.x1;
        const double dy = c.y2 - c.y1;
        const double length2 = dx * dx + dy * dy;
        const double u =
            length2 == 0 ? 0 : std::clamp(((x - c.x1) * dx + (y - c.y1) * dy) / length2, 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(x - (c.x1 + u * dx), y - (c.y1 + u * dy)));
    }
    return nearest;
}

struct GraphCase : test::NamedRow {
    const char* box;
    double v0; // the outer ticks of the value's axis, worked by hand from its range
    double v1;
    // The value of projectile 1 and 2 at t from the closed forms.
    double (*value1)(double t);
    double (*value2)(double t);
};

constexpr double kVx1 = -7.34641020674502e-5; // 20 cos(1.5708)

class GraphDrawingTest : public MotionGraphsTest, public testing::WithParamInterface<GraphCase> {};

// At a few steps of the sweep (t = 5 k / 4800), each projectile's line passes within a pixel of
// the value the closed forms give, on axes from 0 to 5 in t and between the cases' round ticks.
TEST_P(GraphDrawingTest, PassesThroughTheFormulasAtTheSteps) {
    const GraphCase& c = GetParam();
    const toolkit::DrawingRecord& record = Box(c.box)->Record();
    const Axes axes = AxesOf(record, 0, 5, c.v0, c.v1);
    for (const int k : {0, 700, 960, 2400, 3000, 4100, 4800}) {
        const double t = 5.0 * k / 4800;
        SCOPED_TRACE(t);
        EXPECT_LE(DistanceToLines(record, kBlue, axes.X(t), axes.Y(c.value1(t))), 15);
        if (t >= 1) {
            EXPECT_LE(DistanceToLines(record, kGreen, axes.X(t), axes.Y(c.value2(t))), 15);
        }
    }
    // Nothing of projectile 2 before its launch at t = 1.
    for (const toolkit::DrawingRecord::Call& call : record.Calls()) {
        if (call.kind == toolkit::DrawingRecord::Kind::Line && call.colour == kGreen) {
            EXPECT_GE(std::min(call.x1, call.x2), axes.X(1) - 4 * 15) << "a square is 3 px wide";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, GraphDrawingTest,
    testing::Values(
        // x: -0.00037 to 30: steps of 5 from -5 to 30.
        GraphCase{"x", "GraphX", -5, 30, [](double t) { return kVx1 * t; },
                  [](double t) {
                      return 10 + 5 * (t - 1);
                  }},
        // y: -32.5 to 50: steps of 20 from -40 to 60.
        GraphCase{"y", "GraphY", -40, 60, [](double t) { return -10 + 20 * t - 4.9 * t * t; },
                  [](double t) {
                      return 50 - 4.9 * (t - 1) * (t - 1);
                  }},
        // vx: -0.00007 to 5: steps of 1 from -1 to 5.
        GraphCase{"vx", "GraphVx", -1, 5, [](double) { return kVx1; },
                  [](double) {
                      return 5.0;
                  }},
        // vy: -39.2 to 20: steps of 10 from -40 to 20.
        GraphCase{"vy", "GraphVy", -40, 20, [](double t) { return 20 - 9.8 * t; },
                  [](double t) {
                      return -9.8 * (t - 1);
                  }}),
    test::RowName());

TEST_F(MotionGraphsTest, LinesAreTwoPixelsWide) {
    // Every line of a projectile has its copy a pixel beside it, across or along.
    for (const char* name : {"GraphX", "GraphY", "GraphVy"}) {
        std::vector<toolkit::DrawingRecord::Call> lines;
        for (const toolkit::DrawingRecord::Call& call : Box(name)->Record().Calls()) {
            if (call.kind == toolkit::DrawingRecord::Kind::Line &&
                (call.colour == kBlue || call.colour == kGreen)) {
                lines.push_back(call);
            }
        }
        ASSERT_GT(lines.size(), 20U) << name;
        for (const auto& a : lines) {
            // Within rounding of the floats' sums: a pixel is 15 twips.
            const auto same = [](float p, float q) {
                return std::abs(p - q) < 0.01F;
            };
            const auto apart = [](float p, float q) {
                return std::abs(std::abs(p - q) - 15) < 0.01F;
            };
            const bool twin = std::any_of(lines.begin(), lines.end(), [&](const auto& b) {
                const bool across =
                    same(b.x1, a.x1) && same(b.x2, a.x2) && apart(b.y1, a.y1) && apart(b.y2, a.y2);
                const bool along =
                    same(b.y1, a.y1) && same(b.y2, a.y2) && apart(b.x1, a.x1) && apart(b.x2, a.x2);
                return b.colour == a.colour && (across || along);
            });
            EXPECT_TRUE(twin) << name << ": " << a.x1 << ", " << a.y1;
        }
    }
}

// --- Screen readers ----------------------------------------------------------------------------

TEST_F(MotionGraphsTest, GraphsAreChartsNamedByWhatTheyShow) {
    for (const auto& [name, accessible] :
         {std::pair{"GraphX", "x frente a t"}, std::pair{"GraphY", "y frente a t"},
          std::pair{"GraphVx", "vx frente a t"}, std::pair{"GraphVy", "vy frente a t"}}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Box(name));
        EXPECT_EQ(face->role(), QAccessible::Chart) << name;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(accessible));
    }
}

TEST_F(MotionGraphsTest, DescriptionLeadsWithTheSharedTimeThenTellsTheShape) {
    // y = -10 + 20 - 4.9 at t = 1, projectile 2 just launched at 50; the top 400 / 19.6 - 10 at
    // t = 20 / 9.8; the ends at -10 + 100 - 122.5 and 50 - 78.4.
    const QString shape =
        QStringLiteral("Proyectil 1 sube hasta 10,4 en t 2,04 y baja hasta -32,5 en t 5,0; "
                       "proyectil 2 baja hasta -28,4 en t 5,0.");
    EXPECT_EQ(Description(Box("GraphY")), QStringLiteral("y frente a t: ") + shape);
    window->SetSharedTime(1.0);
    EXPECT_EQ(Description(Box("GraphY")),
              QStringLiteral("y frente a t: proyectil 1, t 1,0, y 5,1; proyectil 2, t 1,0, y "
                             "50,0. ") +
                  shape);
    window->SetSharedTime(0.5);
    EXPECT_EQ(Description(Box("GraphVy")),
              QStringLiteral("vy frente a t: proyectil 1, t 0,5, vy 15,1. Proyectil 1 baja de "
                             "20,0 en t 0,0 a -29,0 en t 5,0, y vale 0 en t 2,04; proyectil 2 "
                             "baja de 0,0 en t 1,0 a -39,2 en t 5,0."));
    EXPECT_TRUE(Description(Box("GraphVx"))
                    .startsWith(QStringLiteral("vx frente a t: proyectil 1, t 0,5, vx 0,0. ")));
    EXPECT_TRUE(Description(Box("GraphX"))
                    .endsWith(QStringLiteral("Proyectil 1 se mantiene en 0,0; proyectil 2 va de "
                                             "10,0 en t 1,0 a 30,0 en t 5,0.")));
    window->SetSharedTime(std::nullopt);
    EXPECT_EQ(Description(Box("GraphY")), QStringLiteral("y frente a t: ") + shape);
}

// --- The table ---------------------------------------------------------------------------------

TEST_F(MotionGraphsTest, TableGivesTheKeyPointsOfBothFlights) {
    // Worked by hand (tests/model/time_graphs_test.cpp): projectile 1 tops 10.41 at 2.041, is
    // back at -10 at 4.082, crosses 0 at 0.583 and 3.498 (x within 0.0004 of 0), ends at -32.5;
    // projectile 2 never rises, crosses 0 at 1 + sqrt(50 / 4.9) = 4.194, x = 10 + 5 * 3.194, and
    // ends at (30, -28.4); nearest 28.74 apart at 4.1616.
    const QString absent = QStringLiteral("—");
    const std::vector<QStringList> expected{
        {"Altura máxima", "1", "2,04", "", "10,4", ""},
        {"Vuelve a la altura inicial", "1", "4,08", "0,0", "", ""},
        {"Cruza y = 0", "1", "0,58", "0,0", "", ""},
        {"Cruza y = 0", "1", "3,50", "0,0", "", ""},
        {"Posición final", "1", "5,00", "0,0", "-32,5", ""},
        {"Altura máxima", "2", absent, "", absent, ""},
        {"Vuelve a la altura inicial", "2", absent, absent, "", ""},
        {"Cruza y = 0", "2", "4,19", "26,0", "", ""},
        {"Posición final", "2", "5,00", "30,0", "-28,4", ""},
        {"Distancia mínima", "1 y 2", "4,16", "", "", "28,7"},
    };
    QTableWidget* table = Child<QTableWidget>(window.get(), QStringLiteral("Results"));
    ASSERT_EQ(table->rowCount(), static_cast<int>(expected.size()));
    ASSERT_EQ(table->columnCount(), 6);
    EXPECT_EQ(table->horizontalHeaderItem(5)->text(), QStringLiteral("Distancia"));
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(table->item(row, column)->text(), expected[row][column])
                << row << ", " << column;
        }
    }
    EXPECT_EQ(table->accessibleName(), QStringLiteral("Resultados"));
    EXPECT_NE(table->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_GE(table->font().pointSizeF(), toolkit::FormFont().pointSizeF());
}

TEST_F(MotionGraphsTest, PressTheGuardRefusesChangesNothing) {
    const std::size_t calls = Box("GraphY")->Record().CallCount();
    window->ShowPress(Input(Launch(5, 0, 0, 0, 0), Launch(0, 0, 0, 0, 0), 5), {});
    EXPECT_EQ(Box("GraphY")->Record().CallCount(), calls);
}

TEST_F(MotionGraphsTest, EarlierPressesAreDrawnFadedAndHeldByTheAxes) {
    // An earlier press higher up, to 2: y from -32.5 to 100, steps of 20 from -40.
    window->ShowPress(kPress, {Input(Launch(0, 0, 100, 0, 0), Launch(0, 0, 0, 0, 0), 2)});
    const toolkit::DrawingRecord& record = Box("GraphY")->Record();
    const Axes axes = AxesOf(record, 0, 5, -40, 100);
    EXPECT_LE(DistanceToLines(record, {153, 153, 243}, axes.X(0), axes.Y(100)), 15);
    EXPECT_LE(DistanceToLines(record, {153, 213, 153}, axes.X(0.5), axes.Y(-4.9 * 0.25)), 15);
    EXPECT_LE(DistanceToLines(record, kBlue, axes.X(1), axes.Y(5.1)), 15);
}

// --- The shared time ---------------------------------------------------------------------------

struct Step {
    Qt::Key key;
    std::optional<double> time; // after the key
};

// The keys on a focused graph, from no shared time; each key tells the time it moved to. The
// marks every 0,1 (a sweep of 5): projectile 1's launch and a time mark at 0, projectile 2's at 1,
// a time mark and the final position at 5.
TEST_F(MotionGraphsTest, KeysWalkTheMarksOfEitherFlight) {
    std::vector<std::optional<double>> told;
    QObject::connect(window.get(), &MotionGraphs::SharedTimeMoved,
                     [&told](std::optional<double> t) { told.push_back(t); });
    const std::vector<Step> steps{
        {Qt::Key_End, 5.0},   {Qt::Key_Left, 5.0},  {Qt::Key_Left, 4.9}, {Qt::Key_Home, 0.0},
        {Qt::Key_Right, 0.0}, {Qt::Key_Right, 0.1}, {Qt::Key_Down, 1.0}, {Qt::Key_Right, 1.1},
        {Qt::Key_Up, 1.1},    {Qt::Key_Right, 1.2}, {Qt::Key_Left, 1.1}, {Qt::Key_Escape, {}},
        {Qt::Key_Right, 0.0},
    };
    toolkit::PictureBox* box = Box("GraphY");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        QTest::keyClick(box, steps[i].key);
        ASSERT_EQ(told.size(), i + 1) << i;
        EXPECT_EQ(told.back(), steps[i].time) << i;
        EXPECT_EQ(window->SharedTime(), steps[i].time) << i;
    }
}

TEST_F(MotionGraphsTest, EscWithoutASharedTimeIsLeftToTheWindow) {
    int told = 0;
    QObject::connect(window.get(), &MotionGraphs::SharedTimeMoved, [&told] { ++told; });
    QTest::keyClick(Box("GraphX"), Qt::Key_Escape);
    EXPECT_EQ(told, 0);
}

TEST_F(MotionGraphsTest, TimeSetFromOutsideIsWhereTheKeysGoOn) {
    window->SetSharedTime(2.345);
    QTest::keyClick(Box("GraphX"), Qt::Key_Right);
    EXPECT_EQ(window->SharedTime(), 2.4);
    window->SetSharedTime(2.345);
    QTest::keyClick(Box("GraphX"), Qt::Key_Left);
    EXPECT_EQ(window->SharedTime(), 2.3);
}

TEST_F(MotionGraphsTest, MouseMovesTheTimeHeldToTheSweep) {
    test::ShowActive(*window);
    // The graph at the window's top left: on the screen at a pixel ratio of 2 too.
    toolkit::PictureBox* box = Box("GraphX");
    const Axes axes = AxesOf(box->Record(), 0, 5, -5, 30);
    std::vector<std::optional<double>> told;
    QObject::connect(window.get(), &MotionGraphs::SharedTimeMoved,
                     [&told](std::optional<double> t) { told.push_back(t); });
    const double zoom = toolkit::Zoom::Instance().Factor();
    const auto at = [&](float twips) {
        return QPoint(box->contentsRect().left() + static_cast<int>(twips / 15 * zoom),
                      box->height() / 2);
    };
    QTest::mouseMove(box, at(axes.X(2.5)));
    ASSERT_EQ(told.size(), 1U);
    ASSERT_TRUE(told.back().has_value());
    EXPECT_NEAR(*told.back(), 2.5, 0.05);
    QTest::mouseMove(box, QPoint(1, box->height() / 2));
    EXPECT_EQ(told.back(), 0.0);
    QTest::mouseMove(box, QPoint(box->width() - 2, box->height() / 2));
    EXPECT_EQ(told.back(), 5.0);
    EXPECT_EQ(window->SharedTime(), 5.0);
    // The shared time shows on every graph.
    EXPECT_TRUE(Description(Box("GraphX"))
                    .startsWith(QStringLiteral(
                        "x frente a t: proyectil 1, t 5,0, x 0,0; proyectil 2, t 5,0, x 30,0.")));
}

TEST_F(MotionGraphsTest, GOnAGraphClosesTheWindow) {
    test::ShowActive(*window);
    int closed = 0;
    QObject::connect(window.get(), &MotionGraphs::Closed, [&closed] { ++closed; });
    QTest::keyClick(Box("GraphVx"), Qt::Key_G);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window->isVisible());
}

// --- Copies ------------------------------------------------------------------------------------

TEST_F(MotionGraphsTest, CtrlCCopiesTheGraphsAsOnePictureWithTheTable) {
    test::ShowActive(*window);
    window->SetSharedTime(1.0);
    QApplication::clipboard()->clear();
    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasFormat(QStringLiteral("image/png")));
    EXPECT_TRUE(copied->hasHtml());
    const QImage picture = qvariant_cast<QImage>(copied->imageData());
    EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatio());
    const QStringList lines = copied->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("Resultado\tProyectil\tt\tx\ty\tDistancia"));
    EXPECT_EQ(lines.value(1), QStringLiteral("Altura máxima\t1\t2,04\t\t10,4\t"));
    // The graph of y is in the picture where the window shows it: its blue line at t = 0.3, in
    // the pixel of y = -10 + 6 - 0.441 or, two pixels wide, the one below.
    const toolkit::PictureBox* box = Box("GraphY");
    const Axes axes = AxesOf(box->Record(), 0, 5, -40, 60);
    const double zoom = toolkit::Zoom::Instance().Factor();
    const auto blueAt = [&](double pixelsDown) {
        const QPointF inBox(box->contentsRect().left() +
                                (std::floor(axes.X(0.3) / 15) + 0.5) * zoom,
                            box->contentsRect().top() +
                                (std::floor(axes.Y(-4.441) / 15) + 0.5 + pixelsDown) * zoom);
        const QPoint pixel =
            ((box->mapTo(window.get(), QPoint(0, 0)) + inBox) * window->devicePixelRatio())
                .toPoint();
        return QColor(picture.pixel(pixel)) == QColor(0, 0, 225);
    };
    EXPECT_TRUE(blueAt(0) || blueAt(1));
    EXPECT_FALSE(blueAt(-3));
}

TEST_F(MotionGraphsTest, CtrlShiftCCopiesTheFlightAsData) {
    test::ShowActive(*window);
    QApplication::clipboard()->clear();
    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->hasImage());
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_TRUE(
        copied->text().startsWith(QStringLiteral("t\tx1\ty1\tvx1\tvy1\tx2\ty2\tvx2\tvy2\n")));
    // A row every 0,1 from 0 to 5: 51 of them.
    EXPECT_EQ(copied->text().count(QLatin1Char('\n')), 52);
}

// --- Zoom --------------------------------------------------------------------------------------

// Alone at a pixel ratio of 1: at 2 the offscreen screen holds the window at 100 % only.
using MotionGraphsZoomTest = MotionGraphsTest;

TEST_F(MotionGraphsZoomTest, FollowsTheProgramsZoomAndHasFullScreen) {
    // 8400 by 8700 twips.
    test::ShowActive(*window);
    EXPECT_EQ(window->size(), QSize(560, 580));
    toolkit::Zoom::Instance().ZoomIn();
    EXPECT_EQ(window->size(), QSize(700, 725));
    EXPECT_EQ(Box("GraphY")->Geometry().Zoom(), 1.25);
    toolkit::Zoom::Instance().Reset();
    EXPECT_EQ(window->size(), QSize(560, 580));
    EXPECT_NE(window->findChild<QAction*>(QStringLiteral("FullScreen")), nullptr);
}

} // namespace
} // namespace quiravel::ui
