#pragma once

#include "model/surface.h"

#include <QFrame>
#include <QImage>
#include <QString>

#include <vector>

namespace quiravel::toolkit {

// A drawing surface in twips, shown inside a flat one-pixel border. It keeps its drawing: what is
// drawn stays visible when the widget is covered, hidden and shown again, or moved to a screen of
// another pixel ratio, until the next Clear. The drawing is held in an image at the widget's
// device pixel ratio, so it stays crisp on HiDPI screens; every call since the last Clear is also
// kept, to draw the image again when the ratio changes.
//
// Each coordinate falls in the device-independent pixel that contains it (twips / 15, rounded
// down); lines are one such pixel wide and include both end pixels, a point fills one pixel.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Kind { Line, Point, Text };
    struct Call {
        Kind kind;
        float x1, y1, x2, y2;
        Rgb colour;
        int text; // index into texts, for Kind::Text
    };

    void EnsureDrawing();
    void Replay();
    void Render(const Call& call);
    void RenderLine(const Call& call);
    void RenderPoint(const Call& call);
    void RenderText(const Call& call);

    std::vector<Call> calls;
    std::vector<QString> texts;
    float currentX = 0;
    float currentY = 0;
    QImage image;
};

} // namespace quiravel::toolkit
