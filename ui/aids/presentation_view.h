#pragma once

#include "toolkit/format.h"
#include "ui/aids/aid.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QAction;
class QWidget;

namespace quiravel::toolkit {
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

class FlightReplay;
class MotionGraphsAid;

namespace presentation {
class Graphs;
class Plot;
class Strip;
class Window;
} // namespace presentation

// Where the presentation view stands on a screen of `screen` pixels: the plot the largest it can
// be at its own proportions, 6000 x 5000 twips, leaving a strip at its right at least `strip`
// wide, at the left of the screen and in the middle from top to bottom; the strip takes the rest
// of the screen's width and all of its height. `zoom` is the plot's pixels to a pixel of the
// drawing at 100 %.
struct PresentationLayout {
    QRect Plot;
    QRect Strip;
    double Zoom = 1;
};
PresentationLayout LayOutPresentation(QSize screen, int strip);

// The zoom of the graphs against time beside the plot on a screen `height` pixels high: 1.5 on
// 1080 lines and in proportion on more, never less, which makes their paths 3 pixels wide and
// their numbers 15 pixels high.
double PresentationGraphsZoom(int height);

// "Vista de presentación" (F5 on the focused plot, and its entry of the plot's context menu), for
// a class that reads the plot from the back of the room: the plot alone in a window of its own, in
// full screen on the form's screen, drawn again from the picture box's kept calls at that size (not
// magnified), its paths thick, in colours that stand out from white (ui/aids/colours.h), with axis
// titles and a legend, and the press's readouts in large type in a strip beside it.
//
// The overlays of the plot's aids are the main plot's own, painted again at the view's size, in
// the presentation's colours, the crossings as diamonds. The plot's entries and keys act there as
// on the form's plot: its actions are the plot's, and the keys its aids take on the plot (the
// arrows, Home, End, Space, Esc) go to the form's plot. Esc that nothing there takes, or F5, goes
// back to the form, with the focus on its plot, the form's zoom and full screen as they were.
//
// While the window "Gráficas del movimiento" is open, its four graphs stand in the strip below
// the readouts, two by two, drawn again from their boxes' kept calls at PresentationGraphsZoom
// with their shared time's overlay, and follow them; the plot shrinks to leave them room, and the
// readouts' labels stand on their values' lines to leave them height. Where that would leave the
// plot less than half the screen's width, or the strip is not high enough, there is no room for
// graphs that can be read and none are shown. A widget can stand beside the plot too
// (SetBeside), below them.
class PresentationView : public QObject, public Aid {
    Q_OBJECT
public:
    PresentationView(toolkit::PictureBox& box, FlightReplay& replay,
                     const toolkit::LocaleNumberFormat& format, QWidget& form,
                     MotionGraphsAid& motionGraphs);
    ~PresentationView() override;

    QList<QAction*> Actions() override { return {action}; }
    void Drawn(const PressAnalysis& press) override;
    void Refused() override;
    void TimeMoved(const SharedTime& now) override;

    bool IsShown() const;
    // Shows the view on the form's screen, or goes back to the form.
    void Show();
    void Leave();

    // Puts `widget` beside the plot, below the readouts, while the view holds it, sized to the
    // room left there; the one held before is hidden and given back without a parent. Null gives
    // back the one held.
    void SetBeside(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class presentation::Plot;

    // Esc on the view's plot: to the form's plot when an aid takes it there (the keyboard's
    // probe hides), else it stops a replay, else the view goes back to the form.
    void Escape();
    // Asks the view's plot to repaint what has changed on the form's plot.
    void Refresh();
    void MakeWindow();
    void LayOut();
    // The graphs window was opened or closed.
    void GraphsWindowChanged();
    // The form's plot's entries, but for the form's own (its zoom and full screen).
    QList<QAction*> PlotActions() const;

    toolkit::PictureBox& box;
    FlightReplay& replay;
    const toolkit::LocaleNumberFormat& format;
    QWidget& form;
    MotionGraphsAid& motionGraphs;
    QAction* action = nullptr;
    const PressAnalysis* press = nullptr;
    presentation::Window* window = nullptr; // made when first shown
    presentation::Plot* plot = nullptr;
    presentation::Strip* strip = nullptr;
    presentation::Graphs* graphs = nullptr;
    QPointer<QWidget> beside;
    QList<QAction*> lent; // the plot's entries, while the view shows them
};

} // namespace quiravel::ui
