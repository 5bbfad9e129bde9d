#include "platform/column/contour_factors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/numbers/root_finding.h"

namespace sarvo::column {

namespace {

using numbers::BracketedRoot;
using numbers::BrentMinimum;
using numbers::BrentMinimumFrom;
using numbers::Minimum;

// The nearest crossing of the ray through (MxSd, MySd) with the contour: every step
// between the contour's points (its samples and corners, all round) whose ends lie on
// either side of the ray is solved on θ, and the two steps beside the ray whose ends lie
// on one side are searched for a dip across it.
class RayOnContour {
public:
    RayOnContour(const PlanesAtN& contour, double Mx, double My)
        : contour_(contour), length_(std::hypot(Mx, My)), rx_(Mx / length_), ry_(My / length_) {}

    void Search(const std::vector<RoundMoments>& round) {
        const int count = static_cast<int>(round.size());
        std::vector<int> beside;
        for (int i = 0; i < count; ++i) {
            const RoundMoments& p = round[i];
            const RoundMoments& q = round[(i + 1) % count];
            const double a = Across(p);
            const double b = Across(q);
            const double theta0 = p.theta;
            const double theta1 = i + 1 < count ? q.theta : q.theta + 360;
            if (a == 0) {
                Consider(At(p.theta));  // a sample may be within 1e-13 of NSd: its exact plane
            }
            if (Along(p) <= 0 && Along(q) <= 0) {
                continue;  // behind the origin
            }
            if ((a < 0) != (b < 0) && a != 0 && b != 0) {
                Solve(theta0, theta1, a, b);
            } else {
                beside.push_back(i);
            }
        }
        // The two steps on each side that come nearest the ray, by the angle they leave
        // (the first in order of θ where two leave the same).
        std::vector<std::pair<double, int>> gaps;
        gaps.reserve(beside.size());
        for (const int i : beside) {
            gaps.emplace_back(Gap(round[i]), i);
        }
        const std::size_t searched = std::min<std::size_t>(2, gaps.size());
        std::partial_sort(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(searched), gaps.end());
        for (std::size_t k = 0; k < searched; ++k) {
            const int i = gaps[k].second;
            SearchDip(round[i], round[(i + 1) % count], i + 1 < count ? 0 : 360);
        }
    }

    double Factor() const { return std::isinf(nearest_) ? 0 : nearest_ / length_; }
    const std::optional<ContourPoint>& plane() const { return nearestPlane_; }

private:
    static RoundMoments MomentsOf(const ContourPoint& p) {
        return {p.direction.theta, p.point.forces.Mx, p.point.forces.My};
    }
    double Across(const RoundMoments& p) const { return p.Mx * ry_ - p.My * rx_; }
    double Along(const RoundMoments& p) const { return p.Mx * rx_ + p.My * ry_; }
    // The sine of the angle a point leaves the ray, squared: the order is all it is for.
    double Gap(const RoundMoments& p) const {
        const double across = Across(p);
        return across * across / std::max(p.Mx * p.Mx + p.My * p.My, 1e-300);
    }

    void Consider(const ContourPoint& p) {
        const double along = Along(MomentsOf(p));
        if (along > 0 && along < nearest_) {
            nearest_ = along;
            nearestPlane_ = p;
        }
    }

    // The steps of the searches on θ take planes whose N is within 1e-13 of the forces'
    // scale of NSd; the plane a search ends on is found exactly.
    ContourPoint At(double theta) const { return contour_.At(theta); }
    RoundMoments Near(double theta) const { return MomentsOf(contour_.NearAt(theta)); }

    // Its steps' planes are within 1e-13, so θ's last bits are noise: the crossing is
    // placed to some 2e-12°, which moves FS by a few parts in 1e14.
    void Solve(double theta0, double theta1, double a, double b) {
        constexpr double kCrossingTolerance = 1e-3 * kThetaTolerance;
        Consider(At(BracketedRoot([&](double t) { return Across(Near(t)); }, theta0, theta1, a, b, kCrossingTolerance)));
    }

