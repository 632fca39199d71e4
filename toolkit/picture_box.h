#pragma once

#include "model/surface.h"
#include "toolkit/drawing_geometry.h"
#include "toolkit/drawing_record.h"

#include <QFrame>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QMenu;
class QStyleOptionFrame;

namespace quiravel::toolkit {

class Overlay;

// A drawing surface in twips, shown inside a flat one-pixel border. It keeps its drawing: what is
// drawn stays visible when the widget is covered, hidden and shown again, or moved to a screen of
// another pixel ratio, until the next Clear.
//
// Every call since the last Clear is kept in its record (toolkit::DrawingRecord, which says how
// calls are drawn), in the widget's background and foreground colours. The calls are rendered, in
// order, into an image at the widget's device pixel ratio (crisp on HiDPI screens) and the zoom of
// its form (toolkit::ZoomFactorOf: the form's own in full screen, else the program's zoom; a box
// made in a form follows that form) when the widget is painted or its drawing is read, so a press
// of thousands of points is rendered in one pass; when the ratio or the zoom changes, the image is
// rendered again from all the calls. Texts are in the widget's font. The border is as wide as a
// pixel of the drawing, to the nearest device-independent pixel.
//
// Focused, it draws its border in the palette's highlight colour, under the condition on which
// Qt's styles show a focus rectangle: once the keyboard has moved the focus in its window. The
// drawing inside the border is the same either way.
//
// Screen readers see it as a chart (see toolkit/picture_box_accessible.h) with its accessible
// name and a description of what it shows, set with SetDescription, and speak what it announces
// while it has the focus (a new description, or any text given to Announce).
//
// Its context menu (a right click, the Menu key or Shift+F10) holds the widget's actions
// (QWidget::addAction), in the order they were added; an action with a menu of its own is a
// submenu. Opened from the keyboard, its first enabled entry is active.
//
// Its tooltip comes from a source that is asked for the text at a position of the drawing in
// twips: when the mouse rests on the drawing, and again at every move while the tooltip is shown,
// so that it follows the cursor. An empty text hides it; so does the mouse leaving the widget. It
// is shown in the tooltip's usual font times the zoom.
//
// Over the drawing it paints its overlays (toolkit::Overlay), in the order they were added. A
// drawing can be shown in motion: ShowFirstCalls shows only a first part of the kept calls.
// Either repaints only the pixels that change when they are points or overlays.
class PictureBox : public QFrame, public DrawingSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void MoveTo(float x, float y) override;
    // Inline: the sweep calls this for every point.
    void Point(float x, float y, Rgb colour) override {
        RequestPaint();
        record.Point(x, y, colour);
    }
    void PrintText(const std::string& text) override;
    void Mark(SurfaceMark mark) override;

    // The calls kept since the last Clear.
    const DrawingRecord& Record() const { return record; }

    // The drawing as it is shown, at the widget's current device pixel ratio and zoom, without
    // the overlays.
    const QImage& Drawing();
    // The drawing of every kept call, also while only a first part of them is shown, which it
    // leaves as it is.
    QImage WholeDrawing();
    // The whole drawing with those of `overlays` that are this box's and shown painted over it,
    // in the box's order, as the widget paints them.
    QImage WholeDrawingWith(const QList<const Overlay*>& overlays);
    // Where the drawing's pixels stand now: the zoom, the widget's pixel ratio, the drawing area.
    DrawingGeometry Geometry() const;

    // Paints `overlay` over the drawing, above those added before, or just under `under` when it
    // is this box's; taken from another box first.
    void AddOverlay(Overlay& overlay, const Overlay* under = nullptr);
    // Paints it no more. Nothing when it is not this box's.
    void RemoveOverlay(Overlay& overlay);
    // Its overlay of that name (Overlay::Name), the first added; null when it has none.
    const Overlay* OverlayNamed(const QString& name) const;
    // Its overlays shown now, in the order it paints them: to paint them elsewhere, at another
    // geometry.
    QList<const Overlay*> ShownOverlays() const;

