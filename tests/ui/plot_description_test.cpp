#include "ui/aids/plot_description.h"

#include "support/cases.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace quiravel::ui {
namespace {

struct DescriptionCase : test::NamedRow {
    QLocale locale;
    const char* expected;
};

class PlotDescriptionTest : public testing::TestWithParam<DescriptionCase> {};

// Final points from the readouts first, then start points from the launches, then ranges from the
// extents; each rounded to one decimal, a value that rounds to zero without its sign.
TEST_P(PlotDescriptionTest, TellsEachProjectilesEndAndStartThenTheRanges) {
    SimulationInput input;
    input.Projectile1.X0 = -20;
    input.Projectile1.Y0 = 10;
    input.Projectile2.X0 = 40;
    input.Projectile2.Y0 = -30;
    PressResult shown;
    shown.Extents = {-20.0, 79.04, -96.63, 44.45001};
    shown.Readouts.Projectile1 = {70.0, -10.46, -45.0, 30.0};
    shown.Readouts.Projectile2 = {79.04, -0.04, -80.0, 50.0};
    const QString description = PlotDescription(PressAnalysis(input, shown),
                                                toolkit::LocaleNumberFormat(GetParam().locale));
    EXPECT_EQ(description.toStdString(), GetParam().expected);
    // Nothing that Orca reads aloud as a symbol at its usual punctuation level.
    for (const QChar symbol : QStringLiteral("();:=")) {
        EXPECT_FALSE(description.contains(symbol)) << QString(symbol).toStdString();
    }
}

// Egyptian Arabic writes Arabic-Indic digits (U+0660..U+0669), the decimal separator U+066B and
// its minus as an Arabic letter mark (U+061C) before "-". Swiss German writes a decimal point.
INSTANTIATE_TEST_SUITE_P(
    Locales, PlotDescriptionTest,
    testing::Values(
        DescriptionCase{"c", QLocale::c(),
                        "Proyectil 1 termina en equis 70.0, ye menos 10.5. "
                        "Proyectil 2 termina en equis 79.0, ye 0.0. "
                        "Proyectil 1 parte de equis menos 20.0, ye 10.0. "
                        "Proyectil 2 parte de equis 40.0, ye menos 30.0. "
                        "Eje horizontal de menos 20.0 a 79.0. Eje vertical de menos 96.6 a 44.5."},
        DescriptionCase{"es_ES", QLocale(QLocale::Spanish, QLocale::Spain),
                        "Proyectil 1 termina en equis 70,0, ye menos 10,5. "
                        "Proyectil 2 termina en equis 79,0, ye 0,0. "
                        "Proyectil 1 parte de equis menos 20,0, ye 10,0. "
                        "Proyectil 2 parte de equis 40,0, ye menos 30,0. "
                        "Eje horizontal de menos 20,0 a 79,0. Eje vertical de menos 96,6 a 44,5."},
        DescriptionCase{"de_CH", QLocale(QLocale::German, QLocale::Switzerland),
                        "Proyectil 1 termina en equis 70.0, ye menos 10.5. "
                        "Proyectil 2 termina en equis 79.0, ye 0.0. "
                        "Proyectil 1 parte de equis menos 20.0, ye 10.0. "
                        "Proyectil 2 parte de equis 40.0, ye menos 30.0. "
                        "Eje horizontal de menos 20.0 a 79.0. Eje vertical de menos 96.6 a 44.5."},
        DescriptionCase{
            "ar_EG", QLocale(QLocale::Arabic, QLocale::Egypt),
            "Proyectil 1 termina en equis \u0667\u0660\u066B\u0660, "
            "ye menos \u0661\u0660\u066B\u0665. "
            "Proyectil 2 termina en equis \u0667\u0669\u066B\u0660, ye \u0660\u066B\u0660. "
            "Proyectil 1 parte de equis menos \u0662\u0660\u066B\u0660, "
            "ye \u0661\u0660\u066B\u0660. "
            "Proyectil 2 parte de equis \u0664\u0660\u066B\u0660, "
            "ye menos \u0663\u0660\u066B\u0660. "
            "Eje horizontal de menos \u0662\u0660\u066B\u0660 a "
            "\u0667\u0669\u066B\u0660. "
            "Eje vertical de menos \u0669\u0666\u066B\u0666 a "
            "\u0664\u0664\u066B\u0665."}),
    test::RowName());

// After the ranges, how near the two come while both fly, its time with two decimals; where they
// meet when the distance shows as zero.
struct NearestCase {
    const char* name;
    QLocale locale;
    SimulationInput input;
    const char* last; // the description's last sentence
};

std::ostream& operator<<(std::ostream& out, const NearestCase& c) {
    return out << c.name;
}

class PlotDescriptionNearestTest : public testing::TestWithParam<NearestCase> {};

TEST_P(PlotDescriptionNearestTest, EndsWithTheNearestDistance) {
    const NearestCase& c = GetParam();
    PressResult shown;
    shown.Extents = {0, 100, -100, 50};
    const QString description =
        PlotDescription(PressAnalysis(c.input, shown), toolkit::LocaleNumberFormat(c.locale));
    const QString ranges = QStringLiteral("Eje vertical de menos 100#0 a 50#0.")
                               .replace(QLatin1Char('#'), c.locale.decimalPoint());
    const QString last = QString::fromUtf8(c.last);
    EXPECT_TRUE(description.endsWith(last.isEmpty() ? ranges : ranges + QLatin1Char(' ') + last))
        << description.toStdString();
    for (const QChar symbol : QStringLiteral("();:=")) {
        EXPECT_FALSE(description.contains(symbol)) << QString(symbol).toStdString();
    }
}

// By hand. The dart at 45 and 30 from the origin and the target dropped from (50, 50) as it is
// thrown meet when the dart reaches x = 50, at 50 / (30 cos 45) = 2.357, where the target has
// fallen 4.9 * 2.357^2 = 27.22 to y = 22.78. Speed 10 from the origin and speed 20 from (-50,
// 10), both level, are (50 - 10 t, -10) apart: 10 at t = 5. A second launched at the final time
// never flies with the first: no sentence.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotDescriptionNearestTest,
    testing::Values(NearestCase{"meet_c",
                                QLocale::c(),
                                {{0, 0, 0, 45, 30}, {0, 50, 50, 0, 0}, 5},
                                "Se encuentran en t 2.36, en equis 50.0, ye 22.8."},
                    NearestCase{"meet_es_ES",
                                QLocale(QLocale::Spanish, QLocale::Spain),
                                {{0, 0, 0, 45, 30}, {0, 50, 50, 0, 0}, 5},
                                "Se encuentran en t 2,36, en equis 50,0, ye 22,8."},
                    NearestCase{"apart_c",
                                QLocale::c(),
                                {{0, 0, 0, 0, 10}, {0, -50, 10, 0, 20}, 10},
                                "Distancia mínima 10.0 en t 5.00."},
                    NearestCase{"apart_es_ES",
                                QLocale(QLocale::Spanish, QLocale::Spain),
                                {{0, 0, 0, 0, 10}, {0, -50, 10, 0, 20}, 10},
                                "Distancia mínima 10,0 en t 5,00."},
                    NearestCase{"never_together",
                                QLocale::c(),
                                {{0, 0, 0, 0, 10}, {10, -50, 10, 0, 20}, 10},
                                ""}),
    [](const testing::TestParamInfo<NearestCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiravel::ui
