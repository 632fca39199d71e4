#include "ui/aids/plot_probe.h"

#include "model/frame.h"
#include "model/sweep.h"
#include "toolkit/twips.h"
#include "ui/aids/plot_view.h"
#include "ui/aids/shot_name.h"
#include "ui/aids/spoken_words.h"

#include <algorithm>

namespace quiravel::ui {

namespace {

// What a key point is called; nothing for a time mark.
const char* NameOf(MarkKind kind) {
    switch (kind) {
    case MarkKind::Launch:
        return "Lanzamiento";
    case MarkKind::TimeMark:
        return nullptr;
    case MarkKind::HighestPoint:
        return "Altura máxima";
    case MarkKind::BackToLaunchHeight:
        return "Vuelve a la altura inicial";
    case MarkKind::CrossesZero:
        return "Cruza y = 0";
    case MarkKind::Final:
        return "Posición final";
    }
    return nullptr;
}

// The same, as a screen reader is to say it: an equals sign is not read at Orca's usual
// punctuation level, and "y" alone is the conjunction.
const char* SpokenNameOf(MarkKind kind) {
    return kind == MarkKind::CrossesZero ? "Cruza ye igual a 0" : NameOf(kind);
}

// "Vuelve a la altura inicial y cruza y = 0": a second name in lower case after the first.
QString BothNames(const char* first, const char* second) {
    const QString also = QString::fromUtf8(second);
    return QString::fromUtf8(first) + QLatin1String(" y ") + also.left(1).toLower() + also.mid(1);
}

// Whether mark `j` of `marks` is a key point at the time of `mark`; false for a `j` beyond them
// (the one before the first wraps round to beyond).
bool KeyPointAtTimeOf(const FlightMarks& marks, std::size_t j, const FlightMark& mark) {
    return j < marks.size() && IsKeyPoint(marks[j].Kind) && marks[j].State.T == mark.State.T;
}

// Whether `mark` is a key point at the time and place of mark `j` of `marks`.
bool SameKeyPoint(const FlightMarks& marks, std::size_t j, const FlightMark& mark) {
    return IsKeyPoint(mark.Kind) && KeyPointAtTimeOf(marks, j, mark) &&
           marks[j].State.X == mark.State.X && marks[j].State.Y == mark.State.Y;
}

} // namespace

ProbeTexts MarkTexts(int projectile, const FlightMark& mark,
                     const toolkit::LocaleNumberFormat& format, int shot,
                     std::optional<MarkKind> also) {
    const FlightState& s = mark.State;
    const bool keyPoint = IsKeyPoint(mark.Kind);
    // A speed that shows as zero has no direction to show.
    const bool still = format.Text(s.Speed) == format.Text(0);
    const QString time = keyPoint ? format.TextTwoDecimals(s.T) : format.Text(s.T);
    const QString values[] = {time,
                              format.Text(s.X),
                              format.Text(s.Y),
                              format.Text(s.Vx),
                              format.Text(s.Vy),
                              format.Text(s.Speed),
                              still ? QString::fromUtf8("—") : format.Text(s.Angle)};
    static const QString names[] = {QStringLiteral("t"),        QStringLiteral("x"),
                                    QStringLiteral("y"),        QStringLiteral("vx"),
                                    QStringLiteral("vy"),       QStringLiteral("rapidez"),
                                    QString::fromUtf8("ángulo")};
    // Appended in place: a probe's walk writes a text at every step.
    ProbeTexts texts;
    texts.Text.reserve(128);
    texts.Spoken.reserve(96);
    // The projectile's number as the column headers write it.
    const QString number = QString::number(projectile);
    const QString whose = shot > 0 ? EarlierShotName(static_cast<std::size_t>(shot), number)
                                   : QLatin1String("Proyectil ") + number;
    texts.Text.append(whose);
    texts.Spoken.append(whose);
    if (keyPoint) {
        const bool both = also && IsKeyPoint(*also);
        texts.Text.append(QLatin1String(", "))
            .append(both ? BothNames(NameOf(mark.Kind), NameOf(*also))
                         : QString::fromUtf8(NameOf(mark.Kind)));
        texts.Spoken.append(QLatin1String(", "))
            .append(both ? BothNames(SpokenNameOf(mark.Kind), SpokenNameOf(*also))
                         : QString::fromUtf8(SpokenNameOf(mark.Kind)));
    }
    texts.Text.append(QLatin1Char(':'));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        texts.Text.append(QLatin1String(i == 0 ? " " : "; "))
            .append(names[i])
            .append(QLatin1String(" = "))
            .append(values[i]);
    }
    // Spoken: what changes from step to step first, the time, the position and vy; the constant
    // vx, the speed and the angle after, in Details.
    texts.Spoken.append(QLatin1String(", t ")).append(SpokenNumber(time));
    texts.Spoken.append(QLatin1String(", ")).append(SpokenPoint(s.X, s.Y, format));
    texts.Spoken.append(QLatin1String(", ")).append(QLatin1String(kSpokenVy));
    texts.Spoken.append(QLatin1Char(' ')).append(SpokenNumber(values[4]));
    texts.Details =
        QStringLiteral("%1 %2, rapidez %3, ")
            .arg(QLatin1String(kSpokenVx), SpokenNumber(values[3]), SpokenNumber(values[5])) +
        (still ? QString::fromUtf8("ángulo sin definir")
               : QString::fromUtf8("ángulo ") + SpokenNumber(values[6]));
    return texts;
}

