/*
 * Describes a drawn press in Spanish sentences, built from small lambdas that share one number
 * format.
 */
#include "ui/plot_description.h"

namespace quiravel::ui {

QString PlotDescription(const SimulationInput& input, const PressResult& shown,
                        const toolkit::LocaleNumberFormat& format) {
    const auto point = [&format](double x, double y) {
        return QStringLiteral("(%1; %2)").arg(format.Text(x), format.Text(y));
    };
    const auto projectile = [&point](int number, const ProjectileLaunch& launch,
                                     const ProjectileReadout& final) {
        // The start comes from the input and the end from the result, so both must belong to the
        // same press. The leading space parts this sentence from the one before, and the single
        // arg() call fills all three places at once.
        return QStringLiteral(" Proyectil %1: de %2 a %3.")
            .arg(QString::number(number), point(launch.X0, launch.Y0), point(final.X, final.Y));
    };
    const PlotExtents& range = shown.Extents;
    return QStringLiteral("Eje horizontal de %1 a %2; eje vertical de %3 a %4.")
               .arg(format.Text(range.XMin), format.Text(range.XMax), format.Text(range.YMin),
                    format.Text(range.YMax)) +
           projectile(1, input.Projectile1, shown.Readouts.Projectile1) +
           projectile(2, input.Projectile2, shown.Readouts.Projectile2);
}

} // namespace quiravel::ui
