/*
 * Turns a press into Spanish sentences meant to be heard. FinalSentences words the two end points,
 * which open the long description and make up nearly all of the short text, so the two agree.
 * RefusedText takes only the input: it works out the extents itself, asks the drawing guard, and
 * then finds which condition to name.
 */
#include "ui/aids/plot_description.h"

#include "model/extents.h"
#include "ui/aids/encounter_texts.h"
#include "ui/aids/spoken_words.h"

#include <QStringList>

#include <optional>

namespace quiravel::ui {

namespace {

// "Proyectil <n> <verb> equis <x>, ye <y>."
QString PointSentence(int projectile, const char* verb, double x, double y,
                      const toolkit::LocaleNumberFormat& format) {
    // All three places are filled in one pass, so nothing inside a filled text is taken for a
    // place. `verb` has to be Latin-1.
    return QStringLiteral("Proyectil %1 %2 %3.")
        .arg(QString::number(projectile), QLatin1String(verb), SpokenPoint(x, y, format));
}

QStringList FinalSentences(const PressAnalysis& press, const toolkit::LocaleNumberFormat& format) {
    const ProjectileReadout& final1 = press.Readouts().Projectile1;
    const ProjectileReadout& final2 = press.Readouts().Projectile2;
    return {PointSentence(1, "termina en", final1.X, final1.Y, format),
            PointSentence(2, "termina en", final2.X, final2.Y, format)};
}

} // namespace

QString PlotDescription(const PressAnalysis& press, const toolkit::LocaleNumberFormat& format) {
    const SimulationInput& input = press.Input();
    const PlotExtents& range = press.Extents();
    const auto number = [&format](double value) {
        return SpokenNumber(format.Text(value));
    };
    QStringList sentences = FinalSentences(press, format);
    sentences
        << PointSentence(1, "parte de", input.Projectile1.X0, input.Projectile1.Y0, format)
        << PointSentence(2, "parte de", input.Projectile2.X0, input.Projectile2.Y0, format)
        << QStringLiteral("Eje horizontal de %1 a %2.").arg(number(range.XMin), number(range.XMax))
        << QStringLiteral("Eje vertical de %1 a %2.").arg(number(range.YMin), number(range.YMax));
    if (const std::optional<NearestApproach>& nearest = press.Nearest()) {
        sentences << NearestApproachText(*nearest, format, Wording::Spoken);
    }
    // None adds no sentence, and one has its own for the singular.
    const std::size_t earlier = press.Earlier().size();
    if (earlier == 1) {
        sentences << QStringLiteral("Con 1 disparo anterior.");
    } else if (earlier > 1) {
        sentences << QStringLiteral("Con %1 disparos anteriores.").arg(earlier);
    }
    return sentences.join(QLatin1Char(' '));
}

QString DrawnText(const PressAnalysis& press, const toolkit::LocaleNumberFormat& format) {
    return QStringLiteral("Dibujado. ") + FinalSentences(press, format).join(QLatin1Char(' '));
}

QString RefusedText(const SimulationInput& input) {
    const PlotExtents extents = ExtentsOf(input);
    if (DrawingGuard(extents, input)) {
        return {};
    }
    // A launch exactly at the final time is late: with a final time of 5 and launches at 5 and 2,
    // only `firstLate` holds and projectile 1 is named.
    const bool firstLate = input.Projectile1.LaunchTime >= input.FinalTime;
    const bool secondLate = input.Projectile2.LaunchTime >= input.FinalTime;
    const char* reason = nullptr;
    // Tested before the launches, since a launch at 0 would count as late here too and hide the
    // simpler reason.
    if (input.FinalTime == 0) {
        reason = "El tiempo final es 0";
    } else if (firstLate && secondLate) {
        reason = "Los dos proyectiles salen en el tiempo final o después";
    } else if (firstLate) {
        reason = "El proyectil 1 sale en el tiempo final o después";
    } else if (secondLate) {
        reason = "El proyectil 2 sale en el tiempo final o después";
    } else if (extents.XMax == extents.XMin) {
        reason = "La gráfica no tendría anchura";
    } else {
        // Reached by elimination: the guard refused and neither the times nor the width explained
        // it, so the height is named without a test of its own.
        reason = "La gráfica no tendría altura";
    }
    return QStringLiteral("No se dibuja. ") + QString::fromUtf8(reason) + QLatin1Char('.');
}

QString EarlierPressLead() {
    return QStringLiteral("Muestra la pulsación anterior");
}

} // namespace quiravel::ui
