/*
 * Draws velocities as arrows over the plot, each with its two components. The keyboard's and the
 * mouse's probed points come from the last SharedTime, and the replay's markers are asked of the
 * replay at each redraw. Drawn and TimeMoved update the stored time and lead to Refresh, which
 * rebuilds the whole arrow list or hides the overlay.
 */
#include "ui/aids/vectors.h"

#include "model/press_analysis.h"
#include "toolkit/picture_box.h"
#include "ui/aids/colours.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_view.h"
#include "ui/aids/replay.h"

#include <utility>
#include <vector>

namespace quiravel::ui {

namespace {

// Line widths in pixels of the drawing.
constexpr double kVelocityWidth = 2;
constexpr double kComponentWidth = 1;

} // namespace

Vectors::Vectors(PlotPoints& points, const FlightReplay& flightReplay, PlotSpeech& speech,
                 QWidget& form)
    : SwitchedAid({.Name = "MenuVectors",
                   .Text = QStringLiteral("Vectores"),
                   .Keys = {QKeySequence(Qt::Key_V)}},
                  Announcement::VectorsOn, points, speech, form)
    , replay(flightReplay) {
    arrows.SetName(QStringLiteral("vectors"));
    toolkit::PictureBox& box = points.View().Box();
    box.AddOverlay(arrows, box.OverlayNamed(QStringLiteral("probe"))); // under the probe's ring
}

void Vectors::Drawn(const PressAnalysis& drawn) {
    // Probed values are indexes into the previous press's points, so they are dropped before the
    // base class calls Refresh, which would otherwise look them up among the new points.
    time = {};
    SwitchedAid::Drawn(drawn);
}

void Vectors::TimeMoved(const SharedTime& now) {
    time = now;
    Refresh();
}

void Vectors::Refresh() {
    const PressAnalysis* press = points.Press();
    if (!IsOn() || !press) {
        arrows.SetShown(false);
        return;
    }
    const double scale = points.View().ArrowScale(press->LargestSpeed());
    std::vector<toolkit::ArrowsOverlay::Arrow> shown;
    // Adds three arrows from one origin. With a scale of 2, a velocity of (3, 4) gives (6, 0), (0,
    // -8) and the full (6, -8).
    const auto velocity = [&](double x, double y, double vx, double vy, Rgb colour) {
        const auto sx = static_cast<float>(x);
        const auto sy = static_cast<float>(y);
        const auto dx = static_cast<float>(vx * scale);
        const auto dy = static_cast<float>(-(vy * scale)); // y grows downwards
        shown.push_back({sx, sy, dx, 0, colour, kComponentWidth});
        shown.push_back({sx, sy, 0, dy, colour, kComponentWidth});
        shown.push_back({sx, sy, dx, dy, colour, kVelocityWidth});
    };
    const auto atPoint = [&](std::size_t index) {
        const NamedPoint& point = points.Places().Points[index];
        // Only a point with a Mark carries a velocity; a probed point without one gets no arrow.
        if (point.Mark) {
            velocity(point.X, point.Y, point.Mark->State.Vx, point.Mark->State.Vy, ColourOf(point));
        }
    };
    if (time.Probed) {
        atPoint(*time.Probed);
    }
    // When mouse and keyboard probe the same point its arrows are added once. With no keyboard
    // probe the two optionals differ, so the mouse's point is still drawn.
    if (time.MouseProbed && time.MouseProbed != time.Probed) {
        atPoint(*time.MouseProbed);
    }
    for (int projectile = 1; projectile <= 2; ++projectile) {
        // A null step means this projectile has no marker now, and it is skipped. The step gives
        // the place and the time; the velocity is computed from the press's own input, not from
        // the scroll bars as they stand now.
        if (const FlightPoint* step = replay.MarkedStep(projectile)) {
            const SimulationInput& input = press->Input();
            const FlightState state =
                StateAt(projectile == 1 ? input.Projectile1 : input.Projectile2, step->T);
            velocity(step->ScreenX, step->ScreenY, state.Vx, state.Vy, ColourOf(projectile));
        }
    }
    arrows.SetArrows(std::move(shown));
    arrows.SetShown(true);
}

} // namespace quiravel::ui
