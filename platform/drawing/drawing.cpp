/*
 * Geometry for the primitive list: the triangle an ArrowHead fills, and a check that a whole
 * drawing holds only finite numbers.
 */
#include "platform/drawing/drawing.h"

#include <algorithm>
#include <cmath>

namespace sarvo::drawing {

std::array<Point, 3> ArrowHeadCorners(const Primitive& head) {
    const double length = std::hypot(head.to.x - head.from.x, head.to.y - head.from.y);
    const Point along{(head.to.x - head.from.x) / length, (head.to.y - head.from.y) / length};
    const Point across{-along.y, along.x};
    // Each base corner lies `size` back from the tip along the shaft and kArrowHeadHalfWidth to
    // one side: from (0,0) to (10,0) with size 6 gives (4,3) and (4,-3).
    auto corner = [&](double side) {
        return Point{head.to.x - along.x * head.size + across.x * side, head.to.y - along.y * head.size + across.y * side};
    };
    return {head.to, corner(kArrowHeadHalfWidth), corner(-kArrowHeadHalfWidth)};
}

bool AllFinite(const Drawing& drawing) {
    auto finite = [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    return std::all_of(drawing.primitives.begin(), drawing.primitives.end(), [&](const Primitive& p) {
        return finite(p.from) && finite(p.to) && std::isfinite(p.size) &&
               std::all_of(p.points.begin(), p.points.end(), finite);
    });
}

}  // namespace sarvo::drawing
