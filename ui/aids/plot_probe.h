#pragma once

#include "model/marks.h"
#include "model/plot.h"
#include "model/press_analysis.h"
#include "model/probe.h"
#include "toolkit/format.h"

#include <QString>

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace quiravel::ui {

class PlotView;

// A point of the plot that the probe names: where it stands, what the probe tells of it, and
// whose and which time it is.
struct NamedPoint {
    double X = 0; // twips of the picture
    double Y = 0;
    QString Text;       // as the tooltip and the keyboard probe's box show it
    QString Spoken;     // as screen readers are told it at a step: no colons, semicolons or
                        // equals signs, its letters named (spoken_words.h)
    int Projectile = 0; // 1 or 2; 0 for a point of no one projectile
    double T = 0;       // the time it stands for
    // The mark of the projectile's flight that it is, when it is one: its kind and the
    // projectile's state there (the velocity for the vectors among it).
    std::optional<FlightMark> Mark;
    // Whose flight it is on: 0 the press's, k the k-th earlier press shown with it (1 the most
    // recent).
    int Shot = 0;
    // Whether Text and Spoken are written: a mark's may be left to be written when first needed
    // (PlotPoints::Named), from its projectile, mark and shot.
    bool Worded = true;
    // What the spoken text leaves for later, said when asked for: the velocity's constant part,
    // the speed and the angle of a mark; empty for a point of another kind.
    QString Details = {};
    // The key point of the same time and place that this one's stop of the walk names too.
    std::optional<MarkKind> AlsoKind = std::nullopt;

    // A bare time mark, not a key point nor a point of another kind.
    bool IsTimeMark() const { return Mark && Mark->Kind == MarkKind::TimeMark; }
};

// The points the probe names on a plot, and the walks of the keyboard's probe over them.
//
// The mouse's probe takes the nearest of Points (NearestNamedPoint). The keyboard's probe walks
// one of Walks at a time: each is a flight's points in time order, as indices into Points, and
// the keyboard goes from one walk to the next. Other kinds of points (and walks) may be added to
// those of the marks, after them.
struct ProbePoints {
    std::vector<NamedPoint> Points;
    std::vector<std::vector<std::size_t>> Walks;
};

// What the probe tells of a mark of a projectile's flight, every number in the format's locale
// with one decimal, a key point's time with two:
//   "Proyectil 1, Altura máxima: t = 1,44; x = 20,4; y = 10,2; vx = 14,1; vy = 0,0;
//    rapidez = 14,1; ángulo = 0,0"
// and for a time mark, which has no name, "Proyectil 1: t = 1,4; x = ...". An angle of a speed
// that shows as 0,0 is "—". Spoken, what a step changes comes first, the letters named and a
// minus said (spoken_words.h), parted by commas, and the rest in Details:
//   "Proyectil 1, Altura máxima, t 1,44, equis 20,4, ye 10,2, ve ye 0,0"
//   "ve equis 14,1, rapidez 14,1, ángulo 0,0" ("ángulo sin definir" for "—")
// The names are "Lanzamiento", "Altura máxima", "Vuelve a la altura inicial", "Cruza y = 0" (said
// "Cruza ye igual a 0") and "Posición final"; with `also`, a key point at the same time and place,
// both: "Vuelve a la altura inicial y cruza y = 0". The speed and angle are the state's (the true
// direction of the velocity, as the readouts show it). A mark of an earlier press's flight
// (`shot` above 0) begins "Disparo anterior 2, proyectil 1", both shown and spoken.
struct ProbeTexts {
    QString Text;
    QString Spoken;
    QString Details = {};
};
ProbeTexts MarkTexts(int projectile, const FlightMark& mark,
                     const toolkit::LocaleNumberFormat& format, int shot = 0,
                     std::optional<MarkKind> also = std::nullopt);

// What a key point is called, as the probe names it ("Altura máxima"); empty for a time mark.
QString KeyPointName(MarkKind kind);

// The marks of a flight that a walk steps on, as indices into `marks` in their order: all but a
// time mark at the very time of a key point, which names the same state. The keyboard's probe and
// the keys on a graph against time walk these.
std::vector<std::size_t> WalkedMarks(const FlightMarks& marks);

// Every mark of both projectiles' flights of shot `shot` of the press (PressAnalysis::Marks: 0 the
// press, k its k-th earlier press shown with it), each where `view` places it;
// projectile 1's marks in their walk's order, then projectile 2's. One walk for each projectile
// that flies. A time mark at the very time of a key point (a launch, a final time) is left out:
// the key point names the same state; two key points at one time and place are one step of the
// walk, the first named by both (its AlsoKind), the second a point outside the walks. Their texts
// are left to be written (MarkTexts, which PlotPoints::Named calls when a text is first needed).
ProbePoints MarkPoints(const PressAnalysis& press, int shot, const PlotView& view);

// The radius of the ring drawn around a key point ("Puntos clave"), in twips: 4 pixels of the
// drawing. The ring stands on the centre of the pixel of the drawing that the point falls in.
inline constexpr double kKeyPointRingRadius = 60;

// The point nearest (x, y) twips among `points` whose time is at or before `until`. A key point
// whose ring holds (x, y), no farther than kKeyPointRingRadius from the ring's centre, comes before
// every time mark, the nearest such first; otherwise the nearest point no farther than `radius`.
// Of points equally near, one that is not a bare time mark, then the later in the list. Null when
// none is that near.
const NamedPoint* NearestNamedPoint(const std::vector<NamedPoint>& points, double x, double y,
                                    double until = std::numeric_limits<double>::infinity(),
                                    double radius = kProbeRadius);

// `text`, what the probe tells of `found`, one of `points`, with the names of the other key
// points of its projectile and shot at the same time and place joined to its own, in the order of
// their kinds: "Proyectil 1, Vuelve a la altura inicial y cruza y = 0: t = 3,06; ...". `text` as
// it is for a point that shares its place with no other key point.
QString JoinedKeyPointText(const std::vector<NamedPoint>& points, const NamedPoint& found,
                           const QString& text);

// What the mouse's probe tells at (x, y) twips of the picture away from every named point: inside
// the plot area, the world coordinates there by the plot's screen-to-world maps, "x = 12,4  y =
// 3,0"; outside it nothing (an empty text).
QString CursorText(const PlotExtents& extents, double x, double y,
                   const toolkit::LocaleNumberFormat& format);

} // namespace quiravel::ui
