// The mouse's probe on a key point's ring: resting anywhere within the ring that P draws around a
// key point, the tooltip names that key point, never a time mark nearby; key points of one
// projectile at one time and place are named together.
//
// The ring of a key point stands on the centre of the pixel of the drawing the point falls in, with
// a radius of 4 pixels of the drawing (as the figures overlay paints it: DrawingGeometry::
// PixelCentre and Length). Every device pixel whose centre lies within that radius is tried, at
// 100 % and 200 % on the "large" screen of zoom_screens.json (pixel ratio 1: a device pixel is a
// device-independent one, where the mouse rests).

#include "ui/aids/plot_points.h"
#include "ui/aids/plot_probe.h"
#include "ui/forms/form1.h"

#include "model/marks.h"
#include "toolkit/format.h"
#include "toolkit/picture_box.h"
#include "toolkit/zoom.h"

#include "main_form.h"
#include "support/cases.h"
#include "support/setting_bars.h"
#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineF>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <cctype>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quiravel::ui {
namespace {

using test::Child;

// What the key points are called, in the order of MarkKind.
const char* NameOf(MarkKind kind) {
    switch (kind) {
    case MarkKind::Launch:
        return "Lanzamiento";
    case MarkKind::HighestPoint:
        return "Altura máxima";
    case MarkKind::BackToLaunchHeight:
        return "Vuelve a la altura inicial";
    case MarkKind::CrossesZero:
        return "Cruza y = 0";
    case MarkKind::Final:
        return "Posición final";
    case MarkKind::TimeMark:
        break;
    }
    return "";
}

struct RingCase : test::NamedRow {
    SimulationInput input;
    int percent;
};

// The guide's lessons 1 and 3 and the second shot of lesson 2: key points near the time marks of
// their flights (lesson 1's crossings of y = 0 at 3.19, the dart's highest point at 1.53 between
// the marks at 1.5 and 1.6), and the 30- and 60-degree throws, launched from one spot and back at
// their launch height on y = 0 at another, where either projectile's point may be named.
const RingCase kRingCases[] = {
    {{"horizontal_and_drop"}, {{0, 0, 50, 0, 20}, {0, -20, 50, 0, 0}, 4}, 100},
    {{"horizontal_and_drop_at_200"}, {{0, 0, 50, 0, 20}, {0, -20, 50, 0, 0}, 4}, 200},
    {{"dart"}, {{0, 0, 0, 45, 30}, {0, 50, 50, 0, 0}, 3}, 100},
    {{"dart_at_200"}, {{0, 0, 0, 45, 30}, {0, 50, 50, 0, 0}, 3}, 200},
    {{"thirty_and_sixty"}, {{0, 0, 0, 30, 30}, {0, 0, 0, 60, 30}, 6}, 100},
    {{"thirty_and_sixty_at_200"}, {{0, 0, 0, 30, 30}, {0, 0, 0, 60, 30}, 6}, 200},
};

class KeyPointRingTest : public testing::TestWithParam<RingCase> {
protected:
    KeyPointRingTest()
        : form(test::MainFormIn()) {}
    ~KeyPointRingTest() override {
        form.reset();
        toolkit::Zoom::Instance().Reset();
        QToolTip::hideText();
    }

    void Press(const SimulationInput& input) {
        EXPECT_TRUE(test::SetBars(*form, input));
        Child<QPushButton>(form.get(), QStringLiteral("Command1"))->click();
    }

