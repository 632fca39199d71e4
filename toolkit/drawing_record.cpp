#include "toolkit/drawing_record.h"

#include "toolkit/colour.h"
#include "toolkit/fonts.h"
#include "toolkit/image_fill.h"
#include "toolkit/twips.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace quiravel::toolkit {

static_assert(kTwipsPerPixel == kTwipsPerSurfacePixel, "a point of the surface fills one pixel");

namespace {

Rgb ToRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// Centre of the pixel at 100 % that a twips coordinate falls in.
double PixelCentre(float twips) {
    return TwipsToPixelIndex(twips) + 0.5;
}

// The painter is on the image, in its device-independent pixels.
void RenderSlantedLine(QPainter& painter, const DrawingRecord::Call& call, double zoom) {
    painter.setWorldTransform(QTransform::fromScale(zoom, zoom));
    painter.setPen(QPen(ColourOf(call.colour), 1.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(PixelCentre(call.x1), PixelCentre(call.y1)),
                     QPointF(PixelCentre(call.x2), PixelCentre(call.y2)));
}

// The painter has the texts' font, and ascent is that font's.
void RenderText(QPainter& painter, const DrawingGeometry& geometry, const QString& text,
                const DrawingRecord::Call& call, int ascent) {
    painter.setWorldTransform(QTransform());
    painter.setPen(ColourOf(call.colour));
    // Drawn from its baseline, one ascent below the top-left corner: no layout is needed.
    const double ratio = geometry.Ratio();
    const QPointF baseline(geometry.Span(TwipsToPixelIndex(call.x1)).begin / ratio,
                           geometry.Span(TwipsToPixelIndex(call.y1)).begin / ratio + ascent);
    painter.drawText(baseline, text);
}

// The rectangle of device-independent pixels that a pixel of the drawing covers at a zoom, with a
// pixel to spare all round.
QRect PixelRect(float x, float y, double zoom) {
    const auto span = [zoom](float twips) {
        const int pixel = TwipsToPixelIndex(twips);
        const int begin = static_cast<int>(std::floor(pixel * zoom)) - 1;
        const int end = static_cast<int>(std::ceil((pixel + 1) * zoom)) + 1;
        return DeviceSpan{begin, end};
    };
    const DeviceSpan xs = span(x);
    const DeviceSpan ys = span(y);
    return {xs.begin, ys.begin, xs.end - xs.begin, ys.end - ys.begin};
}

} // namespace

void DrawingRecord::Clear() {
    // Keeps the vector's room: after the first plot, a plot allocates nothing for its calls.
    calls.clear();
    texts.clear();
    marks.clear();
    currentX = 0;
    currentY = 0;
    ++version;
}

void DrawingRecord::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    calls.push_back(Call{x1, y1, x2, y2, colour, Kind::Line, -1});
    currentX = x2;
    currentY = y2;
}

void DrawingRecord::MoveTo(float x, float y) {
    currentX = x;
    currentY = y;
}

void DrawingRecord::PrintText(const std::string& text) {
    texts.push_back(QString::fromStdString(text));
    calls.push_back(Call{currentX, currentY, currentX, currentY, foreground, Kind::Text,
                         static_cast<int>(texts.size()) - 1});
}

void DrawingRecord::Mark(SurfaceMark mark) {
    marks.push_back({mark, calls.size()});
}

void DrawingRecord::SetColours(QColor newBackground, QColor newForeground) {
    const Rgb rgb = ToRgb(newForeground);
    if (newBackground == background && rgb == foreground) {
        return;
    }
    background = newBackground;
    foreground = rgb;
    for (Call& call : calls) {
        if (call.kind == Kind::Text) {
            call.colour = rgb;
        }
    }
    ++version;
}

std::optional<std::size_t> DrawingRecord::LatestMark(SurfaceMark kind) const {
    const auto found = std::find_if(marks.rbegin(), marks.rend(),
                                    [kind](const MarkPlace& m) { return m.kind == kind; });
    if (found == marks.rend()) {
        return std::nullopt;
    }
    return found->calls;
}

