#include "ui/aids/note_layout.h"

#include "model/frame.h"
#include "toolkit/figures_overlay.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quiravel::ui {

namespace {

// The plot area in pixels of the drawing, both edges included.
QRect PlotAreaPixels() {
    return {QPoint(toolkit::TwipsToPixelIndex(PlotArea::Left),
                   toolkit::TwipsToPixelIndex(PlotArea::Top)),
            QPoint(toolkit::TwipsToPixelIndex(PlotArea::Right),
                   toolkit::TwipsToPixelIndex(PlotArea::Bottom))};
}

} // namespace

NoteLayout::NoteLayout(toolkit::PictureBox& box)
    : QObject(&box)
    , box(box) {
    setObjectName(QStringLiteral("NoteLayout"));
    toolkit::ConnectZoomChanged(&box, this, [this] { Arrange(); });
}

NoteLayout& NoteLayout::Of(toolkit::PictureBox& box) {
    if (auto* layout = box.findChild<NoteLayout*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *layout;
    }
    return *new NoteLayout(box);
}

void NoteLayout::Add(Rank rank, toolkit::FiguresOverlay& overlay, const QObject& owner) {
    const auto after = std::upper_bound(entries.begin(), entries.end(), rank,
                                        [](Rank r, const Entry& e) { return r < e.rank; });
    entries.insert(after, {rank, &overlay, &owner});
}

std::vector<QRect> NoteLayout::LabelPixels(const toolkit::PictureBox& box) {
    const toolkit::DrawingRecord& record = box.Record();
    const double zoom = box.Geometry().Zoom();
    // The font the record's texts are drawn in (DrawingRecord::Render), from their top-left
    // pixel; a pixel to spare on the right and below for the glyphs' edges.
    const QFontMetricsF metrics(toolkit::UnshapedFont(box.font()));
    std::vector<QRect> labels;
    for (const toolkit::DrawingRecord::Call& call : record.Calls()) {
        if (call.kind != toolkit::DrawingRecord::Kind::Text) {
            continue;
        }
        const QString& text = record.TextOf(call);
        const double width =
            std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
        labels.emplace_back(toolkit::TwipsToPixelIndex(call.x1),
                            toolkit::TwipsToPixelIndex(call.y1),
                            static_cast<int>(std::ceil(width / zoom)) + 1,
                            static_cast<int>(std::ceil(metrics.height() / zoom)) + 1);
    }
    return labels;
}

toolkit::NotePlacer& NoteLayout::Base() {
    const toolkit::DrawingRecord& record = box.Record();
    const toolkit::DrawingGeometry geometry = box.Geometry();
    if (!base || record.Version() != baseVersion || record.CallCount() != baseCalls ||
        geometry != baseGeometry || box.font() != baseFont) {
        // Every kept point, also those a replay does not show yet: the notes stay where they are
        // as the flight is drawn again.
        base.emplace(PlotAreaPixels());
        base->AddPoints(record);
        for (const QRect& label : LabelPixels(box)) {
            base->AddRect(label);
        }
        baseVersion = record.Version();
        baseCalls = record.CallCount();
        baseGeometry = geometry;
        baseFont = box.font();
    }
    return *base;
}

void NoteLayout::Arrange() {
    const bool any = std::any_of(entries.begin(), entries.end(), [](const Entry& e) {
        return e.owner && e.overlay->IsShown() && !e.overlay->Shown().Notes.empty();
    });
    if (!any) {
        return;
    }
    const toolkit::DrawingGeometry geometry = box.Geometry();
    // The kept placer, its pixels marked and summed once for the drawing, without the notes it
    // placed the last time.
    toolkit::NotePlacer& placer = Base();
    placer.ForgetNotes();
    for (const Entry& entry : entries) {
        if (!entry.owner || !entry.overlay->IsShown()) {
            continue;
        }
        toolkit::FiguresOverlay::Figures figures = entry.overlay->Shown();
        for (toolkit::FiguresOverlay::Note& note : figures.Notes) {
            note.PlaceAt(placer.Place(
                toolkit::FiguresOverlay::NoteSize(note, geometry),
                toolkit::NotePlacer::SubjectPixels(note.x1, note.y1, note.x2, note.y2)));
        }
        entry.overlay->SetFigures(std::move(figures));
    }
}

} // namespace quiravel::ui
