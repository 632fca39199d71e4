#pragma once

#include "model/surface.h"
#include "toolkit/drawing_geometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quiravel::toolkit {

// The calls made on a drawing surface since it was last cleared, kept in order with the texts
// they print, the current position and the marks set among them, and rendered from them into an
// image at any zoom and device pixel ratio (DrawingGeometry).
//
// Each coordinate falls in the pixel of the drawing that contains it; lines are one such pixel
// wide and include both end pixels, a point fills one pixel, text is drawn in the font given to
// the rendering with its top-left corner at the corner of its pixel, in the surface's foreground
// colour. Clear leaves the surface's background colour.
class DrawingRecord final : public DrawingSurface {
public:
    enum class Kind : std::uint8_t { Line, Point, Text };
    // 24 bytes: a press records about ten thousand of them. A point has (x2, y2) = (x1, y1); a
    // text stands at (x1, y1), in the foreground colour as it was when printed or last set, and
    // `text` is its index in the record's texts.
    struct Call {
        float x1, y1, x2, y2;
        Rgb colour;
        Kind kind;
        int text;
    };
    // Where a mark was set: when `calls` calls had been made.
    struct MarkPlace {
        SurfaceMark kind;
        std::size_t calls;
        friend bool operator==(const MarkPlace&, const MarkPlace&) = default;
    };

    // The surface's calls, kept. Clear also forgets the marks.
    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void MoveTo(float x, float y) override;
    // Inline: the sweep makes thousands of these.
    void Point(float x, float y, Rgb colour) override {
        calls.push_back(Call{x, y, x, y, colour, Kind::Point, -1});
        currentX = x;
        currentY = y;
    }
    void PrintText(const std::string& text) override;
    void Mark(SurfaceMark mark) override;

    // The background that Clear leaves and the foreground of texts, the kept ones included.
    void SetColours(QColor background, QColor foreground);
    QColor Background() const { return background; }
    Rgb Foreground() const { return foreground; }

    std::size_t CallCount() const { return calls.size(); }
    std::span<const Call> Calls() const { return calls; }
    const QString& TextOf(const Call& call) const {
        return texts[static_cast<std::size_t>(call.text)];
    }
    QPointF CurrentPosition() const { return {currentX, currentY}; }
    // Every mark since the last Clear, in the order they were set.
    const std::vector<MarkPlace>& Marks() const { return marks; }
    // The number of calls made before the latest mark of that kind; none without one.
    std::optional<std::size_t> LatestMark(SurfaceMark kind) const;

    // Changes each time the record is cleared or its colours change: an image rendered before
    // needs rendering anew. Calls added leave it as it is.
    std::uint64_t Version() const { return version; }

    // A drawing area at the geometry, all background.
    QImage BlankImage(const DrawingGeometry& geometry) const;
    // Renders the calls [first, last) into `image`, an image of the drawing area at the geometry
    // (as BlankImage makes it), over what it holds; texts in `font`, the font at the geometry's
    // zoom.
    void Render(QImage& image, const DrawingGeometry& geometry, const QFont& font,
                std::size_t first, std::size_t last) const;
    // The first `count` calls (all of them at most) in a new image.
    QImage Rendered(const DrawingGeometry& geometry, const QFont& font,
                    std::size_t count = SIZE_MAX) const;

    // Points drawn to be seen from afar rather than on the drawing's pixels: each a square `size`
    // device-independent pixels wide centred on its exact place (twips x zoom / 15), in the colour
    // that `colours` maps its own to. The points of a colour marked dashed are joined instead, in
    // their order, into a dashed line `size` wide, `dash` pixels on and `gap` off, broken where two
    // of them stand more than `join` pixels apart. The other calls are drawn as at rest.
    struct PointStyle {
        struct Colour {
            Rgb from;
            Rgb to;
            bool dashed = false;
        };
        double size = 1;
        std::vector<Colour> colours;
        double dash = 0;
        double gap = 0;
        double join = 0;
    };
    // Renders the calls [first, last) as Render does, their points in `points`' style.
    void Render(QImage& image, const DrawingGeometry& geometry, const QFont& font,
                std::size_t first, std::size_t last, const PointStyle& points) const;

    // The pixels that the calls [first, last) draw in, in device-independent pixels of a drawing
    // area at the geometry, each with a pixel to spare all round, within the area: the pixels of
    // the points, or the whole area when anything else is among them or the points have more
    // than four colours.
    QRegion PixelsOf(std::size_t first, std::size_t last, const DrawingGeometry& geometry) const;

private:
    std::vector<Call> calls;
    std::vector<QString> texts;
    std::vector<MarkPlace> marks;
    float currentX = 0;
    float currentY = 0;
    QColor background = Qt::white;
    Rgb foreground = kBlack;
    std::uint64_t version = 0;
};

// An image of the first calls of a record, brought up to date a few calls at a time.
class DrawingImage {
public:
    // Brings the image to the first `count` calls of `record` (all of them at most) at the
    // geometry, texts in `font`, points in `style` when it is given: made anew, every call
    // rendered again, when StartsAnew; otherwise only the calls after those it holds are rendered.
    void Update(const DrawingRecord& record, std::size_t count, const DrawingGeometry& geometry,
                const QFont& font, const DrawingRecord::PointStyle* style = nullptr);
    // Whether that update starts anew: the geometry, the font or the record's version differ from
    // the last update's, or fewer calls are asked for than it holds.
    bool StartsAnew(const DrawingRecord& record, std::size_t count, const DrawingGeometry& geometry,
                    const QFont& font) const;
    // Null before the first update.
    const QImage& Image() const { return image; }
    // How many calls the image holds.
    std::size_t Rendered() const { return rendered; }

private:
    QImage image;
    std::size_t rendered = 0;
    DrawingGeometry geometry{1, 1, {}};
    QFont font;
    std::uint64_t version = 0;
};

} // namespace quiravel::toolkit
