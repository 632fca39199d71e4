/*
 * Turns recorded drawing calls into readable text for failure messages, and compares two lists of
 * points by the pixels they leave coloured. The comparison walks both lists in order, so it
 * accepts a drawing that skips points which would change nothing.
 */
#include "support/recording_surface.h"

#include <cmath>
#include <map>
#include <utility>

namespace quiravel::test {

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ")";
}

namespace {

// std::visit needs an overload for each alternative of SurfaceCall, so a new kind of call must be
// added here too.
struct CallPrinter {
    std::ostream& out;
    void operator()(const ClearCall&) const { out << "Clear()"; }
    void operator()(const LineCall& c) const {
        out << "Line(" << c.x1 << ", " << c.y1 << " -> " << c.x2 << ", " << c.y2 << ", " << c.colour
            << ")";
    }
    void operator()(const MoveCall& c) const { out << "MoveTo(" << c.x << ", " << c.y << ")"; }
    void operator()(const PointCall& c) const {
        out << "Point(" << c.x << ", " << c.y << ", " << c.colour << ")";
    }
    void operator()(const TextCall& c) const { out << "PrintText(\"" << c.text << "\")"; }
};

} // namespace

std::ostream& operator<<(std::ostream& out, const SurfaceCall& call) {
    std::visit(CallPrinter{out}, call);
    return out;
}

// Copies the points in drawing order, repeats included.
std::vector<PointCall> RecordingSurface::Points() const {
    std::vector<PointCall> points;
    for (const SurfaceCall& call : calls) {
        if (const auto* p = std::get_if<PointCall>(&call)) {
            points.push_back(*p);
        }
    }
    return points;
}

testing::AssertionResult SamePixelsAtEveryPoint(const std::vector<PointCall>& drawn,
                                                const std::vector<PointCall>& all) {
    using Pixel = std::pair<double, double>;
    const auto pixel = [](const PointCall& p) {
        // floor, unlike a cast to int, puts a coordinate just below zero in pixel -1 instead of
        // pixel 0.
        return Pixel{std::floor(static_cast<double>(p.x) / kTwipsPerSurfacePixel),
                     std::floor(static_cast<double>(p.y) / kTwipsPerSurfacePixel)};
    };
    // Each point changes its own pixel only, so comparing that one after each point compares
    // every pixel.
    std::map<Pixel, Rgb> byDrawn;
    std::size_t next = 0; // in `drawn`
    for (std::size_t n = 0; n < all.size(); ++n) {
        const PointCall& p = all[n];
        // A point of `all` without a match here counts as skipped. With red, red, blue on one
        // pixel and only red, blue drawn, the second red is skipped and passes, as the pixel is
        // still red; without the drawn blue, the third point fails.
        if (next < drawn.size() && pixel(drawn[next]) == pixel(p) &&
            drawn[next].colour == p.colour) {
            byDrawn[pixel(p)] = p.colour;
            ++next;
        }
        // find, not operator[], which would insert a colour for a pixel never drawn.
        const auto shown = byDrawn.find(pixel(p));
        if (shown == byDrawn.end() || !(shown->second == p.colour)) {
            return testing::AssertionFailure()
                   << "after point " << n << " of " << all.size() << ", " << SurfaceCall(p)
                   << ", its pixel is not in its colour (" << next << " points drawn)";
        }
    }
    // One drawn point that never matches holds back those after it, so `next` is the first that is
    // extra or out of order.
    if (next != drawn.size()) {
        return testing::AssertionFailure()
               << "point " << next << " drawn, " << SurfaceCall(drawn[next])
               << ", is not among the points in order";
    }
    return testing::AssertionSuccess();
}

} // namespace quiravel::test
