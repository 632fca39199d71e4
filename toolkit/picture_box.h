#pragma once

#include "model/surface.h"

#include <QFrame>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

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
// Each coordinate falls in the device-independent pixel that contains it (twips / 15, rounded
// down); lines are one such pixel wide and include both end pixels, a point fills one pixel.
//
// Focused, it draws its border in the palette's highlight colour, under the condition on which
// Qt's styles show a focus rectangle: once the keyboard has moved the focus in its window. The
// drawing inside the border is the same either way.
//
// Screen readers see it as a chart (see toolkit/picture_box_accessible.h) with its accessible
// name and a description of what it shows, set with SetDescription.
class PictureBox : public QFrame, public DrawingSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void MoveTo(float x, float y) override;
    void Point(float x, float y, Rgb colour) override;
    void PrintText(const std::string& text) override;

    // The drawing as it is shown, at the widget's current device pixel ratio.
    const QImage& Drawing();

    // Tells screen readers what the drawing shows now, with an accessible DescriptionChanged
    // event when the text differs from the one they have.
    void SetDescription(const QString& description);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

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
    void RenderLine(QPainter& painter, const Call& call);
    // The painter has the widget's font; ascent is that font's.
    void RenderText(QPainter& painter, const Call& call, int ascent);

    std::vector<Call> calls;
    std::vector<QString> texts;
    std::size_t rendered = 0; // calls already in the image
    float currentX = 0;
    float currentY = 0;
    QImage image;
};

} // namespace quiravel::toolkit
