#pragma once

#include "toolkit/figures_overlay.h"
#include "ui/aids/switched_aid.h"

namespace quiravel::ui {

// P, "Puntos clave": a ring at each key point of the plot's flights, in each one's colour; the
// overlay named "key points". A copy of the plot takes it while it shows.
class KeyPoints : public SwitchedAid {
    Q_OBJECT
public:
    KeyPoints(PlotPoints& points, PlotSpeech& speech, QWidget& form);

    const toolkit::Overlay& Copied() const { return rings; }

private:
    void Refresh() override;

    toolkit::FiguresOverlay rings;
};

} // namespace quiravel::ui