    // `turn` is 360 for the step that closes the circle.
    void SearchDip(const RoundMoments& p, const RoundMoments& q, double turn) {
        const double side = Across(p) + Across(q) < 0 ? -1 : 1;
        const double theta0 = p.theta;
        const double theta1 = q.theta + turn;
        auto toward = [&](double t) { return side * Across(Near(t)); };
        // Between two of the contour's points it is smooth: a dip between them falls
        // away from both. The end nearer the ray is probed first: on a convex contour
        // the step rises from it, and the other end need not be probed.
        const double probe = 1e-6 * (theta1 - theta0);
        auto fallsFromStart = [&] { return toward(theta0 + probe) < side * Across(p); };
        auto fallsFromEnd = [&] { return toward(theta1 - probe) < side * Across(q); };
        const bool startNearer = side * Across(p) <= side * Across(q);
        if (startNearer ? !(fallsFromStart() && fallsFromEnd()) : !(fallsFromEnd() && fallsFromStart())) {
            return;
        }
        const auto [lowest, depth] = BrentMinimum(toward, theta0, theta1, kThetaTolerance, 0);
        if (depth > 0) {
            return;
        }
        const ContourPoint bottom = At(lowest);
        if (depth == 0) {
            Consider(bottom);
            return;
        }
        Solve(theta0, lowest, Across(p), Across(MomentsOf(bottom)));
        Solve(lowest, theta1, Across(MomentsOf(bottom)), Across(q));
    }

