#pragma once

#include "toolkit/arrows_overlay.h"
#include "ui/aids/switched_aid.h"

#include <optional>

namespace quiravel::ui {

class FlightReplay;

// V, "Vectores": the velocity as an arrow at the keyboard's and the mouse's probed marks and at
// each marker of a replay, with its components as thinner arrows along the axes, all at one scale
// for the press (the plot's PlotView::ArrowScale of its largest speed); the overlay named
// "vectors".
//
// One scale for the whole press in both directions, so arrows compare between points and
// projectiles and point where the velocity does, as the readouts' angle says. The plot scales x
// and y apart, so an arrow is tangent to the drawn path only where both scales agree.
class Vectors : public SwitchedAid {
    Q_OBJECT
public:
    Vectors(PlotPoints& points, const FlightReplay& replay, PlotSpeech& speech, QWidget& form);

    void Drawn(const PressAnalysis& press) override;
    void TimeMoved(const SharedTime& now) override;

private:
    void Refresh() override;

    const FlightReplay& replay;
    SharedTime time;
    toolkit::ArrowsOverlay arrows;
};

} // namespace quiravel::ui
