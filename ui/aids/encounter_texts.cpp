/*
 * Words the nearest approach of two flights and the crossings of their paths, either for the note
 * on the plot or for speech. Small helpers write a time, a point and a sentence's end in the
 * wording asked for, and the public functions put them together. Whether the two meet, and whether
 * a crossing merely repeats that meeting, is decided on formatted text instead of raw numbers, so
 * the sentences agree with the figures the user reads.
 */
#include "ui/aids/encounter_texts.h"

#include "ui/aids/spoken_words.h"

namespace quiravel::ui {

namespace {

// "t = 2,36" or "t 2,36".
QString TimeText(double t, const toolkit::LocaleNumberFormat& format, Wording wording) {
    return (wording == Wording::Shown ? QStringLiteral("t = ") : QStringLiteral("t ")) +
           format.TextTwoDecimals(t);
}

// "(50,0; 22,8)" or "equis 50,0, ye 22,8".
QString PointText(const WorldPoint& at, const toolkit::LocaleNumberFormat& format,
                  Wording wording) {
    if (wording == Wording::Spoken) {
        return SpokenPoint(at.x, at.y, format);
    }
    return QStringLiteral("(%1; %2)").arg(format.Text(at.x), format.Text(at.y));
}

// Only speech gets a full stop, because its sentences are joined by spaces while the shown ones
// stand on lines of their own.
QString Sentence(const QString& text, Wording wording) {
    return wording == Wording::Spoken ? text + QLatin1Char('.') : text;
}

// Whether the crossing is where and when the two meet, as far as the texts tell: both pass there
// at the time they meet, which NearestApproachText says already.
bool IsMeeting(const PathCrossing& crossing, const std::optional<NearestApproach>& nearest,
               const toolkit::LocaleNumberFormat& format) {
    // Without a meeting to repeat, no crossing is left out.
    if (!nearest || !Meet(*nearest, format)) {
        return false;
    }
    // Compared in the shown wording whichever one the caller wants: 2.361 and 2.358 both read "t =
    // 2,36" and count as the same time.
    const QString time = TimeText(nearest->T, format, Wording::Shown);
    return TimeText(crossing.T1, format, Wording::Shown) == time &&
           TimeText(crossing.T2, format, Wording::Shown) == time &&
           PointText(crossing.Point, format, Wording::Shown) ==
               PointText(MeetingPoint(*nearest), format, Wording::Shown);
}

} // namespace

bool Meet(const NearestApproach& nearest, const toolkit::LocaleNumberFormat& format) {
    return format.Text(nearest.Distance) == format.Text(0);
}

// The positions may still differ by less than the format shows, so the midpoint stands for both:
// 50.02 and 49.98 give 50.
WorldPoint MeetingPoint(const NearestApproach& nearest) {
    return {(nearest.Position1.x + nearest.Position2.x) / 2,
            (nearest.Position1.y + nearest.Position2.y) / 2};
}

QString NearestApproachText(const NearestApproach& nearest,
                            const toolkit::LocaleNumberFormat& format, Wording wording) {
    const QString time = TimeText(nearest.T, format, wording);
    if (Meet(nearest, format)) {
        return Sentence(QStringLiteral("Se encuentran en %1, en %2")
                            .arg(time, PointText(MeetingPoint(nearest), format, wording)),
                        wording);
    }
    return Sentence(
        QString::fromUtf8("Distancia mínima %1 en %2").arg(format.Text(nearest.Distance), time),
        wording);
}

QString CrossingText(const PathCrossing& crossing, const toolkit::LocaleNumberFormat& format,
                     Wording wording) {
    const QString where = PointText(crossing.Point, format, wording);
    const QString first = TimeText(crossing.T1, format, wording);
    const QString second = TimeText(crossing.T2, format, wording);
    if (wording == Wording::Shown) {
        return QStringLiteral(
                   "Las trayectorias se cruzan en %1: el proyectil 1 pasa en %2 y el 2 en %3")
            .arg(where, first, second);
    }
    return QStringLiteral(
               "Las trayectorias se cruzan en %1. El proyectil 1 pasa en %2 y el 2 en %3.")
        .arg(where, first, second);
}

QStringList PathsTexts(const PathCrossings& crossings, const toolkit::LocaleNumberFormat& format,
                       Wording wording, const std::optional<NearestApproach>& nearest) {
    // Paths that coincide, wholly or along a stretch, get one sentence, and their list of
    // crossings is not read.
    switch (crossings.Meeting) {
    case PathsMeeting::SamePath:
        return {Sentence(QStringLiteral("Las dos trayectorias son la misma"), wording)};
    case PathsMeeting::SharedStretch:
        return {Sentence(QStringLiteral("Las trayectorias comparten un tramo"), wording)};
    case PathsMeeting::AtPoints:
        break;
    }
    QStringList texts;
    for (const PathCrossing& crossing : crossings.List()) {
        if (!IsMeeting(crossing, nearest, format)) {
            texts << CrossingText(crossing, format, wording);
        }
    }
    // Empty when there are no crossings or the only one is the meeting, so callers add nothing.
    return texts;
}

} // namespace quiravel::ui
