/*
 * Builds a plot's named points on demand and caches them until a new press or a changed extension
 * discards them. Places fills the cache, and the other readers go through it first. Texts come
 * later, point by point, in Named. A reference to a point dangles once the cache is reset.
 */
#include "ui/aids/plot_points.h"

#include "model/press_analysis.h"

#include <algorithm>
#include <utility>

namespace quiravel::ui {

PlotPoints::PlotPoints(const PlotView& plot, const toolkit::LocaleNumberFormat& numberFormat,
                       QObject* parent)
    : QObject(parent)
    , view(plot)
    , format(numberFormat) {
    setObjectName(QStringLiteral("PlotPoints"));
}

void PlotPoints::Drawn(const PressAnalysis& drawn) {
    // Only the address is kept, so the analysis must outlive its use here.
    press = &drawn;
    points.reset();
}

const ProbePoints& PlotPoints::Points() {
    const std::size_t count = Places().Points.size();
    for (std::size_t i = 0; i < count; ++i) {
        Named(i);
    }
    return *points;
}

const NamedPoint& PlotPoints::Named(std::size_t index) {
    Places();
    NamedPoint& point = points->Points[index];
    // An unworded point must carry a Mark, which is dereferenced here. Points that arrive already
    // worded skip the wordings too.
    if (!point.Worded) {
        ProbeTexts texts =
            MarkTexts(point.Projectile, *point.Mark, format, point.Shot, point.AlsoKind);
        point.Text = std::move(texts.Text);
        point.Spoken = std::move(texts.Spoken);
        point.Details = std::move(texts.Details);
        point.Worded = true;
        for (const Wording& word : wordings) {
            word(*press, point);
        }
    }
    return point;
}

const ProbePoints& PlotPoints::Places() {
    if (!points) {
        points = press ? MarkPoints(*press, 0, view) : ProbePoints();
        // Counted before the extensions append theirs, so walks below this index are the press's
        // own.
        markWalks = points->Walks.size();
        if (press) {
            for (const Extension& extend : extensions) {
                extend(*press, *points);
            }
        }
        times.clear();
        for (const std::vector<std::size_t>& walk : points->Walks) {
            for (const std::size_t point : walk) {
                times.push_back(points->Points[point].T);
            }
        }
        // unique drops only adjacent equals, so the sort comes first: walks at 0, 1, 2 and 0, 1.5,
        // 2 give 0, 1, 1.5, 2.
        std::sort(times.begin(), times.end());
        times.erase(std::unique(times.begin(), times.end()), times.end());
    }
    return *points;
}

std::size_t PlotPoints::MarkWalks() {
    Places();
    return markWalks;
}

const std::vector<double>& PlotPoints::Times() {
    Places();
    return times;
}

void PlotPoints::Extend(Extension extension) {
    extensions.push_back(std::move(extension));
    ExtensionsChanged();
}

void PlotPoints::ExtendWording(Wording wording) {
    wordings.push_back(std::move(wording));
    ExtensionsChanged();
}

void PlotPoints::ExtensionsChanged() {
    points.reset();
    emit Changed();
}

} // namespace quiravel::ui
