#include "platform/column/column_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/numbers/angles.h"
#include "platform/numbers/root_finding.h"

namespace sarvo::column {

Direction DirectionOf(const ColumnSection& section, double thetaDegrees) {
    Direction d;
    d.theta = thetaDegrees;
    // The axes' own directions exactly, so that their moments of the other axis are 0.
    const double turn = numbers::Turn(thetaDegrees);
    if (turn == 0 || turn == 90 || turn == 180 || turn == 270) {
        const int quarter = static_cast<int>(turn / 90);
        d.cos = quarter == 0 ? 1 : quarter == 2 ? -1 : 0;
        d.sin = quarter == 1 ? 1 : quarter == 3 ? -1 : 0;
    } else {
        const double radians = thetaDegrees * std::numbers::pi / 180;
        d.cos = std::cos(radians);
        d.sin = std::sin(radians);
    }
    const ColumnInput& in = section.input();
    d.sc = (in.hx * std::fabs(d.cos) + in.hy * std::fabs(d.sin)) / 2;
    d.H = 2 * d.sc;
    // The most stretched bar is a corner's: the bars lie on the outline of the corner
    // bars' rectangle, across which s is least at a corner.
    const double X = in.hx / 2 - in.dl;
    const double Y = in.hy / 2 - in.dl;
    d.st = std::numeric_limits<double>::infinity();
    for (const double x : {-X, X}) {
        for (const double y : {-Y, Y}) {
            d.st = std::min(d.st, x * d.cos + y * d.sin);
        }
    }
    d.d = d.sc - d.st;
    return d;
}

namespace {

nbr6118::StrainLimits LimitsOf(const ColumnSection& section) {
    const ColumnValues& v = section.values();
    return {v.Epc2, v.Epcu, v.Epyd};
}

}  // namespace

std::array<DomainSpan, kDomainCount> DomainSpans(const ColumnSection& section, const Direction& direction) {
    return nbr6118::DomainSpans(direction.H, direction.d, LimitsOf(section));
}

UltimatePlane PlaneOfDomain(Domain domain, double parameter, const ColumnSection& section,
                            const Direction& direction) {
    return nbr6118::PlaneOfDomain(domain, parameter, direction.H, direction.d, LimitsOf(section));
}

StrainField FieldOf(const UltimatePlane& plane, const Direction& direction) {
    const double k = (plane.top - plane.bottom) / direction.H;
    return {plane.top - k * direction.sc, k * direction.cos, k * direction.sin};
}

namespace {

// The planes of one direction, weighed by a search: the section seen across the
// direction is found once for them all. The path's planes shorten towards the direction
// (k ≥ 0).
class DirectionPlanes {
public:
    DirectionPlanes(const ColumnSection& section, const Direction& direction)
        : section_(section), direction_(direction), across_(section.Across(direction.cos, direction.sin)) {}

    ColumnForces Forces(const UltimatePlane& plane) const {
        const double k = (plane.top - plane.bottom) / direction_.H;
        return k >= 0 ? section_.PlaneForces(across_, plane.top - k * direction_.sc, k)
                      : section_.PlaneForces(FieldOf(plane, direction_));
    }

    double AxialForce(const UltimatePlane& plane) const {
        const double k = (plane.top - plane.bottom) / direction_.H;
        return k >= 0 ? section_.PlaneAxialForce(across_, plane.top - k * direction_.sc, k)
                      : section_.PlaneAxialForce(FieldOf(plane, direction_));
    }

