#pragma once

#include "toolkit/format.h"
#include "ui/aids/plot_probe.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace quiravel {
class PressAnalysis;
} // namespace quiravel

namespace quiravel::ui {

class PlotView;

// The points that the probes name on a plot, for the last press that drew: the marks of both its
// flights, then what each extension adds (the crossings, the earlier presses' marks), worked out
// when first asked for after a press or a change, and kept until then.
class PlotPoints : public QObject {
    Q_OBJECT
public:
    PlotPoints(const PlotView& view, const toolkit::LocaleNumberFormat& format, QObject* parent);

    const PlotView& View() const { return view; }
    const toolkit::LocaleNumberFormat& Format() const { return format; }
    // The last press that drew; null before the first.
    const PressAnalysis* Press() const { return press; }
    // A press drew: its points are worked out anew when next asked for. Emits nothing: the aids
    // hear of the press themselves.
    void Drawn(const PressAnalysis& drawn);

    // The points, worked out when first asked for; empty before the first press that draws. Their
    // places, times and marks, with the texts of those added by extensions only: a mark's texts
    // are written when first needed, by Named.
    const ProbePoints& Places();
    // Point `index` of Places, its texts written.
    const NamedPoint& Named(std::size_t index);
    // Places, every text written.
    const ProbePoints& Points();
    // How many walks of Points are the press's own marks, first: the others are the extensions'.
    std::size_t MarkWalks();
    // The time of every point of a walk, ascending, each once.
    const std::vector<double>& Times();

    // Adds points (and walks) to those of the marks, each time they are worked out: the mouse's
    // probe names them as it names the marks, and the keyboard's walks their walks.
    using Extension = std::function<void(const PressAnalysis& press, ProbePoints& points)>;
    void Extend(Extension extension);
    // Changes each mark's texts as they are written.
    using Wording = std::function<void(const PressAnalysis& press, NamedPoint& point)>;
    void ExtendWording(Wording wording);
    // What the extensions add has changed: the points are worked out anew, and Changed emitted.
    void ExtensionsChanged();

signals:
    // The points are to be worked out anew, the marks of the press first, in the same walks.
    void Changed();

private:
    const PlotView& view;
    const toolkit::LocaleNumberFormat& format;
    const PressAnalysis* press = nullptr;
    std::vector<Extension> extensions;
    std::vector<Wording> wordings;
    std::optional<ProbePoints> points;
    std::size_t markWalks = 0;
    std::vector<double> times;
};

} // namespace quiravel::ui
