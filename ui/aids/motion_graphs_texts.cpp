/*
 * Puts the states and results of a press into Spanish: notes and spoken values at one time, a
 * sentence on each graph's shape, and the rows of the results table. The functions keep no state,
 * and numbers are written by the LocaleNumberFormat they are given. Projectiles are indexed from 0
 * and named from 1, and one without a state or result is left out. Within a flight that has
 * results, the table marks a missing one with a dash instead.
 */
#include "ui/aids/motion_graphs_texts.h"

#include "ui/aids/motion_graphs_drawing.h"
#include "ui/aids/plot_probe.h"

#include <QStringList>

#include <cmath>
#include <cstddef>

namespace quiravel::ui {

namespace {

const QString kAbsent = QStringLiteral("—");

QString ProjectileName(std::size_t p) {
    return QStringLiteral("proyectil %1").arg(p + 1);
}

// The first letter in upper case, for a sentence that starts with the text.
QString Capitalised(QString text) {
    // Indexing the first character needs a text that has one.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

QString ShapeOf(TimeQuantity quantity, const FlightResults& r, const FlightState& launch,
                const toolkit::LocaleNumberFormat& f) {
    const FlightState& end = r.Final;
    // arg returns a new string, so `at` stays a template and serves for both ends.
    const QString at = QStringLiteral("%1 en t %2");
    const QString from = at.arg(f.Text(ValueOf(launch, quantity)), f.Text(launch.T));
    const QString to = at.arg(f.Text(ValueOf(end, quantity)), f.Text(end.T));
    switch (quantity) {
    case TimeQuantity::X:
        // The written texts are compared, not the numbers: with one decimal, a move from 2.01 to
        // 2.04 would otherwise read as going from 2,0 to 2,0.
        if (f.Text(launch.X) == f.Text(end.X)) {
            return QStringLiteral("se mantiene en %1").arg(f.Text(end.X));
        }
        return QStringLiteral("va de %1 a %2").arg(from, to);
    case TimeQuantity::Vx:
        // vx does not change in flight, so the end value stands for all of it.
        return QStringLiteral("se mantiene en %1").arg(f.Text(end.Vx));
    case TimeQuantity::Vy: {
        // Gravity only lowers vy, so "baja" holds for any flight; its zero is told only when the
        // flight has a highest point.
        QString text = QStringLiteral("baja de %1 a %2").arg(from, to);
        if (r.Highest) {
            text += QStringLiteral(", y vale 0 en t %1").arg(f.TextTwoDecimals(r.Highest->T));
        }
        return text;
    }
    case TimeQuantity::Y:
        if (r.Highest) {
            return QStringLiteral("sube hasta %1 en t %2 y baja hasta %3")
                .arg(f.Text(r.Highest->Y), f.TextTwoDecimals(r.Highest->T), to);
        }
        // Without a highest point the flight goes one way. Launched upwards at 9.8 under a gravity
        // of 9.8 it would peak after 1, so if it ends after 0.5 it is still rising; a level or
        // downward launch only falls.
        if (launch.Vy > 0) {
            return QStringLiteral("sube hasta %1").arg(to);
        }
        return QStringLiteral("baja hasta %1").arg(to);
    }
    return {};
}

} // namespace

QString GraphName(TimeQuantity quantity) {
    return QStringLiteral("%1 frente a t").arg(QuantityName(quantity));
}

QString SharedTimeValues(TimeQuantity quantity,
                         const std::array<std::optional<FlightState>, 2>& states, double t,
                         const toolkit::LocaleNumberFormat& format) {
    QStringList parts;
    for (std::size_t p = 0; p < states.size(); ++p) {
        if (states[p]) {
            parts.append(QStringLiteral("%1, t %2, %3 %4")
                             .arg(ProjectileName(p), format.Text(t), QuantityName(quantity),
                                  format.Text(ValueOf(*states[p], quantity))));
        }
    }
    return parts.join(QStringLiteral(", "));
}

QString SharedTimeNote(TimeQuantity quantity,
                       const std::array<std::optional<FlightState>, 2>& states, double t,
                       const toolkit::LocaleNumberFormat& format) {
    QStringList lines{QStringLiteral("t %1").arg(format.Text(t))};
    for (std::size_t p = 0; p < states.size(); ++p) {
        if (!states[p]) {
            continue;
        }
        QString line = QStringLiteral("%1: %2 %3")
                           .arg(ProjectileName(p), QuantityName(quantity),
                                format.Text(ValueOf(*states[p], quantity)));
        if (quantity == TimeQuantity::X || quantity == TimeQuantity::Y) {
            // The same choice of slope as the tangent in SharedTimeFigures, so the number and the
            // drawn line must change together.
            const double slope = quantity == TimeQuantity::X ? states[p]->Vx : states[p]->Vy;
            line += QStringLiteral("; pendiente = %1").arg(format.Text(slope));
        }
        lines.append(line);
    }
    // Both projectiles share this slope, so it is told once. The line with t is there from the
    // start, so more than one line means that a projectile is in flight.
    if (quantity == TimeQuantity::Vy && lines.size() > 1) {
        lines.append(QStringLiteral("pendiente = %1").arg(format.Text(-kGravity)));
    }
    return lines.join(QLatin1Char('\n'));
}

QString GraphShape(TimeQuantity quantity, const TimeGraphs& press, const SimulationInput& input,
                   const toolkit::LocaleNumberFormat& format) {
    // In the order of press.Results, so that one index pairs each launch with its results.
    const std::array<ProjectileLaunch, 2> launches{input.Projectile1, input.Projectile2};
    QStringList parts;
    for (std::size_t p = 0; p < press.Results.size(); ++p) {
        if (press.Results[p]) {
            const FlightState launch = StateAt(launches[p], launches[p].LaunchTime);
            parts.append(ProjectileName(p) + QLatin1Char(' ') +
                         ShapeOf(quantity, *press.Results[p], launch, format));
        }
    }
    // Only the start of the whole sentence is capitalised; after the semicolon "proyectil 2" stays
    // in lower case.
    return Capitalised(parts.join(QStringLiteral("; "))) + QLatin1Char('.');
}

TextTable ResultsTable(const TimeGraphs& press, const toolkit::LocaleNumberFormat& format) {
    TextTable table;
    // This row sets the columns: each row below must give six cells in the same order, with an
    // empty one where its result has no such value.
    table.append({QStringLiteral("Resultado"), QStringLiteral("Proyectil"), QStringLiteral("t"),
                  QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Distancia")});
    const auto time = [&format](const FlightState& s) {
        return format.TextTwoDecimals(s.T);
    };
    const auto one = [&format](double v) {
        return format.Text(v);
    };
    for (std::size_t p = 0; p < press.Results.size(); ++p) {
        if (!press.Results[p]) {
            continue;
        }
        const FlightResults& r = *press.Results[p];
        const QString n = QString::number(p + 1);
        const QString highest = KeyPointName(MarkKind::HighestPoint);
        if (r.Highest) {
            table.append({highest, n, time(*r.Highest), QString(), one(r.Highest->Y), QString()});
        } else {
            // The row is kept when the result is missing, so that each flight lists the same kinds
            // of result.
            table.append({highest, n, kAbsent, QString(), kAbsent, QString()});
        }
        const QString back = KeyPointName(MarkKind::BackToLaunchHeight);
        if (r.BackToLaunchHeight) {
            table.append({back, n, time(*r.BackToLaunchHeight), one(r.BackToLaunchHeight->X),
                          QString(), QString()});
        } else {
            table.append({back, n, kAbsent, kAbsent, QString(), QString()});
        }
        const QString crosses = KeyPointName(MarkKind::CrossesZero);
        // One row for each crossing, or a single row of dashes when there is none: a flight with
        // two crossings takes five rows, one with none takes four.
        for (const FlightState& c : r.CrossesZero) {
            table.append({crosses, n, time(c), one(c.X), QString(), QString()});
        }
        if (r.CrossesZero.empty()) {
            table.append({crosses, n, kAbsent, kAbsent, QString(), QString()});
        }
        table.append({KeyPointName(MarkKind::Final), n, time(r.Final), one(r.Final.X),
                      one(r.Final.Y), QString()});
    }
    const QString nearest = QStringLiteral("Distancia mínima");
    const QString both = QStringLiteral("1 y 2");
    // Outside the loop because it belongs to the pair: the row is added once, whatever the results
    // above.
    if (press.Nearest) {
        table.append({nearest, both, format.TextTwoDecimals(press.Nearest->T), QString(), QString(),
                      one(press.Nearest->Distance)});
    } else {
        table.append({nearest, both, kAbsent, QString(), QString(), kAbsent});
    }
    return table;
}

} // namespace quiravel::ui
