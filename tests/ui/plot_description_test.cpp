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

// Start points from the launches, final points from the readouts, ranges from the extents; each
// rounded to one decimal, a value that rounds to zero without its sign.
TEST_P(PlotDescriptionTest, TellsTheRangesAndEachProjectilesStartAndEnd) {
    SimulationInput input;
    input.Projectile1.X0 = -20;
    input.Projectile1.Y0 = 10;
    input.Projectile2.X0 = 40;
    input.Projectile2.Y0 = -30;
    PressResult shown;
    shown.Extents = {-20.0, 79.04, -96.63, 44.45001};
    shown.Readouts.Projectile1 = {70.0, -10.46, -45.0, 30.0};
    shown.Readouts.Projectile2 = {79.04, -0.04, -80.0, 50.0};
    EXPECT_EQ(
        PlotDescription(input, shown, toolkit::LocaleNumberFormat(GetParam().locale)).toStdString(),
        GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PlotDescriptionTest,
    testing::Values(DescriptionCase{"c", QLocale::c(),
                                    "Eje horizontal de -20.0 a 79.0; eje vertical de -96.6 a 44.5. "
                                    "Proyectil 1: de (-20.0; 10.0) a (70.0; -10.5). "
                                    "Proyectil 2: de (40.0; -30.0) a (79.0; 0.0)."},
                    DescriptionCase{"es_ES", QLocale(QLocale::Spanish, QLocale::Spain),
                                    "Eje horizontal de -20,0 a 79,0; eje vertical de -96,6 a 44,5. "
                                    "Proyectil 1: de (-20,0; 10,0) a (70,0; -10,5). "
                                    "Proyectil 2: de (40,0; -30,0) a (79,0; 0,0)."}),
    test::RowName());

} // namespace
} // namespace quiravel::ui