    const PlanesAtN& contour_;
    double length_;
    double rx_;
    double ry_;
    double nearest_ = std::numeric_limits<double>::infinity();
    std::optional<ContourPoint> nearestPlane_;
};

// The envelope's norm of a contour point: 1 on the ellipse, t on t times it.
double EnvelopeNorm(const ContourPoint& p, double Mxmin, double Mymin) {
    const double x = p.point.forces.Mx / Mxmin;
    const double y = p.point.forces.My / Mymin;
    return std::sqrt(x * x + y * y);
}

// The least envelope norm on the chord between two contour points: the contour is
// convex, so between them it lies beyond their chord, and its norm is no less.
double ChordNorm(const ColumnForces& p, const ColumnForces& q, double Mxmin, double Mymin) {
    // In the units of the ellipse, where its norm is the distance from the origin.
    const double px = p.Mx / Mxmin;
    const double py = p.My / Mymin;
    const double dx = q.Mx / Mxmin - px;
    const double dy = q.My / Mymin - py;
    const double chord = dx * dx + dy * dy;
    const double t = chord > 0 ? std::clamp(-(px * dx + py * dy) / chord, 0.0, 1.0) : 0.0;
    const double x = px + t * dx;
    const double y = py + t * dy;
    return std::sqrt(x * x + y * y);
}

// Half the spread of the three planes that place a smooth least norm, in degrees (some
// 1.7e-5 rad).
constexpr double kTouchSpread = 1e-3;

// The contour's point where the norm is least, near `theta` inside the smooth step from
// theta0 to theta1. The norm is flat there: the search's planes, within 1e-13 of NSd,
// place its least value to the last digits but its place only to some 1e-5°, which
// moves the point's moments in their seventh digit with the search's path. The vertex of
// the parabola through three exact planes kTouchSpread on either side of it places it to
// some 1e-10 rad whatever the path (their norms' last bits over the spread), and within
// some 1e-9 rad of the true place (the norm's cubic term over the spread squared).
ContourPoint TouchNear(const PlanesAtN& planes, double theta, double theta0, double theta1, double Mxmin,
                       double Mymin) {
    if (!(theta1 - theta0 > 4 * kTouchSpread)) {
        return planes.InQuarter(theta);
    }
    const double middle = std::clamp(theta, theta0 + kTouchSpread, theta1 - kTouchSpread);
    const ContourPoint centre = planes.InQuarter(middle);
    const double before = EnvelopeNorm(planes.InQuarter(middle - kTouchSpread), Mxmin, Mymin);
    const double after = EnvelopeNorm(planes.InQuarter(middle + kTouchSpread), Mxmin, Mymin);
    const double at = EnvelopeNorm(centre, Mxmin, Mymin);
    const double bend = before - 2 * at + after;
    if (!(bend > 0)) {
        return centre;  // no curvature above the norms' rounding
    }
    const double shift = std::clamp(kTouchSpread * (before - after) / (2 * bend), -kTouchSpread, kTouchSpread);
    return planes.InQuarter(middle + shift);
}

// How far a point's norm on a plane within 1e-13 of NSd may be from its exact plane's,
// many orders of magnitude over.
constexpr double kNearNormMargin = 1e-6;

// How far above the least norm known a step's chord may come and still be searched: room
// for a contour that is convex but for its rounding (some 1e-13 of its moments), seven
// orders of magnitude over.
constexpr double kChordMargin = 1e-6;

}  // namespace

RayCrossing NearestCrossing(const PlanesAtN& planes, const QuarterPoints& nodes, double Mx, double My) {
    RayOnContour ray(planes, Mx, My);
    ray.Search(MirroredMoments(nodes.points));
    return {ray.Factor(), ray.plane()};
}

// The largest t for which t times the ellipse lies inside the contour: the least
// envelope norm over the contour (a point behind the nearest crossing of its own ray is
// farther out, so the least is on the nearest crossing). The ellipse is symmetric like
// the contour, so the quarter holds it. Between two of the quarter's points the norm is
// smooth, so a least value between them falls away from a point that is no higher than
// its neighbours on that smooth piece: each step beside such a point whose norm falls
// away from it is searched.
EnvelopeTouch EnvelopeFactor(const PlanesAtN& planes, const QuarterPoints& nodes, double Mxmin, double Mymin) {
    // The search's steps take planes within 1e-13 of NSd; its least value is found exactly.
    auto f = [&](double theta) { return EnvelopeNorm(planes.NearInQuarter(theta), Mxmin, Mymin); };
    const int count = static_cast<int>(nodes.points.size());
    std::vector<double> norms(nodes.points.size());
    for (int i = 0; i < count; ++i) {
        norms[i] = EnvelopeNorm(nodes.points[i], Mxmin, Mymin);
    }
    const auto lowest = std::min_element(norms.begin(), norms.end());
    // The least found inside the steps, and the least point's: the points may be within
    // 1e-13 of NSd, so the least point's exact plane, where it may be the least of all.
    std::optional<EnvelopeTouch> inStep;
    // Point i, seen from its step towards j: no higher than j, nor than its other
    // neighbour where the norm is smooth through it.
    auto lowestOfItsPiece = [&](int i, int j) {
        const int k = 2 * i - j;
        return norms[i] <= norms[j] && (nodes.corner[i] || norms[i] <= norms[k]);
    };
    for (int i = 0; i + 1 < count; ++i) {
        if (ChordNorm(nodes.points[i].point.forces, nodes.points[i + 1].point.forces, Mxmin, Mymin) >
            *lowest * (1 + kChordMargin)) {
            continue;  // no lower point between them
        }
        const double theta0 = nodes.points[i].direction.theta;
        const double theta1 = nodes.points[i + 1].direction.theta;
        const double probe = 1e-6 * (theta1 - theta0);
        // The norm just inside the step, from whichever end it falls.
        double inside = 0;
        const bool fallsFromStart = lowestOfItsPiece(i, i + 1) && (inside = f(theta0 + probe)) < norms[i];
        const bool fallsFromEnd =
            !fallsFromStart && lowestOfItsPiece(i + 1, i) && (inside = f(theta1 - probe)) < norms[i + 1];
        if (fallsFromStart || fallsFromEnd) {
            // Inside the step the norm is smooth, so near its least value it grows as the
            // square of the distance to it: a place known to 1e-5 of the step (some 4e-7
            // rad), which TouchNear then places to some 1e-10 rad, gives the value to the
            // last bits of a double. The search starts where the parabola with the slope
            // just probed and both ends' values is least.
            const double length = theta1 - theta0;
            const double slope = fallsFromStart ? (inside - norms[i]) / probe : (norms[i + 1] - inside) / probe;
            const double rise = norms[i + 1] - norms[i];
            const double curvature = fallsFromStart ? (rise - slope * length) / (length * length)
                                                    : (slope * length - rise) / (length * length);
            const double guess = curvature > 0 ? (fallsFromStart ? theta0 - slope / (2 * curvature)
                                                                 : theta1 - slope / (2 * curvature))
                                               : (theta0 + theta1) / 2;
            const Minimum minimum =
                BrentMinimumFrom(f, theta0, norms[i], theta1, norms[i + 1], guess, 1e-5 * length);
            const ContourPoint plane = TouchNear(planes, minimum.x, theta0, theta1, Mxmin, Mymin);
            const double value = EnvelopeNorm(plane, Mxmin, Mymin);
            if (!inStep || value < inStep->factor) {
                inStep = EnvelopeTouch{value, plane};
            }
        }
    }
    if (inStep && inStep->factor < *lowest * (1 - kNearNormMargin)) {
        return *inStep;  // below the least point by far more than its plane's rounding
    }
    const ContourPoint lowestPoint =
        planes.InQuarter(nodes.points[static_cast<std::size_t>(lowest - norms.begin())].direction.theta);
    const EnvelopeTouch atPoint{EnvelopeNorm(lowestPoint, Mxmin, Mymin), lowestPoint};
    return inStep && inStep->factor < atPoint.factor ? *inStep : atPoint;
}

std::vector<bool> StepsCrossedByRay(const std::vector<ContourPoint>& samples, const std::vector<int>& known, double Mx,
                                    double My) {
    const int steps = static_cast<int>(known.size()) - 1;
    std::vector<bool> crossed(static_cast<std::size_t>(std::max(steps, 0)), false);
    const double length = std::hypot(Mx, My);
    const double rx = Mx / length;
    const double ry = My / length;
    // A step of the quarter is crossed where one of its four mirror images is: the image
    // by (sx, sy) is the ray mirrored by them met by the step itself.
    auto crosses = [&](const ColumnForces& p, const ColumnForces& q) {
        for (const double sx : {1.0, -1.0}) {
            for (const double sy : {1.0, -1.0}) {
                const double ax = sx * rx;
                const double ay = sy * ry;
                if (p.Mx * ax + p.My * ay <= 0 && q.Mx * ax + q.My * ay <= 0) {
                    continue;  // behind the origin
                }
                const double a = p.Mx * ay - p.My * ax;
                const double b = q.Mx * ay - q.My * ax;
                if ((a < 0) != (b < 0) || a == 0 || b == 0) {
                    return true;
                }
            }
        }
        return false;
    };
    for (int j = 0; j < steps; ++j) {
        crossed[static_cast<std::size_t>(j)] =
            crosses(samples[static_cast<std::size_t>(known[j])].point.forces,
                    samples[static_cast<std::size_t>(known[j + 1])].point.forces);
    }
    return crossed;
}

std::vector<bool> StepsNearEnvelope(const std::vector<ContourPoint>& samples, const std::vector<int>& known,
                                    double Mxmin, double Mymin) {
    const int steps = static_cast<int>(known.size()) - 1;
    std::vector<bool> near(static_cast<std::size_t>(std::max(steps, 0)), false);
    double least = std::numeric_limits<double>::infinity();
    for (const int i : known) {
        least = std::min(least, EnvelopeNorm(samples[static_cast<std::size_t>(i)], Mxmin, Mymin));
    }
    for (int j = 0; j < steps; ++j) {
        const double nearest = ChordNorm(samples[static_cast<std::size_t>(known[j])].point.forces,
                                         samples[static_cast<std::size_t>(known[j + 1])].point.forces, Mxmin, Mymin);
        // Not finite, or near the least: searched.
        near[static_cast<std::size_t>(j)] = !(std::isfinite(least) && nearest > least * (1 + kChordMargin));
    }
    return near;
}

}  // namespace sarvo::column