    QString ToolTipAt(toolkit::PictureBox& plot, QPoint pixel) {
        const QPoint at = plot.contentsRect().topLeft() + pixel;
        QHelpEvent rest(QEvent::ToolTip, at, plot.mapToGlobal(at));
        QApplication::sendEvent(&plot, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    std::unique_ptr<Form1> form;
};

TEST_P(KeyPointRingTest, NamesTheKeyPointAnywhereInItsRing) {
    const RingCase& c = GetParam();
    test::ShowOn(*form, "large");
    ASSERT_EQ(test::ZoomUpTo(c.percent), c.percent);
    Press(c.input);
    auto* plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
    auto* points = form->findChild<PlotPoints*>();
    ASSERT_NE(points, nullptr);
    const toolkit::DrawingGeometry geometry = plot->Geometry();
    const double radius = geometry.Length(4);
    const toolkit::LocaleNumberFormat format(QLocale(QLocale::Spanish, QLocale::Spain));

    struct Ring {
        QPointF centre;
        std::string whose; // "Proyectil 1, "
        std::string name;
        std::string time; // ": t = 3,19" or, joined, "t = 3,19"
    };
    std::vector<Ring> rings;
    for (const NamedPoint& point : points->Places().Points) {
        if (point.Mark && IsKeyPoint(point.Mark->Kind)) {
            rings.push_back({geometry.PixelCentre(point.X, point.Y),
                             "Proyectil " + std::to_string(point.Projectile) + ", ",
                             NameOf(point.Mark->Kind),
                             "t = " + format.TextTwoDecimals(point.T).toStdString()});
        }
    }
    ASSERT_GE(rings.size(), 5U);
    int tried = 0;
    std::ostringstream faults;
    // The tooltip names one of the key points whose rings' centres lie nearest, in its ring.
    const auto names = [](const std::string& text, const Ring& ring) {
        std::string name = ring.name;
        if (text.find(name) == std::string::npos) {
            name[0] = static_cast<char>(std::tolower(name[0])); // joined to another's
        }
        return text.rfind(ring.whose, 0) == 0 && text.find(name) != std::string::npos &&
               text.find(": " + ring.time + ";") != std::string::npos;
    };
    for (const Ring& ring : rings) {
        const int left = static_cast<int>(std::floor(ring.centre.x() - radius));
        const int top = static_cast<int>(std::floor(ring.centre.y() - radius));
        for (int y = top; y <= top + 2 * radius + 1; ++y) {
            for (int x = left; x <= left + 2 * radius + 1; ++x) {
                const QPointF at(x + 0.5, y + 0.5);
                const double distance = QLineF(at, ring.centre).length();
                bool nearerElsewhere = false;
                for (const Ring& other : rings) {
                    nearerElsewhere |= QLineF(at, other.centre).length() < distance;
                }
                if (distance > radius || nearerElsewhere) {
                    continue;
                }
                ++tried;
                const std::string text = ToolTipAt(*plot, QPoint(x, y)).toStdString();
                bool named = false;
                for (const Ring& other : rings) {
                    named |= other.centre == ring.centre && names(text, other);
                }
                if (!named) {
                    faults << "(" << x << ", " << y << ") of " << ring.whose << ring.name << ": \""
                           << text << "\"\n";
                }
            }
        }
    }
    EXPECT_GT(tried, static_cast<int>(rings.size()) * 40);
    EXPECT_TRUE(faults.str().empty()) << faults.str();
}

INSTANTIATE_TEST_SUITE_P(Presses, KeyPointRingTest, testing::ValuesIn(kRingCases), test::RowName());

// The 30-degree throw of lesson 2 comes back to its launch height on y = 0 at 2 x 15 / 9.8 =
// 3.0612, at x = 25.981 x 3.0612 = 79.53 (with pi as 3.1416: vx = 25.9807, vy = 15.0001); the
// 45-degree one beside it lands at 91.8.
TEST_F(KeyPointRingTest, NamesTwoKeyPointsAtOneSpotTogether) {
    test::ShowOn(*form, "large");
    Press({{0, 0, 0, 30, 30}, {0, 0, 0, 45, 30}, 6});
    auto* plot = Child<toolkit::PictureBox>(form.get(), QStringLiteral("Picture1"));
    auto* points = form->findChild<PlotPoints*>();
    ASSERT_NE(points, nullptr);
    const NamedPoint* back = nullptr;
    for (const NamedPoint& point : points->Places().Points) {
        if (point.Projectile == 1 && point.Mark &&
            point.Mark->Kind == MarkKind::BackToLaunchHeight) {
            back = &point;
        }
    }
    ASSERT_NE(back, nullptr);
    const QPointF centre = plot->Geometry().PixelCentre(back->X, back->Y);
    EXPECT_EQ(ToolTipAt(*plot, centre.toPoint()).toStdString(),
              "Proyectil 1, Vuelve a la altura inicial y cruza y = 0: t = 3,06; x = 79,5; "
              "y = 0,0; vx = 26,0; vy = -15,0; rapidez = 30,0; ángulo = -30,0");
}

// The joining alone, over a list of named points.
NamedPoint Point(int projectile, double t, double x, MarkKind kind, int shot = 0) {
    QString text = QStringLiteral("Proyectil %1").arg(projectile);
    if (IsKeyPoint(kind)) {
        text += QStringLiteral(", ") + QString::fromUtf8(NameOf(kind));
    }
    text += QStringLiteral(": t = …");
    return {x, 900, text, QString(), projectile, t, FlightMark{kind, {}}, shot};
}

struct JoinCase : test::NamedRow {
    std::vector<NamedPoint> points;
    std::size_t found;
    const char* expected;
};

const JoinCase kJoinCases[] = {
    {{"back_and_crossing"},
     {Point(1, 3, 2000, MarkKind::BackToLaunchHeight), Point(1, 3, 2000, MarkKind::CrossesZero)},
     1,
     "Proyectil 1, Vuelve a la altura inicial y cruza y = 0: t = …"},
    // In the order of their kinds, whichever is listed or found first.
    {{"crossing_and_final_listed_the_other_way"},
     {Point(2, 5, 2000, MarkKind::Final), Point(2, 5, 2000, MarkKind::CrossesZero)},
     0,
     "Proyectil 2, Cruza y = 0 y posición final: t = …"},
    {{"three_at_one_spot"},
     {Point(1, 3, 2000, MarkKind::CrossesZero), Point(1, 3, 2000, MarkKind::BackToLaunchHeight),
      Point(1, 3, 2000, MarkKind::Final)},
     2,
     "Proyectil 1, Vuelve a la altura inicial, cruza y = 0 y posición final: t = …"},
    {{"other_projectile_at_the_spot"},
     {Point(1, 3, 2000, MarkKind::CrossesZero), Point(2, 3, 2000, MarkKind::Final)},
     0,
     "Proyectil 1, Cruza y = 0: t = …"},
    {{"earlier_shot_at_the_spot"},
     {Point(1, 3, 2000, MarkKind::CrossesZero), Point(1, 3, 2000, MarkKind::Final, 1)},
     0,
     "Proyectil 1, Cruza y = 0: t = …"},
    {{"same_place_other_time"},
     {Point(1, 3, 2000, MarkKind::CrossesZero), Point(1, 4, 2000, MarkKind::Final)},
     0,
     "Proyectil 1, Cruza y = 0: t = …"},
    {{"same_time_other_place"},
     {Point(1, 3, 2000, MarkKind::CrossesZero), Point(1, 3, 2001, MarkKind::Final)},
     0,
     "Proyectil 1, Cruza y = 0: t = …"},
    {{"time_mark_at_a_key_point"},
     {Point(1, 3, 2000, MarkKind::TimeMark), Point(1, 3, 2000, MarkKind::Final)},
     0,
     "Proyectil 1: t = …"},
};

class JoinedKeyPointTest : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinedKeyPointTest, JoinsTheNamesOfOneProjectileAtOneTimeAndPlace) {
    const JoinCase& c = GetParam();
    const NamedPoint& found = c.points[c.found];
    EXPECT_EQ(JoinedKeyPointText(c.points, found, found.Text).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinedKeyPointTest, testing::ValuesIn(kJoinCases), test::RowName());

// A key point within its ring, 60 twips from the ring's centre at (2002.5, 1507.5), before a time
// mark nearer the cursor; a crossing of the paths nearer than the ring's centre before it.
struct RingNearestCase : test::NamedRow {
    double x, y;
    const char* expected;
};

const std::vector<NamedPoint> kAroundTop = {
    {2000, 1500, "top", QString(), 1, 1.53, FlightMark{MarkKind::HighestPoint, {}}},
    {2040, 1500, "mark 1.6", QString(), 1, 1.6, FlightMark{MarkKind::TimeMark, {}}},
    {2040, 1460, "crossing", QString(), 0, 2, std::nullopt},
    {2010, 1538, "crossing 2", QString(), 0, 2, std::nullopt},
};

const RingNearestCase kRingNearestCases[] = {
    // 38.2 from the ring's centre, on the time mark.
    {{"ring_before_a_nearer_time_mark"}, 2040, 1500, "top"},
    {{"on_the_ring"}, 2062.5, 1507.5, "top"},
    {{"beyond_the_ring"}, 2063, 1507.5, "mark 1.6"},
    // 49.6 from the ring's centre, 11.2 from the crossing.
    {{"crossing_nearer_than_the_ring"}, 2035, 1470, "crossing"},
    // 14.6 from the ring's centre, 18 from the second crossing, 22.4 from the key point itself.
    {{"ring_nearer_than_the_crossing"}, 2010, 1520, "top"},
};

class RingNearestTest : public testing::TestWithParam<RingNearestCase> {};

TEST_P(RingNearestTest, KeyPointInItsRingBeforeTimeMarks) {
    const RingNearestCase& c = GetParam();
    const NamedPoint* found = NearestNamedPoint(kAroundTop, c.x, c.y);
    EXPECT_EQ(found ? found->Text.toStdString() : std::string(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RingNearestTest, testing::ValuesIn(kRingNearestCases),
                         test::RowName());

} // namespace
} // namespace quiravel::ui
