#pragma once

#include "model/marks.h"
#include "model/motion.h"
#include "model/press_analysis.h"
#include "model/time_graphs.h"
#include "toolkit/figures_overlay.h"
#include "toolkit/form.h"
#include "toolkit/format.h"
#include "ui/aids/motion_graphs_drawing.h"
#include "ui/axis_format.h"

#include <QList>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QTableWidget;

namespace quiravel::toolkit {
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

// The window "Gráficas del movimiento": x, y, vx and vy against time for both projectiles of the
// last press that drew, its earlier presses kept faded and dashed, and a table of results below.
// A window of the program laid out in twips: it follows the program's zoom and goes full screen
// with F11 (ui/forms/zoom_actions.h).
//
// A shared time shows as a vertical line on all four graphs with each projectile's values beside
// it, and a short tangent with its slope on x(t) and y(t). The mouse over a graph moves it (the
// time under the cursor, held to the sweep), and so do the keys on a focused graph: Home and End
// to the first and last mark of the projectile's flight, Right and Left to the next and the one
// before, over the marks the keyboard's probe walks (WalkedMarks of PressAnalysis::Marks), Down to
// projectile 2 and Up to projectile 1 at the nearest mark in time, Esc clears it. G on a focused
// graph closes the window.
//
// Ctrl+C copies the graphs as one picture with the table; Ctrl+Shift+C copies the flight as data.
// Closed by the user, the window is done, as a form is: show a newly made one.
class MotionGraphs : public toolkit::Form {
    Q_OBJECT
public:
    // Numbers in `format`'s locale; with a parent, a window of its own over it.
    explicit MotionGraphs(QWidget* parent = nullptr, const toolkit::LocaleNumberFormat& format =
                                                         toolkit::LocaleNumberFormat());
    ~MotionGraphs() override;

    // Draws a press that drew with the earlier presses shown under it, reading their marks and
    // the nearest approach from `press`, which must stay until the next ShowPress. The shared
    // time is cleared.
    void ShowPress(const PressAnalysis& press);
    // Shows the shared time, or nothing for nullopt, without a SharedTimeMoved. With `onProjectile`
    // 1 or 2, the keys go on along that projectile's marks; 0 leaves them on theirs.
    void SetSharedTime(std::optional<double> t, int onProjectile = 0);
    std::optional<double> SharedTime() const { return sharedTime; }
    // The projectile whose marks the keys walk, 1 or 2.
    int Projectile() const { return static_cast<int>(projectile) + 1; }
    // The four graphs, x, y, vx and vy, each drawn on its box with its shared time's overlay:
    // to draw them elsewhere from their records.
    QList<toolkit::PictureBox*> Graphs() const;

signals:
    // The user moved the shared time over a graph, with the mouse or the keys.
    void SharedTimeMoved(std::optional<double> t);
    // The user closed the window.
    void Closed();
    // The graphs were drawn for a press, or their shared time was shown anew.
    void GraphsChanged();

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Graph {
        TimeQuantity quantity;
        toolkit::PictureBox* box = nullptr;
        std::unique_ptr<toolkit::FiguresOverlay> overlay;
        GraphMap map;
    };

    void DrawGraphs();
    void ShowSharedTime();
    void FillTable();
    // The user moved the time: shown and told.
    void MoveTo(std::optional<double> t);
    bool GraphKey(int key);
    void StepTo(std::size_t projectile, std::size_t mark);
    void CopyGraphs() const;
    void CopyData() const;

    toolkit::LocaleNumberFormat format;
    AxisFormat axisFormat{format}; // the same, for the graphs' axes
    std::array<Graph, 4> graphs;
    QTableWidget* table = nullptr;
    const PressAnalysis* analysis = nullptr;
    std::optional<TimeGraphs> press;
    std::vector<TimeGraphs> earlier;
    std::array<FlightMarks, 2> marks; // each projectile's marks that the keys walk
    std::optional<double> sharedTime;
    // The keys' place: a projectile (0 or 1) and, while the time is on one of its marks, that mark.
    std::size_t projectile = 0;
    std::optional<std::size_t> mark;
};

} // namespace quiravel::ui