QImage DrawingRecord::BlankImage(const DrawingGeometry& geometry) const {
    QImage image(geometry.DeviceSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(geometry.Ratio());
    FillImage(image, background);
    return image;
}

QImage DrawingRecord::Rendered(const DrawingGeometry& geometry, const QFont& font,
                               std::size_t count) const {
    QImage image = BlankImage(geometry);
    Render(image, geometry, font, 0, std::min(count, calls.size()));
    return image;
}

void DrawingRecord::Render(QImage& image, const DrawingGeometry& geometry, const QFont& font,
                           std::size_t first, std::size_t last) const {
    if (first >= last) {
        return;
    }
    // Points and lines along a row or a column are written straight into the pixels; slanted
    // lines and text go through one painter. The loop keeps everything it reads in locals: its
    // stores into the pixels could alias members.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width();
    const int height = image.height();
    const double zoom = geometry.Zoom();
    const double scale = geometry.Scale();
    const auto widthTwips = static_cast<float>(width * kTwipsPerPixel);
    const auto heightTwips = static_cast<float>(height * kTwipsPerPixel);
    const auto fill = [bits, stride, width, height](DeviceSpan xs, DeviceSpan ys, QRgb rgb) {
        const int left = std::max(xs.begin, 0);
        const int right = std::min(xs.end, width);
        const int top = std::max(ys.begin, 0);
        const int bottom = std::min(ys.end, height);
        for (int y = top; y < bottom; ++y) { // nothing when clipped
            QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(line + std::min(left, right), line + right, rgb);
        }
    };
    std::optional<QPainter> painter; // with the texts' font, unshaped
    int ascent = 0;                  // of that font
    const auto paint = [&image, &font, &painter, &ascent]() -> QPainter& {
        if (!painter) {
            painter.emplace(&image);
            painter->setFont(UnshapedFont(font));
            ascent = painter->fontMetrics().ascent();
        }
        return *painter;
    };
    const Call* const end = calls.data() + last;
    for (const Call* call = calls.data() + first; call != end; ++call) {
        const QRgb rgb = qRgb(call->colour.red, call->colour.green, call->colour.blue);
        if (call->kind == Kind::Point) {
            if (scale == 1.0) {
                // One device pixel. Inside the image exactly when 0 <= twips < 15 * size, and
                // there the pixel is the truncated quotient; the test also drops NaN.
                if (call->x1 >= 0 && call->x1 < widthTwips && call->y1 >= 0 &&
                    call->y1 < heightTwips) {
                    constexpr auto kPerPixel = static_cast<unsigned>(kTwipsPerPixel);
                    const auto x = static_cast<unsigned>(call->x1) / kPerPixel;
                    const auto y = static_cast<unsigned>(call->y1) / kPerPixel;
                    reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
                }
                continue;
            }
            fill(geometry.Span(TwipsToPixelIndex(call->x1)),
                 geometry.Span(TwipsToPixelIndex(call->y1)), rgb);
        } else if (call->kind == Kind::Line) {
            const int x1 = TwipsToPixelIndex(call->x1);
            const int y1 = TwipsToPixelIndex(call->y1);
            const int x2 = TwipsToPixelIndex(call->x2);
            const int y2 = TwipsToPixelIndex(call->y2);
            if (x1 == x2 || y1 == y2) {
                fill(geometry.Span(x1, x2), geometry.Span(y1, y2), rgb);
            } else {
                RenderSlantedLine(paint(), *call, zoom);
            }
        } else {
            QPainter& onImage = paint(); // sets the ascent the first time
            RenderText(onImage, geometry, TextOf(*call), *call, ascent);
        }
    }
}

void DrawingRecord::Render(QImage& image, const DrawingGeometry& geometry, const QFont& font,
                           std::size_t first, std::size_t last, const PointStyle& points) const {
    last = std::min(last, calls.size());
    const double ratio = geometry.Ratio();
    const double side = points.size * ratio; // in device pixels
    const auto sidePixels = static_cast<int>(std::max(1L, std::lround(side)));
    // The dashed colours' lines not drawn yet, in device-independent pixels, each colour's broken
    // into runs, and how far along its dashes each colour has come.
    struct Dashed {
        std::vector<QPolygonF> runs;
        double travelled = 0;
    };
    std::vector<Dashed> dashed(points.colours.size());
    const auto drawDashed = [&] {
        std::optional<QPainter> painter;
        for (std::size_t c = 0; c < dashed.size(); ++c) {
            for (const QPolygonF& run : dashed[c].runs) {
                if (!painter) {
                    painter.emplace(&image);
                    painter->setRenderHint(QPainter::Antialiasing);
                }
                QPen pen(ColourOf(points.colours[c].to), points.size, Qt::SolidLine, Qt::FlatCap,
                         Qt::RoundJoin);
                // In widths of the pen, from where the colour's dashes had come to.
                pen.setDashPattern({points.dash / points.size, points.gap / points.size});
                pen.setDashOffset(dashed[c].travelled / points.size);
                painter->setPen(pen);
                painter->drawPolyline(run);
                for (qsizetype i = 1; i < run.size(); ++i) {
                    dashed[c].travelled += QLineF(run[i - 1], run[i]).length();
                }
            }
            dashed[c].runs.clear();
        }
    };
    std::size_t others = first; // the first call of a run of calls drawn as at rest
    for (std::size_t i = first; i < last; ++i) {
        const Call& call = calls[i];
        if (call.kind != Kind::Point) {
            continue;
        }
        // The centre in device-independent pixels; NaN and far-off places are dropped.
        const QPointF centre(call.x1 / kTwipsPerPixel * geometry.Zoom(),
                             call.y1 / kTwipsPerPixel * geometry.Zoom());
        if (!(std::abs(centre.x()) < 1e7 && std::abs(centre.y()) < 1e7)) {
            continue;
        }
        const auto style =
            std::find_if(points.colours.begin(), points.colours.end(),
                         [&call](const PointStyle::Colour& c) { return c.from == call.colour; });
        if (style != points.colours.end() && style->dashed) {
            if (others < i) { // what came between is drawn over the lines before it
                drawDashed();
                Render(image, geometry, font, others, i);
            }
            others = i + 1;
            std::vector<QPolygonF>& runs =
                dashed[static_cast<std::size_t>(style - points.colours.begin())].runs;
            if (runs.empty() || QLineF(runs.back().back(), centre).length() > points.join) {
                runs.emplace_back();
            }
            runs.back() << centre;
            continue;
        }
        drawDashed();
        Render(image, geometry, font, others, i);
        others = i + 1;
        const Rgb colour = style != points.colours.end() ? style->to : call.colour;
        const QRgb rgb = qRgb(colour.red, colour.green, colour.blue);
        const auto left = static_cast<int>(std::lround(centre.x() * ratio - side / 2));
        const auto top = static_cast<int>(std::lround(centre.y() * ratio - side / 2));
        const int right = std::clamp(left + sidePixels, 0, image.width());
        for (int row = std::max(top, 0); row < std::min(top + sidePixels, image.height()); ++row) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            std::fill(line + std::clamp(left, 0, right), line + right, rgb);
        }
    }
    drawDashed();
    Render(image, geometry, font, others, last);
}

