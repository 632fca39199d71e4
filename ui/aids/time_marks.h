#pragma once

#include "toolkit/overlay.h"
#include "ui/aids/switched_aid.h"

namespace quiravel::ui {

// T, "Marcas de tiempo": a dot at each time mark of the plot's flights, a larger one at every
// tenth (a time that is a multiple of ten intervals), in each one's colour; the overlays named
// "time marks" and "tenth time marks". A copy of the plot takes them while they show.
class TimeMarks : public SwitchedAid {
    Q_OBJECT
public:
    TimeMarks(PlotPoints& points, PlotSpeech& speech, QWidget& form);

    QList<const toolkit::Overlay*> Copied() const { return {&dots, &tenths}; }

private:
    void Refresh() override;

    toolkit::DiscsOverlay dots;
    toolkit::DiscsOverlay tenths;
};

} // namespace quiravel::ui
