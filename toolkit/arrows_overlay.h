#pragma once

#include "model/surface.h"
#include "toolkit/overlay.h"

#include <vector>

namespace quiravel::toolkit {

// Arrows, each from the centre of the pixel of the drawing that its start falls in, along a
// vector in twips of the drawing (15 twips to a pixel of the drawing, at the zoom, like every
// length of the drawing, but not snapped to its pixels: the arrow keeps its exact direction). A
// shaft `width` pixels of the drawing wide ends in a filled head whose size follows the width;
// an arrow shorter than its head gets a smaller head, and one shorter than half a pixel of the
// drawing is not painted.
class ArrowsOverlay : public Overlay {
public:
    struct Arrow {
        float x = 0;
        float y = 0;
        float dx = 0;
        float dy = 0;
        Rgb colour;
        double width = 1;
        friend bool operator==(const Arrow&, const Arrow&) = default;
    };

    // The arrows painted now, replacing the earlier ones, painted in their order.
    void SetArrows(std::vector<Arrow> arrows);
    const std::vector<Arrow>& Arrows() const { return arrows; }

    void Paint(QPainter& painter, const DrawingGeometry& geometry) const override;
    QRegion Covers(const DrawingGeometry& geometry) const override;

private:
    std::vector<Arrow> arrows;
};

} // namespace quiravel::toolkit
