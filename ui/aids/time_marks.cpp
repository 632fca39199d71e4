/*
 * Draws dots at the time marks of the plotted flights, split over two disc overlays because each
 * overlay has a single radius. The constructor places both overlays in the plot's picture box.
 * From then on Refresh rebuilds both lists from the current points, or hides both overlays when
 * the aid is off or no press has drawn.
 */
#include "ui/aids/time_marks.h"

#include "model/press_analysis.h"
#include "toolkit/picture_box.h"
#include "ui/aids/colours.h"
#include "ui/aids/plot_points.h"
#include "ui/aids/plot_view.h"

#include <cmath>
#include <utility>
#include <vector>

namespace quiravel::ui {

namespace {

// In pixels of the drawing.
constexpr double kRadius = 1.5;
constexpr double kTenthRadius = 2.5;

} // namespace

TimeMarks::TimeMarks(PlotPoints& points, PlotSpeech& speech, QWidget& form)
    : SwitchedAid({.Name = "MenuTimeMarks",
                   .Text = QStringLiteral("Marcas de tiempo"),
                   .Keys = {QKeySequence(Qt::Key_T)}},
                  Announcement::TimeMarksOn, points, speech, form)
    , dots(kRadius)
    , tenths(kTenthRadius) {
    dots.SetName(QStringLiteral("time marks"));
    tenths.SetName(QStringLiteral("tenth time marks"));
    toolkit::PictureBox& box = points.View().Box();
    // The probe's overlay must already be in the box for this lookup to find it.
    const toolkit::Overlay* probe = box.OverlayNamed(QStringLiteral("probe"));
    box.AddOverlay(dots, probe); // under the probe's ring
    box.AddOverlay(tenths, probe);
}

void TimeMarks::Refresh() {
    if (!IsOn() || !points.Press()) {
        dots.SetShown(false);
        tenths.SetShown(false);
        return;
    }
    // Every tenth time mark: a multiple of ten intervals, in whole tenths of the program's time.
    const int tenth = 10 * points.Press()->MarkInterval();
    std::vector<toolkit::DiscsOverlay::Disc> small;
    std::vector<toolkit::DiscsOverlay::Disc> large;
    for (const NamedPoint& point : points.Places().Points) {
        // Rounding to whole tenths keeps a T made by division from missing its multiple. With an
        // interval of 2, tenth is 20: T = 4.0 gives 40 % 20 = 0, a large dot, and T = 4.2 gives 2,
        // a small one.
        if (point.IsTimeMark()) {
            (std::lround(point.T * 10) % tenth == 0 ? large : small)
                .push_back(
                    {static_cast<float>(point.X), static_cast<float>(point.Y), ColourOf(point)});
        }
    }
    dots.SetDiscs(std::move(small));
    tenths.SetDiscs(std::move(large));
    dots.SetShown(true);
    tenths.SetShown(true);
}

} // namespace quiravel::ui
