/*
 * Keeps the rings over the plot's key points up to date: each Refresh rebuilds them from the
 * plot's points, or hides them while the switch is off or there is no press.
 */
#include "ui/aids/key_points.h"

#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "ui/aids/colours.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_probe.h"
#include "ui/aids/plot_view.h"

#include <utility>

namespace quiravel::ui {

namespace {

constexpr double kRadius = kKeyPointRingRadius / toolkit::kTwipsPerPixel; // pixels of the drawing

} // namespace

KeyPoints::KeyPoints(PlotPoints& points, PlotSpeech& speech, QWidget& form)
    : SwitchedAid({.Name = "MenuKeyPoints",
                   .Text = QStringLiteral("Puntos clave"),
                   .Keys = {QKeySequence(Qt::Key_P)}},
                  Announcement::KeyPointsOn, points, speech, form) {
    rings.SetName(QStringLiteral("key points"));
    toolkit::PictureBox& box = points.View().Box();
    box.AddOverlay(rings, box.OverlayNamed(QStringLiteral("probe"))); // under the probe's ring
}

void KeyPoints::Refresh() {
    if (!IsOn() || !points.Press()) {
        // The old figures stay in the overlay, hidden; they are replaced before it is shown again.
        rings.SetShown(false);
        return;
    }
    toolkit::FiguresOverlay::Figures figures;
    for (const NamedPoint& point : points.Places().Points) {
        // A point that is no mark has no kind to test, so Mark is checked first.
        if (point.Mark && IsKeyPoint(point.Mark->Kind)) {
            figures.Rings.push_back({static_cast<float>(point.X), static_cast<float>(point.Y),
                                     kRadius, ColourOf(point)});
        }
    }
    rings.SetFigures(std::move(figures));
    rings.SetShown(true);
}

} // namespace quiravel::ui