QString KeyPointName(MarkKind kind) {
    return QString::fromUtf8(NameOf(kind));
}

std::vector<std::size_t> WalkedMarks(const FlightMarks& marks) {
    std::vector<std::size_t> walked;
    walked.reserve(marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const FlightMark& mark = marks[i];
        // A time mark at the time of a key point is that point again: one step of the walk, and
        // the key point's name, stand for both.
        if (mark.Kind != MarkKind::TimeMark ||
            !(KeyPointAtTimeOf(marks, i - 1, mark) || KeyPointAtTimeOf(marks, i + 1, mark))) {
            walked.push_back(i);
        }
    }
    return walked;
}

ProbePoints MarkPoints(const PressAnalysis& press, int shot, const PlotView& view) {
    ProbePoints probe;
    for (int projectile = 1; projectile <= 2; ++projectile) {
        const FlightMarks& marks = press.Marks(shot, projectile);
        if (marks.empty()) {
            continue;
        }
        std::vector<std::size_t>& walk = probe.Walks.emplace_back();
        walk.reserve(marks.size());
        for (const std::size_t i : WalkedMarks(marks)) {
            const FlightMark& mark = marks[i];
            const QPointF at = view.Place(mark.State);
            // Two key points at one time and place are one stop of the walk, named by both; the
            // second stays a point of its own for the mouse.
            const bool sameAsLast = SameKeyPoint(marks, i - 1, mark);
            const bool sameAsNext = !sameAsLast && SameKeyPoint(marks, i + 1, mark);
            const std::optional<MarkKind> also =
                sameAsNext ? std::optional<MarkKind>(marks[i + 1].Kind) : std::nullopt;
            if (!sameAsLast) {
                walk.push_back(probe.Points.size());
            }
            probe.Points.push_back({at.x(), at.y(), QString(), QString(), projectile, mark.State.T,
                                    mark, shot, false, QString(), also});
        }
    }
    return probe;
}

const NamedPoint* NearestNamedPoint(const std::vector<NamedPoint>& points, double x, double y,
                                    double until, double radius) {
    // Squared distances, compared as they are: no square root per point.
    double nearest = radius * radius;
    const NamedPoint* found = nullptr;
    double nearestRing = kKeyPointRingRadius * kKeyPointRingRadius;
    const NamedPoint* inRing = nullptr;
    const auto ringCentre = [](double twips) {
        return (toolkit::TwipsToPixelIndex(twips) + 0.5) * toolkit::kTwipsPerPixel;
    };
    for (const NamedPoint& point : points) {
        if (!(point.T <= until)) {
            continue;
        }
        if (point.Mark && IsKeyPoint(point.Mark->Kind)) {
            const double dx = ringCentre(point.X) - x;
            const double dy = ringCentre(point.Y) - y;
            const double distance = dx * dx + dy * dy;
            if (distance <= nearestRing) {
                nearestRing = distance;
                inRing = &point;
            }
        }
        const double dx = point.X - x;
        const double dy = point.Y - y;
        const double distance = dx * dx + dy * dy;
        const bool nearer = distance < nearest || (!found && distance <= nearest);
        const bool tieWon =
            found && distance == nearest && (!point.IsTimeMark() || found->IsTimeMark());
        if (nearer || tieWon) {
            nearest = distance;
            found = &point;
        }
    }
    // A point of another kind (a crossing of the paths) nearer than the ring's centre keeps its
    // place; a time mark does not.
    if (inRing && (!found || found->Mark || nearest >= nearestRing)) {
        return inRing;
    }
    return found;
}

QString JoinedKeyPointText(const std::vector<NamedPoint>& points, const NamedPoint& found,
                           const QString& text) {
    if (!found.Mark || !IsKeyPoint(found.Mark->Kind)) {
        return text;
    }
    std::vector<MarkKind> kinds;
    for (const NamedPoint& point : points) {
        if (point.Mark && IsKeyPoint(point.Mark->Kind) && point.Projectile == found.Projectile &&
            point.Shot == found.Shot && point.T == found.T && point.X == found.X &&
            point.Y == found.Y &&
            std::find(kinds.begin(), kinds.end(), point.Mark->Kind) == kinds.end()) {
            kinds.push_back(point.Mark->Kind);
        }
    }
    if (kinds.size() < 2) {
        return text;
    }
    std::sort(kinds.begin(), kinds.end());
    QString joined;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        QString name = QString::fromUtf8(NameOf(kinds[i]));
        if (i > 0) {
            name[0] = name[0].toLower();
            joined += QLatin1String(i + 1 == kinds.size() ? " y " : ", ");
        }
        joined += name;
    }
    const QString own =
        QLatin1String(", ") + QString::fromUtf8(NameOf(found.Mark->Kind)) + QLatin1Char(':');
    QString result = text;
    const qsizetype at = result.indexOf(own);
    if (at < 0) {
        return text;
    }
    return result.replace(at, own.size(), QLatin1String(", ") + joined + QLatin1Char(':'));
}

QString CursorText(const PlotExtents& extents, double x, double y,
                   const toolkit::LocaleNumberFormat& format) {
    if (!PlotArea::Contains(x, y)) {
        return {};
    }
    return QStringLiteral("x = %1  y = %2")
        .arg(format.Text(WorldX(extents, x)), format.Text(WorldY(extents, y)));
}

} // namespace quiravel::ui