    const ColumnSection& section() const { return section_; }
    const Direction& direction() const { return direction_; }

private:
    const ColumnSection& section_;
    const Direction& direction_;
    RectangleAcross across_;
};

}  // namespace

ColumnForces ForcesOf(const UltimatePlane& plane, const ColumnSection& section, const Direction& direction) {
    return DirectionPlanes(section, direction).Forces(plane);
}

double AxialForceOf(const UltimatePlane& plane, const ColumnSection& section, const Direction& direction) {
    return DirectionPlanes(section, direction).AxialForce(plane);
}

PathPoint PointOfPath(Domain domain, double parameter, const ColumnSection& section, const Direction& direction) {
    const UltimatePlane plane = PlaneOfDomain(domain, parameter, section, direction);
    return {domain, parameter, plane, ForcesOf(plane, section, direction)};
}

namespace {

// A plane of the path with its N alone: what the search for a given N weighs. The plane
// it keeps gets its moments afterwards (WithMoments).
PathPoint AxialPointOfPath(Domain domain, double parameter, const DirectionPlanes& planes) {
    const UltimatePlane plane = PlaneOfDomain(domain, parameter, planes.section(), planes.direction());
    return {domain, parameter, plane, {planes.AxialForce(plane), 0, 0}};
}

PathPoint WithMoments(PathPoint point, const DirectionPlanes& planes) {
    point.forces = planes.Forces(point.plane);
    return point;
}

// A plane of the path with its N and moments, found at once.
PathPoint PointOfPath(Domain domain, double parameter, const DirectionPlanes& planes) {
    const UltimatePlane plane = PlaneOfDomain(domain, parameter, planes.section(), planes.direction());
    return {domain, parameter, plane, planes.Forces(plane)};
}

// The plane between `low` and `high` of one domain whose N meets `N`, where
// N(low) < N ≤ N(high): Brent's root search on the domain's parameter, to its last bits,
// so that the plane kept, the first whose N reaches `N`, is as near as a double allows.
// Near pure tension the contour grows fast with N, and a plane kept a little above `N`
// would overstate it.
PathPoint Solve(const DirectionPlanes& planes, double N, const PathPoint& low, const PathPoint& high,
                bool withMoments) {
    const Domain domain = high.domain;
    PathPoint above = high;
    auto excess = [&](double parameter) {
        const PathPoint here = AxialPointOfPath(domain, parameter, planes);
        if (here.forces.N >= N && here.parameter < above.parameter) {
            above = here;
        }
        return here.forces.N - N;
    };
    const double tolerance = 1e-15 * (std::fabs(low.parameter) + std::fabs(high.parameter));
    numbers::BracketRoot(excess, low.parameter, high.parameter, low.forces.N - N, high.forces.N - N, tolerance);
    // The slope of N along the path, for a nearby direction's first step.
    above.slope = (high.forces.N - low.forces.N) / (high.parameter - low.parameter);
    return withMoments ? WithMoments(above, planes) : above;
}

}  // namespace

std::optional<PathPoint> PlaneAtN(const ColumnSection& section, const Direction& direction, double N,
                                  const PathPoint* hint, bool withMoments) {
    const DirectionPlanes planes(section, direction);
    const auto spans = DomainSpans(section, direction);
    if (hint != nullptr) {
        // A nearby direction's plane, moved along its domain by Newton's steps with the
        // slope it was found with, most often brackets the answer in a step or two;
        // failing that, one end of its domain does.
        const DomainSpan span = spans[static_cast<int>(hint->domain)];
        if (hint->parameter > span.from && hint->parameter < span.to) {
            PathPoint near = AxialPointOfPath(hint->domain, hint->parameter, planes);
            double slope = hint->slope;
            for (int step = 0; step < 2 && slope > 0; ++step) {
                // Newton's steps on a curved N stay on one side of the answer: the second,
                // with the slope just measured, goes a tenth beyond it.
                const double reach = step == 0 ? 1 : 1.1;
                const double to =
                    std::clamp(near.parameter - reach * (near.forces.N - N) / slope, span.from, span.to);
                if (!(to != near.parameter)) {
                    break;
                }
                const PathPoint next = AxialPointOfPath(hint->domain, to, planes);
                if ((next.forces.N >= N) != (near.forces.N >= N)) {
                    return next.forces.N >= N ? Solve(planes, N, near, next, withMoments)
                                              : Solve(planes, N, next, near, withMoments);
                }
                slope = (next.forces.N - near.forces.N) / (next.parameter - near.parameter);
                near = next;
            }
            const bool above = near.forces.N >= N;
            const PathPoint end = AxialPointOfPath(hint->domain, above ? span.from : span.to, planes);
            if (above && end.forces.N < N) {
                return Solve(planes, N, end, near, withMoments);
            }
            if (!above && end.forces.N >= N) {
                return Solve(planes, N, near, end, withMoments);
            }
        }
    }
    // Nt and Nc as sums over the bars may differ from −As·fyd and the squash load in
    // their last bits: an N that close to an end is that end.
    const double endTolerance = 1e-12 * section.ForceScale();
    PathPoint start = AxialPointOfPath(Domain::D1, spans[0].from, planes);
    if (N <= start.forces.N) {
        return N < start.forces.N - endTolerance ? std::nullopt
                                                 : std::optional(withMoments ? WithMoments(start, planes) : start);
    }
    for (int index = 0; index < kDomainCount; ++index) {
        const Domain domain = static_cast<Domain>(index);
        const DomainSpan span = spans[index];
        if (!(span.to > span.from)) {
            continue;  // domain 3 when x34 = x23
        }
        const PathPoint end = AxialPointOfPath(domain, span.to, planes);
        if (end.forces.N < N) {
            start = end;
            continue;
        }
        start.domain = domain;  // the same plane, as this domain's start
        start.parameter = span.from;
        return Solve(planes, N, start, end, withMoments);
    }
    // Beyond pure compression.
    if (!(N <= start.forces.N + endTolerance)) {
        return std::nullopt;
    }
    return withMoments ? WithMoments(start, planes) : start;
}

std::optional<PathPoint> PlaneAtNNear(const ColumnSection& section, const Direction& direction, double N,
                                      Domain domain, double parameter) {
    const DirectionPlanes planes(section, direction);
    const DomainSpan span = DomainSpans(section, direction)[static_cast<int>(domain)];
    if (span.to > span.from) {
        PathPoint here = AxialPointOfPath(domain, std::clamp(parameter, span.from, span.to), planes);
        const bool reaches = here.forces.N >= N;
        double step = (reaches ? -1e-12 : 1e-12) * (span.to - span.from);
        for (int widening = 0; widening < 13; ++widening, step *= 10) {
            const double next = std::clamp(here.parameter + step, span.from, span.to);
            if (next == here.parameter) {
                break;  // the domain's end: the plane lies beyond it
            }
            const PathPoint there = AxialPointOfPath(domain, next, planes);
            if ((there.forces.N >= N) != reaches) {
                return reaches ? Solve(planes, N, there, here, true) : Solve(planes, N, here, there, true);
            }
            here = there;
        }
    }
    return PlaneAtN(section, direction, N);
}

std::optional<PathPoint> PlaneNearN(const ColumnSection& section, const Direction& direction, double N,
                                    const PathPoint& hint, bool withMoments) {
    const DirectionPlanes planes(section, direction);
    const DomainSpan span = DomainSpans(section, direction)[static_cast<int>(hint.domain)];
    const double close = 1e-13 * section.ForceScale();
    if (span.to > span.from && hint.slope > 0) {
        PathPoint near = AxialPointOfPath(hint.domain, std::clamp(hint.parameter, span.from, span.to), planes);
        double slope = hint.slope;
        // The plane that is likely the last has its moments found with its N: how much
        // each step cut the error foretells the next, a hundredth before any is seen.
        double fall = 1e-2;
        bool momentsFound = false;
        for (int step = 0; step < 5; ++step) {
            const double error = std::fabs(near.forces.N - N);
            if (error <= close) {
                near.slope = slope;
                return momentsFound || !withMoments ? near : WithMoments(near, planes);
            }
            if (step == 4) {
                break;
            }
            const double to = std::clamp(near.parameter - (near.forces.N - N) / slope, span.from, span.to);
            if (!(to != near.parameter)) {
                break;
            }
            momentsFound = withMoments && error * fall <= close;
            const PathPoint next =
                momentsFound ? PointOfPath(hint.domain, to, planes) : AxialPointOfPath(hint.domain, to, planes);
            const double secant = (next.forces.N - near.forces.N) / (next.parameter - near.parameter);
            if (!(secant > 0)) {
                break;
            }
            fall = std::fabs(next.forces.N - N) / error;
            slope = secant;
            near = next;
        }
    }
    return PlaneAtN(section, direction, N, &hint, withMoments);
}

}  // namespace sarvo::column
