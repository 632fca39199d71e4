#pragma once

#include "model/surface.h"

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QMenu;
class QPainter;

namespace quiravel::toolkit {

// A drawing surface in twips, shown inside a flat one-pixel border. It keeps its drawing: what is
// drawn stays visible when the widget is covered, hidden and shown again, or moved to a screen of
// another pixel ratio, until the next Clear.
//
// Every call since the last Clear is kept. The calls are rendered, in order, into an image at the
// widget's device pixel ratio (crisp on HiDPI screens) when the widget is painted or its drawing
// is read, so a press of thousands of points is rendered in one pass; when the ratio changes, the
// image is rendered again from all the calls.
//
// Each coordinate falls in the pixel that contains it (twips / 15, rounded down), a pixel being the
// program's zoom (toolkit::Zoom) times the device pixel ratio in device pixels; lines are one such
// pixel wide and include both end pixels, a point fills one pixel, text is drawn in the widget's
// font with its top-left corner at the corner of its pixel. The border is as wide as a pixel, to
// the nearest device-independent pixel. When the zoom changes, every call is rendered again.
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
// (QWidget::addAction), in the order they were added.
//
// Its tooltip comes from a source that is asked for the text at a position of the drawing in
// twips: when the mouse rests on the drawing, and again at every move while the tooltip is shown,
// so that it follows the cursor. An empty text hides it; so does the mouse leaving the widget. It
// is shown in the tooltip's usual font times the zoom.
//
// A drawing can be shown in motion: ShowFirstCalls shows only a first part of the kept calls,
// and markers can be laid over the drawing without entering it. Either repaints only the pixels
// that change when they are points or markers.
class PictureBox : public QFrame, public DrawingSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void MoveTo(float x, float y) override;
    void Point(float x, float y, Rgb colour) override;
    void PrintText(const std::string& text) override;

    // The drawing as it is shown, at the widget's current device pixel ratio and zoom.
    const QImage& Drawing();
    // The drawing of every kept call, also while only a first part of them is shown.
    QImage WholeDrawing();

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

    // The text of the tooltip at (x, y) twips of the drawing; empty for none.
    using ToolTipSource = std::function<QString(double x, double y)>;
    void SetToolTipSource(ToolTipSource source) { toolTipSource = std::move(source); }

    // The position in twips of the drawing that a position in the widget stands for: the centre
    // of the device-independent pixel it falls in, (p + 0.5) * 15 / zoom for pixel p counted from
    // the drawing's corner.
    QPointF TwipsAt(QPointF position) const;

    // The calls kept since the last Clear.
    std::size_t CallCount() const { return calls.size(); }
    // Shows only the first `count` kept calls, as though the later ones were not made yet; they
    // stay kept, and calls made meanwhile are kept after them, hidden too. Showing fewer calls
    // than are shown now renders the image anew. ShowAllCalls, and Clear, lift the limit.
    void ShowFirstCalls(std::size_t count);
    void ShowAllCalls();

    // A filled disc laid over the drawing, 3 pixels of the drawing in radius, centred on the
    // centre of the pixel that (x, y) twips fall in.
    struct Marker {
        float x = 0;
        float y = 0;
        Rgb colour;
        friend bool operator==(const Marker&, const Marker&) = default;
    };
    // The markers shown now, replacing the earlier ones. They are painted over the drawing, never
    // into it: Drawing() leaves them out. Clear removes them.
    void SetMarkers(std::vector<Marker> shown);
    const std::vector<Marker>& Markers() const { return markers; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Kind : std::uint8_t { Line, Point, Text };
    // 24 bytes: a press records about ten thousand of them.
    struct Call {
        float x1, y1, x2, y2;
        Rgb colour;
        Kind kind;
        int text; // index into texts, for Kind::Text
    };

    void Record(const Call& call);
    void RequestPaint();
    void EnsureDrawing();
    void RenderPending();
    void ZoomChanged(double zoom);
    // The painter is on the image, in its device-independent pixels.
    void RenderSlantedLine(QPainter& painter, const Call& call, double zoom);
    // The painter has the widget's font and ascent is that font's; `scale` is the device pixels
    // of one pixel of the drawing.
    void RenderText(QPainter& painter, const Call& call, double scale, int ascent);
    void ShowContextMenu(const QPoint& globalPosition);
    // Shows the source's text for `position` of the widget beside the cursor at `globalPosition`,
    // or hides the tooltip when there is none, or the position is on the border; false then.
    bool ShowToolTip(QPointF position, QPoint globalPosition);
    void HideToolTip();

    std::size_t ShownCount() const { return std::min(calls.size(), shownLimit); }
    // Asks to repaint where the calls [first, last) draw: the pixels of points, or the whole
    // drawing when there is anything else among them.
    void RequestPaintOf(std::size_t first, std::size_t last);
    // The widget's rectangle that a pixel of the drawing, or a marker, covers, with a pixel to
    // spare all round.
    QRect PixelRect(float x, float y) const;
    QRect MarkerRect(const Marker& marker) const;
    void PaintMarkers(QPainter& painter) const;

    std::vector<Call> calls;
    std::vector<QString> texts;
    std::size_t rendered = 0; // calls already in the image
    std::size_t shownLimit = SIZE_MAX;
    std::vector<Marker> markers;
    float currentX = 0;
    float currentY = 0;
    QImage image;
    double imageZoom = 1; // the zoom the image is rendered at
    QMenu* menu = nullptr;
    ToolTipSource toolTipSource;
    bool toolTipShown = false; // the tooltip on the screen, if any, is this widget's
};

} // namespace quiravel::toolkit