    // Tells screen readers what the drawing shows now, with an accessible DescriptionChanged
    // event when the text differs from the one they have; then, while the box has the keyboard
    // focus, has them speak `spoken` (the description itself by default), as Announce does.
    void SetDescription(const QString& description);
    void SetDescription(const QString& description, const QString& spoken);
    // Has screen readers speak `text` now, as one utterance, while the box has the keyboard focus;
    // nothing otherwise. For what changes under the focus without a change of description.
    void Announce(const QString& text);

    // The context menu, while it is shown or after; null before it is first shown.
    QMenu* ContextMenu() const { return menu; }
    // The accessible name of the context menu, which screen readers give it; none by default.
    void SetContextMenuName(const QString& name) { menuName = name; }

    // The text of the tooltip at (x, y) twips of the drawing; empty for none.
    using ToolTipSource = std::function<QString(double x, double y)>;
    void SetToolTipSource(ToolTipSource source) { toolTipSource = std::move(source); }

    // The position in twips of the drawing that a position in the widget stands for: the centre
    // of the device-independent pixel it falls in, (p + 0.5) * 15 / zoom for pixel p counted from
    // the drawing's corner.
    QPointF TwipsAt(QPointF position) const;

    // Shows only the first `count` kept calls, as though the later ones were not made yet; they
    // stay kept, and calls made meanwhile are kept after them, hidden too. Showing fewer calls
    // than are shown now renders the image anew. ShowAllCalls, and Clear, lift the limit.
    void ShowFirstCalls(std::size_t count);
    void ShowAllCalls();
    // How many of the kept calls are shown.
    std::size_t ShownCallCount() const { return ShownCount(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class Overlay;

    // One repaint for everything drawn until the widget is painted: asked for by the first call
    // that is not in the image yet.
    void RequestPaint() {
        if (shown.Rendered() == record.CallCount()) {
            update(contentsRect());
        }
    }
    void EnsureDrawing();
    // Draws the border of `frame` as the style would, where that can be done with fills; false when
    // it cannot, and the style must draw it.
    bool DrawPlainBorder(QPainter& painter, const QStyleOptionFrame& frame) const;
    void ZoomChanged(double zoom);
    // From the keyboard, the menu opens with its first enabled entry active, which screen readers
    // read, after the menu's name.
    void ShowContextMenu(const QPoint& globalPosition, bool fromKeyboard);
    // Shows the source's text for `position` of the widget beside the cursor at `globalPosition`,
    // or hides the tooltip when there is none, or the position is on the border; false then.
    bool ShowToolTip(QPointF position, QPoint globalPosition);
    void HideToolTip();

    std::size_t ShownCount() const { return std::min(record.CallCount(), shownLimit); }
    // Asks to repaint where the calls [first, last) draw.
    void RequestPaintOf(std::size_t first, std::size_t last);
    // Asks to repaint a region of the drawing area, in its coordinates.
    void RequestPaintOf(const QRegion& inDrawing);
    // Repaints what the overlay covered and what it covers now.
    void OverlayChanged(Overlay& overlay);
    // Paints the shown overlays among `painted` (all of them when null) that reach into `region`
    // of the drawing area; the painter is on the drawing area.
    void PaintOverlays(QPainter& painter, const DrawingGeometry& geometry, const QRegion& region,
                       const QList<const Overlay*>* painted) const;

    DrawingRecord record;
    DrawingImage shown; // the first ShownCount() calls
    std::size_t shownLimit = SIZE_MAX;
    std::vector<Overlay*> overlays;
    // The geometry at which the overlays last told what they cover.
    DrawingGeometry overlayGeometry{1, 1, {}};
    QMenu* menu = nullptr;
    QString menuName;
    ToolTipSource toolTipSource;
    bool toolTipShown = false; // the tooltip on the screen, if any, is this widget's
};

} // namespace quiravel::toolkit
