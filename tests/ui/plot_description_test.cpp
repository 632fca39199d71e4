#include "ui/plot_description.h"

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
    const QString description =
        PlotDescription(input, shown, toolkit::LocaleNumberFormat(GetParam().locale));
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
                        "Proyectil 1 termina en x 70.0, y -10.5. "
                        "Proyectil 2 termina en x 79.0, y 0.0. "
                        "Proyectil 1 parte de x -20.0, y 10.0. "
                        "Proyectil 2 parte de x 40.0, y -30.0. "
                        "Eje horizontal de -20.0 a 79.0. Eje vertical de -96.6 a 44.5."},
        DescriptionCase{"es_ES", QLocale(QLocale::Spanish, QLocale::Spain),
                        "Proyectil 1 termina en x 70,0, y -10,5. "
                        "Proyectil 2 termina en x 79,0, y 0,0. "
                        "Proyectil 1 parte de x -20,0, y 10,0. "
                        "Proyectil 2 parte de x 40,0, y -30,0. "
                        "Eje horizontal de -20,0 a 79,0. Eje vertical de -96,6 a 44,5."},
        DescriptionCase{"de_CH", QLocale(QLocale::German, QLocale::Switzerland),
                        "Proyectil 1 termina en x 70.0, y -10.5. "
                        "Proyectil 2 termina en x 79.0, y 0.0. "
                        "Proyectil 1 parte de x -20.0, y 10.0. "
                        "Proyectil 2 parte de x 40.0, y -30.0. "
                        "Eje horizontal de -20.0 a 79.0. Eje vertical de -96.6 a 44.5."},
        DescriptionCase{"ar_EG", QLocale(QLocale::Arabic, QLocale::Egypt),
                        "Proyectil 1 termina en x \u0667\u0660\u066B\u0660, "
                        "y \u061C-\u0661\u0660\u066B\u0665. "
                        "Proyectil 2 termina en x \u0667\u0669\u066B\u0660, y \u0660\u066B\u0660. "
                        "Proyectil 1 parte de x \u061C-\u0662\u0660\u066B\u0660, "
                        "y \u0661\u0660\u066B\u0660. "
                        "Proyectil 2 parte de x \u0664\u0660\u066B\u0660, "
                        "y \u061C-\u0663\u0660\u066B\u0660. "
                        "Eje horizontal de \u061C-\u0662\u0660\u066B\u0660 a "
                        "\u0667\u0669\u066B\u0660. "
                        "Eje vertical de \u061C-\u0669\u0666\u066B\u0666 a "
                        "\u0664\u0664\u066B\u0665."}),
    test::RowName());

} // namespace
} // namespace quiravel::ui
