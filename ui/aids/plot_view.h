#pragma once

#include "model/extents.h"
#include "model/marks.h"
#include "toolkit/format.h"

#include <QPointF>
#include <QString>

namespace quiravel::toolkit {
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

// A plot that the aids draw on and probe: its picture box, and what a state of a flight means on
// it, the place in twips of the box that stands for it. The trajectory places a state by its
// position; a graph against time would place it by its time and one of its values.
class PlotView {
public:
    explicit PlotView(toolkit::PictureBox& box)
        : box(box) {}
    virtual ~PlotView() = default;
    PlotView(const PlotView&) = delete;
    PlotView& operator=(const PlotView&) = delete;

    toolkit::PictureBox& Box() const { return box; }
    // Where `state` stands on the plot, in twips of the box.
    virtual QPointF Place(const FlightState& state) const = 0;
    // What the mouse's probe tells at (x, y) twips away from every named point; empty for nothing.
    virtual QString CursorText(double x, double y,
                               const toolkit::LocaleNumberFormat& format) const = 0;
    // Twips of the plot per unit of velocity for arrows that the plot can hold at the press's
    // largest speed `largest`; 0 where the plot shows no arrows.
    virtual double ArrowScale(double /*largest*/) const { return 0; }

private:
    toolkit::PictureBox& box;
};

// The main form's plot, y against x at the press's extents: a state stands where the plot's maps
// put its position (ScreenX, ScreenY), onto the plot area's edge when it falls outside by no more
// than kEdgeTolerance, as the sweep's points do.
class TrajectoryView : public PlotView {
public:
    using PlotView::PlotView;

    void SetExtents(const PlotExtents& drawn) { extents = drawn; }

    QPointF Place(const FlightState& state) const override;
    // Inside the plot area, the world coordinates there, "x = 12,4  y = 3,0".
    QString CursorText(double x, double y,
                       const toolkit::LocaleNumberFormat& format) const override;
    // The largest speed a quarter of the plot area's smaller side.
    double ArrowScale(double largest) const override;

private:
    PlotExtents extents;
};

} // namespace quiravel::ui
