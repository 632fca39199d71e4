#pragma once

#include <QList>

#include <cstddef>
#include <optional>

class QAction;

namespace quiravel {
class PressAnalysis;
} // namespace quiravel

namespace quiravel::ui {

// The time that the plot's probes and its replay show now, which the aids that follow it are told
// of: the points the keyboard's and the mouse's probes name (indices into the plot's points,
// PlotPoints), and the replay's time while one runs.
struct SharedTime {
    std::optional<std::size_t> Probed;
    std::optional<std::size_t> MouseProbed;
    std::optional<double> Replay;

    friend bool operator==(const SharedTime&, const SharedTime&) = default;
};

// One aid of the main form's plot: something that looks at a press more closely, switched on from
// the plot's context menu or a key, off when made, and drawn over the plot, never into its
// drawing. The form keeps its aids in a list and tells each, in the list's order, of what happens
// to the plot; adding an aid is its own files and one line of that list.
class Aid {
public:
    Aid() = default;
    Aid(const Aid&) = delete;
    Aid& operator=(const Aid&) = delete;
    virtual ~Aid() = default;

    // Its entries of the plot's context menu, in their order, with their keys on the focused
    // plot; made with the aid, since the keys work from the start.
    virtual QList<QAction*> Actions() { return {}; }
    // A press drew what `press` holds, which stays as it is until the next press that draws.
    virtual void Drawn(const PressAnalysis& press) = 0;
    // A press was refused: the plot shows the last press that drew, as before.
    virtual void Refused() {}
    // The probes or the replay have moved.
    virtual void TimeMoved(const SharedTime& /*now*/) {}
};

} // namespace quiravel::ui
