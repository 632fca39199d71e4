#include "support/recording_surface.h"

namespace quiravel::test {

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ")";
}

namespace {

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

std::vector<PointCall> RecordingSurface::Points() const {
    std::vector<PointCall> points;
    for (const SurfaceCall& call : calls) {
        if (const auto* p = std::get_if<PointCall>(&call)) {
            points.push_back(*p);
        }
    }
    return points;
}

} // namespace quiravel::test
