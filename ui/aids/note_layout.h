#pragma once

#include "toolkit/drawing_geometry.h"
#include "toolkit/note_placement.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

namespace quiravel::toolkit {
class FiguresOverlay;
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

// Where the notes of a plot's aids stand: each shown note in the plot area where it covers no
// drawn point of the box's record, no label of the frame and no other note, beside its subject
// where that is free, else at the free corner or edge nearest it (toolkit::NotePlacer). The notes
// are placed in a fixed order, the replay's clock, the encounter's, then the keyboard probe's,
// each avoiding the ones before; all of them again whenever one changes (Arrange), after a press,
// and at a zoom step. A plot without notes is left as it is.
class NoteLayout : public QObject {
    Q_OBJECT
public:
    // The order in which notes are placed: an earlier one keeps its place from a later one.
    enum class Rank : std::uint8_t { ReplayClock, Encounter, Probe };

    // The layout of the box's notes, made on first use as the box's child.
    static NoteLayout& Of(toolkit::PictureBox& box);

    // The notes of `overlay`, one of the box's, are placed at `rank` while it is shown and `owner`,
    // which holds it, lives.
    void Add(Rank rank, toolkit::FiguresOverlay& overlay, const QObject& owner);

    // Places every shown note again: after an aid changed its figures or showed or hid them.
    void Arrange();

    // The axes' labels of the box's record, in pixels of the drawing, as its font draws them at
    // the box's geometry.
    static std::vector<QRect> LabelPixels(const toolkit::PictureBox& box);

private:
    explicit NoteLayout(toolkit::PictureBox& box);

    // The placer with the drawing's points and labels marked, made again when they have changed.
    toolkit::NotePlacer& Base();

    struct Entry {
        Rank rank;
        toolkit::FiguresOverlay* overlay;
        QPointer<const QObject> owner;
    };

    toolkit::PictureBox& box;
    std::vector<Entry> entries; // in rank order
    std::optional<toolkit::NotePlacer> base;
    // What the base was made from.
    std::uint64_t baseVersion = 0;
    std::size_t baseCalls = 0;
    toolkit::DrawingGeometry baseGeometry{1, 1, {}};
    QFont baseFont;
};

} // namespace quiravel::ui
