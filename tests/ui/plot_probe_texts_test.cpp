// What the probe tells of the marks of a flight, shown and spoken, from states given by hand (the
// format of each value, not the physics), and which of the named points the mouse's probe takes.

#include "ui/aids/plot_probe.h"

#include "model/marks.h"
#include "toolkit/format.h"

#include "support/widget_helpers.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

namespace quiravel::ui {
namespace {

struct TextCase : test::NamedRow {
    bool spanish; // else the C locale
    int projectile;
    MarkKind kind;
    FlightState state;
    const char* text;                            // UTF-8
    const char* spoken;                          // UTF-8
    int shot = 0;                                // an earlier press's, the most recent 1
    std::optional<MarkKind> also = std::nullopt; // a key point at the same time and place
};

// Projectile 1's highest point with a vertical velocity and an angle a hair below zero, which
// read as zero without a sign.
constexpr FlightState kApex{1.443078, 20.40816, 10.20412, 14.14211, -3.5e-15, 14.14211, -1.4e-14};
// Projectile 2 at its time mark 4.1 and its final position, falling to the right.
constexpr FlightState kAt41{4.1, 62, 2.911, 20, -30.38, 36.3722, -56.6493};
constexpr FlightState kFinal2{5, 80, -28.4, 20, -39.2, 44.00727, -62.9719};
constexpr FlightState kCrossing{4.194383, 63.8877, 0, 20, -31.3049, 37.1486, -57.4276};

const TextCase kTextCases[] = {
    {{"highest_point_es"},
     true,
     1,
     MarkKind::HighestPoint,
     kApex,
     "Proyectil 1, Altura máxima: t = 1,44; x = 20,4; y = 10,2; vx = 14,1; vy = 0,0; "
     "rapidez = 14,1; ángulo = 0,0",
     "Proyectil 1, Altura máxima, t 1,44, equis 20,4, ye 10,2, ve ye 0,0, ve equis "
     "14,1, rapidez 14,1, ángulo 0,0"},
    {{"highest_point_c"},
     false,
     1,
     MarkKind::HighestPoint,
     kApex,
     "Proyectil 1, Altura máxima: t = 1.44; x = 20.4; y = 10.2; vx = 14.1; vy = 0.0; "
     "rapidez = 14.1; ángulo = 0.0",
     "Proyectil 1, Altura máxima, t 1.44, equis 20.4, ye 10.2, ve ye 0.0, ve equis "
     "14.1, rapidez 14.1, ángulo 0.0"},
    {{"time_mark_has_no_name_and_one_decimal_es"},
     true,
     2,
     MarkKind::TimeMark,
     kAt41,
     "Proyectil 2: t = 4,1; x = 62,0; y = 2,9; vx = 20,0; vy = -30,4; rapidez = 36,4; "
     "ángulo = -56,6",
     "Proyectil 2, t 4,1, equis 62,0, ye 2,9, ve ye menos 30,4, ve equis 20,0, "
     "rapidez 36,4, ángulo menos 56,6"},
    {{"time_mark_c"},
     false,
     2,
     MarkKind::TimeMark,
     kAt41,
     "Proyectil 2: t = 4.1; x = 62.0; y = 2.9; vx = 20.0; vy = -30.4; rapidez = 36.4; "
     "ángulo = -56.6",
     "Proyectil 2, t 4.1, equis 62.0, ye 2.9, ve ye menos 30.4, ve equis 20.0, "
     "rapidez 36.4, ángulo menos 56.6"},
    {{"crossing_is_said_without_its_equals_sign_es"},
     true,
     2,
     MarkKind::CrossesZero,
     kCrossing,
     "Proyectil 2, Cruza y = 0: t = 4,19; x = 63,9; y = 0,0; vx = 20,0; vy = -31,3; "
     "rapidez = 37,1; ángulo = -57,4",
     "Proyectil 2, Cruza ye igual a 0, t 4,19, equis 63,9, ye 0,0, ve ye menos 31,3, "
     "ve equis 20,0, rapidez 37,1, ángulo menos 57,4"},
    {{"final_position_es"},
     true,
     2,
     MarkKind::Final,
     kFinal2,
     "Proyectil 2, Posición final: t = 5,00; x = 80,0; y = -28,4; vx = 20,0; vy = -39,2; "
     "rapidez = 44,0; ángulo = -63,0",
     "Proyectil 2, Posición final, t 5,00, equis 80,0, ye menos 28,4, ve ye menos "
     "39,2, ve equis 20,0, rapidez 44,0, ángulo menos 63,0"},
    {{"launch_c"},
     false,
     1,
     MarkKind::Launch,
     {0, 0, 0, 14.14211, 14.14216, 20, 45.0002},
     "Proyectil 1, Lanzamiento: t = 0.00; x = 0.0; y = 0.0; vx = 14.1; vy = 14.1; rapidez = 20.0; "
     "ángulo = 45.0",
     "Proyectil 1, Lanzamiento, t 0.00, equis 0.0, ye 0.0, ve ye 14.1, ve equis "
     "14.1, rapidez 20.0, ángulo 45.0"},
    {{"back_at_the_launch_height_es"},
     true,
     1,
     MarkKind::BackToLaunchHeight,
     {2.886155, 40.8163, 0, 14.14211, -14.14216, 20, -45.0002},
     "Proyectil 1, Vuelve a la altura inicial: t = 2,89; x = 40,8; y = 0,0; vx = 14,1; "
     "vy = -14,1; rapidez = 20,0; ángulo = -45,0",
     "Proyectil 1, Vuelve a la altura inicial, t 2,89, equis 40,8, ye 0,0, ve ye "
     "menos 14,1, ve equis 14,1, rapidez 20,0, ángulo menos 45,0"},
    // An earlier press's marks, named as the copied table heads its columns.
    {{"earlier_press_highest_point_es"},
     true,
     1,
     MarkKind::HighestPoint,
     kApex,
     "Disparo anterior 2, proyectil 1, Altura máxima: t = 1,44; x = 20,4; y = 10,2; vx = 14,1; "
     "vy = 0,0; rapidez = 14,1; ángulo = 0,0",
     "Disparo anterior 2, proyectil 1, Altura máxima, t 1,44, equis 20,4, ye 10,2, "
     "ve ye 0,0, ve equis 14,1, rapidez 14,1, ángulo 0,0",
     2},
    {{"earlier_press_time_mark_c"},
     false,
     2,
     MarkKind::TimeMark,
     kAt41,
     "Disparo anterior 1, proyectil 2: t = 4.1; x = 62.0; y = 2.9; vx = 20.0; vy = -30.4; "
     "rapidez = 36.4; ángulo = -56.6",
     "Disparo anterior 1, proyectil 2, t 4.1, equis 62.0, ye 2.9, ve ye menos 30.4, "
     "ve equis 20.0, rapidez 36.4, ángulo menos 56.6",
     1},
    // A speed that shows as 0,0 has no direction: no angle, shown or spoken.
    {{"still_has_no_angle_es"},
     true,
     1,
     MarkKind::Launch,
     {0, 5, 10, 0, 0, 0.04, -90},
     "Proyectil 1, Lanzamiento: t = 0,00; x = 5,0; y = 10,0; vx = 0,0; vy = 0,0; "
     "rapidez = 0,0; ángulo = —",
     "Proyectil 1, Lanzamiento, t 0,00, equis 5,0, ye 10,0, ve ye 0,0, ve equis 0,0, "
     "rapidez 0,0, ángulo sin definir"},
    // Back at the launch height of 0, crossing y = 0 there: one stop named by both.
    {{"back_and_crossing_at_once_es"},
     true,
     1,
     MarkKind::BackToLaunchHeight,
     {2.886155, 40.8163, 0, 14.14211, -14.14216, 20, -45.0002},
     "Proyectil 1, Vuelve a la altura inicial y cruza y = 0: t = 2,89; x = 40,8; y = 0,0; "
     "vx = 14,1; vy = -14,1; rapidez = 20,0; ángulo = -45,0",
     "Proyectil 1, Vuelve a la altura inicial y cruza ye igual a 0, t 2,89, equis 40,8, ye 0,0, "
     "ve ye menos 14,1, ve equis 14,1, rapidez 20,0, ángulo menos 45,0",
     0,
     MarkKind::CrossesZero},
};

class MarkTextsTest : public testing::TestWithParam<TextCase> {};

TEST_P(MarkTextsTest, NamesEveryValueShownAndSpoken) {
    const TextCase& c = GetParam();
    const toolkit::LocaleNumberFormat format(c.spanish ? QLocale(QLocale::Spanish, QLocale::Spain)
                                                       : QLocale::c());
    const ProbeTexts texts = MarkTexts(c.projectile, {c.kind, c.state}, format, c.shot, c.also);
    EXPECT_EQ(texts.Text.toStdString(), c.text);
    // Spoken: the step's text, then its details.
    EXPECT_EQ((texts.Spoken + QStringLiteral(", ") + texts.Details).toStdString(), c.spoken);
    for (const char* unspoken : {":", ";", "=", "(", ")"}) {
        EXPECT_FALSE(texts.Spoken.contains(QLatin1String(unspoken))) << unspoken;
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkTextsTest, testing::ValuesIn(kTextCases), test::RowName());

// The mouse's probe among named points: the nearest within the radius, or a key point within its
// ring's; a named point before a bare time mark at the same distance, then the later; and only
// those up to a time.

NamedPoint Named(double x, double y, double t, MarkKind kind, const char* text) {
    return {x, y, QString::fromLatin1(text), QString(), 1, t, FlightMark{kind, {}}};
}

struct NearestCase : test::NamedRow {
    double x, y;
    double until;
    const char* expected; // the point's text; empty for none
};

// 27-36-45 and 9-12-15 are right triangles with whole sides.
const std::vector<NamedPoint> kNamed = {
    Named(1000, 1000, 0, MarkKind::Launch, "launch"),
    Named(1000, 1000, 0, MarkKind::TimeMark, "mark 0"),    // at the launch, after it
    Named(2000, 1000, 1, MarkKind::TimeMark, "mark 1"),    // under the highest point
    Named(2000, 1000, 1.2, MarkKind::HighestPoint, "top"), // drawn at the same place
    Named(3000, 1000, 2, MarkKind::TimeMark, "mark 2"),
    Named(3000, 1000, 2.5, MarkKind::TimeMark, "mark 2.5"), // the same place, later
    Named(4000, 2000, 3, MarkKind::Final, "final"),
};

const NearestCase kNearestCases[] = {
    {{"named_before_a_time_mark_listed_after_it"}, 1000, 1000, 10, "launch"},
    {{"named_before_a_time_mark_listed_before_it"}, 2009, 1012, 10, "top"},
    {{"of_two_time_marks_the_later"}, 3000, 1000, 10, "mark 2.5"},
    {{"only_up_to_the_time"}, 2000, 1000, 1.1, "mark 1"},
    {{"the_later_one_is_not_reached_yet"}, 3000, 1000, 2, "mark 2"},
    {{"nothing_reached_yet_there"}, 4000, 2000, 2.9, ""},
    {{"on_the_radius"}, 3027, 1036, 10, "mark 2.5"},
    {{"just_beyond_the_radius"}, 3000, 1045.001, 10, ""},
    // A key point's ring stands on (3997.5, 2002.5), the centre of its pixel; radius 60.
    {{"on_the_ring"}, 4033.5, 2050.5, 10, "final"},
    {{"just_beyond_the_ring"}, 3997.5, 2062.501, 10, ""},
    {{"far_from_everything"}, 5000, 500, 10, ""},
};

class NearestNamedPointTest : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestNamedPointTest, FindsTheNearestWithinTheRadius) {
    const NearestCase& c = GetParam();
    const NamedPoint* found = NearestNamedPoint(kNamed, c.x, c.y, c.until);
    EXPECT_EQ(found ? found->Text.toStdString() : std::string(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NearestNamedPointTest, testing::ValuesIn(kNearestCases),
                         test::RowName());

} // namespace
} // namespace quiravel::ui
