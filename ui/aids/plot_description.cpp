#include "ui/aids/plot_description.h"

#include "ui/aids/encounter_texts.h"

#include <QStringList>

#include <optional>

namespace quiravel::ui {

QString PlotDescription(const PressAnalysis& press, const toolkit::LocaleNumberFormat& format) {
    const SimulationInput& input = press.Input();
    // "Proyectil <n> <verb> x <x>, y <y>."
    const auto point = [&format](int projectile, const char* verb, double x, double y) {
        return QStringLiteral("Proyectil %1 %2 x %3, y %4.")
            .arg(QString::number(projectile), QLatin1String(verb), format.Text(x), format.Text(y));
    };
    const ProjectileReadout& final1 = press.Readouts().Projectile1;
    const ProjectileReadout& final2 = press.Readouts().Projectile2;
    const PlotExtents& range = press.Extents();
    QStringList sentences = {
        point(1, "termina en", final1.X, final1.Y),
        point(2, "termina en", final2.X, final2.Y),
        point(1, "parte de", input.Projectile1.X0, input.Projectile1.Y0),
        point(2, "parte de", input.Projectile2.X0, input.Projectile2.Y0),
        QStringLiteral("Eje horizontal de %1 a %2.")
            .arg(format.Text(range.XMin), format.Text(range.XMax)),
        QStringLiteral("Eje vertical de %1 a %2.")
            .arg(format.Text(range.YMin), format.Text(range.YMax)),
    };
    if (const std::optional<NearestApproach>& nearest = press.Nearest()) {
        sentences << NearestApproachText(*nearest, format, Wording::Spoken);
    }
    return sentences.join(QLatin1Char(' '));
}

} // namespace quiravel::ui