// Each colour's points lie along one trajectory, close together when they were made one after the
// other: one rectangle for each colour covers them without much to spare.
QRegion DrawingRecord::PixelsOf(std::size_t first, std::size_t last,
                                const DrawingGeometry& geometry) const {
    const QRect area(QPoint(0, 0), geometry.Size());
    struct Dirty {
        Rgb colour;
        QRect rect;
    };
    std::array<Dirty, 4> dirty;
    std::size_t colours = 0;
    for (std::size_t i = first; i < last && i < calls.size(); ++i) {
        const Call& call = calls[i];
        if (call.kind != Kind::Point) {
            return area;
        }
        const QRect pixel = PixelRect(call.x1, call.y1, geometry.Zoom());
        Dirty* same = std::find_if(dirty.begin(), dirty.begin() + colours,
                                   [&call](const Dirty& d) { return d.colour == call.colour; });
        if (same != dirty.begin() + colours) {
            same->rect |= pixel;
        } else if (colours < dirty.size()) {
            dirty[colours++] = {call.colour, pixel};
        } else {
            return area;
        }
    }
    QRegion pixels;
    for (std::size_t i = 0; i < colours; ++i) {
        pixels += dirty[i].rect & area;
    }
    return pixels;
}

bool DrawingImage::StartsAnew(const DrawingRecord& record, std::size_t count,
                              const DrawingGeometry& at, const QFont& textFont) const {
    return image.isNull() || at != geometry || record.Version() != version ||
           std::min(count, record.CallCount()) < rendered || textFont != font;
}

void DrawingImage::Update(const DrawingRecord& record, std::size_t count, const DrawingGeometry& at,
                          const QFont& textFont, const DrawingRecord::PointStyle* style) {
    if (StartsAnew(record, count, at, textFont)) {
        if (image.isNull() || at != geometry) {
            image = record.BlankImage(at);
            geometry = at;
        } else {
            FillImage(image, record.Background()); // the same size: no new image
        }
        font = textFont;
        version = record.Version();
        rendered = 0;
    }
    count = std::min(count, record.CallCount());
    if (style) {
        record.Render(image, geometry, font, rendered, count, *style);
    } else {
        record.Render(image, geometry, font, rendered, count);
    }
    rendered = count;
}

} // namespace quiravel::toolkit
