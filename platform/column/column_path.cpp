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

// N's slope along the parameter near a search's answer, for a nearby direction's first
// step: the secant of the last two planes it weighed, where they lie apart by more than
// the parameter's rounding; else that of its bracket.
class SlopeNearAnswer {
public:
    explicit SlopeNearAnswer(double spanLength) : apart_(1e-9 * spanLength) {}

    void Weighed(const PathPoint& p) {
        previous_ = last_;
        last_ = {p.parameter, p.forces.N};
        ++count_;
    }

    double Slope(const PathPoint& low, const PathPoint& high) const {
        if (count_ >= 2 && std::fabs(last_.parameter - previous_.parameter) > apart_) {
            const double secant = (last_.N - previous_.N) / (last_.parameter - previous_.parameter);
            if (secant > 0 && std::isfinite(secant)) {
                return secant;
            }
        }
        return (high.forces.N - low.forces.N) / (high.parameter - low.parameter);
    }

private:
    // A plane weighed, by what the slope needs of it.
    struct Weight {
        double parameter = 0;
        double N = 0;
    };

    double apart_;
    Weight previous_;
    Weight last_;
    int count_ = 0;
};

// The plane between `low` and `high` of one domain whose N meets `N`, where
// N(low) < N ≤ N(high): Brent's root search on the domain's parameter. With `within` 0,
// to its last bits, so that the plane kept, the first whose N reaches `N`, is as near as
// a double allows: near pure tension the contour grows fast with N, and a plane kept a
// little above `N` would overstate it. Otherwise the first plane whose N is within
// `within` of `N`.
PathPoint Solve(const DirectionPlanes& planes, double N, const PathPoint& low, const PathPoint& high,
                bool withMoments, double spanLength, double within = 0) {
    const Domain domain = high.domain;
    PathPoint above = high;
    PathPoint nearest = high.forces.N - N <= N - low.forces.N ? high : low;
    SlopeNearAnswer slope(spanLength);
    auto excess = [&](double parameter) {
        const PathPoint here = AxialPointOfPath(domain, parameter, planes);
        if (here.forces.N >= N && here.parameter < above.parameter) {
            above = here;
        }
        if (std::fabs(here.forces.N - N) < std::fabs(nearest.forces.N - N)) {
            nearest = here;
        }
        slope.Weighed(here);
        return here.forces.N - N;
    };
    const double tolerance = within > 0 ? 0 : 1e-15 * (std::fabs(low.parameter) + std::fabs(high.parameter));
    numbers::BracketRoot(excess, low.parameter, high.parameter, low.forces.N - N, high.forces.N - N, tolerance,
                         within);
    PathPoint found = within > 0 ? nearest : above;
    found.slope = slope.Slope(low, high);
    return withMoments ? WithMoments(found, planes) : found;
}

using Spans = std::array<DomainSpan, kDomainCount>;

double Length(const DomainSpan& span) { return span.to - span.from; }

// The plane of N from a plane `known` of the path, with its N found: the path is walked
// from it, up where its N falls short of N and down where it reaches N, a domain's end at
// a time, to the first domain whose planes reach N; there the plane is solved for (as
// Solve, with `within`). None where N lies beyond [Nt, Nc]: an N within a rounding of an
// end is that end, since Nt and Nc as sums over the bars may differ from −As·fyd and the
// squash load in their last bits.
std::optional<PathPoint> WalkedFrom(const DirectionPlanes& planes, const Spans& spans, double N, PathPoint known,
                                    bool withMoments, double within = 0) {
    const double endTolerance = 1e-12 * planes.section().ForceScale();
    auto kept = [&](const PathPoint& end) { return withMoments ? WithMoments(end, planes) : end; };
    int k = static_cast<int>(known.domain);
    const bool up = known.forces.N < N;
    for (;;) {
        const DomainSpan span = spans[k];
        const double bound = up ? span.to : span.from;
        const PathPoint end =
            known.parameter == bound ? known : AxialPointOfPath(static_cast<Domain>(k), bound, planes);
        if (up && end.forces.N >= N) {
            return Solve(planes, N, known, end, withMoments, Length(span), within);
        }
        if (!up && end.forces.N < N) {
            return Solve(planes, N, end, known, withMoments, Length(span), within);
        }
        // The same plane begins the next domain that has a length (domain 3 may have
        // none), or ends the one before.
        int next = k + (up ? 1 : -1);
        while (next >= 0 && next < kDomainCount && !(Length(spans[next]) > 0)) {
            next += up ? 1 : -1;
        }
        if (next < 0) {
            return N < end.forces.N - endTolerance ? std::nullopt : std::optional(kept(end));
        }
        if (next == kDomainCount) {
            return N <= end.forces.N + endTolerance ? std::optional(kept(end)) : std::nullopt;
        }
        known = end;
        known.domain = static_cast<Domain>(next);
        known.parameter = up ? spans[next].from : spans[next].to;
        k = next;
    }
}

// The plane of N from `near`, a plane of the direction inside its domain with its N
// found, and N's slope near it: Newton's steps with that slope most often bracket the
// answer in a step or two; failing that, the path is walked from the last of them.
std::optional<PathPoint> PlaneFrom(const DirectionPlanes& planes, const Spans& spans, double N, PathPoint near,
                                   double slope, bool withMoments) {
    const DomainSpan span = spans[static_cast<int>(near.domain)];
    for (int step = 0; step < 2 && slope > 0; ++step) {
        // Newton's steps on a curved N stay on one side of the answer: the second, with
        // the slope just measured, goes a tenth beyond it.
        const double reach = step == 0 ? 1 : 1.1;
        const double to = std::clamp(near.parameter - reach * (near.forces.N - N) / slope, span.from, span.to);
        if (!(to != near.parameter)) {
            break;
        }
        const PathPoint next = AxialPointOfPath(near.domain, to, planes);
        if ((next.forces.N >= N) != (near.forces.N >= N)) {
            return next.forces.N >= N ? Solve(planes, N, near, next, withMoments, Length(span))
                                      : Solve(planes, N, next, near, withMoments, Length(span));
        }
        slope = (next.forces.N - near.forces.N) / (next.parameter - near.parameter);
        near = next;
    }
    return WalkedFrom(planes, spans, N, near, withMoments);
}

bool Inside(const PathPoint& p, const Spans& spans) {
    const DomainSpan span = spans[static_cast<int>(p.domain)];
    return p.parameter > span.from && p.parameter < span.to;
}

}  // namespace

std::optional<PathPoint> PlaneAtNFrom(const ColumnSection& section, const Direction& direction, double N,
                                      const PathPoint& here, bool withMoments) {
    const DirectionPlanes planes(section, direction);
    const auto spans = DomainSpans(section, direction);
    return Inside(here, spans) ? PlaneFrom(planes, spans, N, here, here.slope, withMoments)
                               : PlaneAtN(section, direction, N, &here, withMoments);
}

std::optional<PathPoint> PlaneAtN(const ColumnSection& section, const Direction& direction, double N,
                                  const PathPoint* hint, bool withMoments) {
    const DirectionPlanes planes(section, direction);
    const auto spans = DomainSpans(section, direction);
    // A nearby direction's plane, moved along its domain.
    if (hint != nullptr && Inside(*hint, spans)) {
        return PlaneFrom(planes, spans, N, AxialPointOfPath(hint->domain, hint->parameter, planes), hint->slope,
                         withMoments);
    }
    // Without a hint the walk starts where domain 3 ends and 4 begins (x = x34): a
    // column's N most often lies in the domains about it.
    const DomainSpan three = spans[static_cast<int>(Domain::D3)];
    const PathPoint x34 = Length(three) > 0 ? AxialPointOfPath(Domain::D3, three.to, planes)
                                            : AxialPointOfPath(Domain::D4, three.to, planes);
    return WalkedFrom(planes, spans, N, x34, withMoments);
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
                return reaches ? Solve(planes, N, there, here, true, Length(span))
                               : Solve(planes, N, here, there, true, Length(span));
            }
            here = there;
        }
    }
    return PlaneAtN(section, direction, N);
}

std::optional<PathPoint> PlaneNearN(const ColumnSection& section, const Direction& direction, double N,
                                    const PathPoint& hint, bool withMoments) {
    const DirectionPlanes planes(section, direction);
    const auto spans = DomainSpans(section, direction);
    const DomainSpan span = spans[static_cast<int>(hint.domain)];
    if (!(Length(span) > 0) || !(hint.slope > 0)) {
        return PlaneAtN(section, direction, N, &hint, withMoments);
    }
    const double close = 1e-13 * section.ForceScale();
    PathPoint near = AxialPointOfPath(hint.domain, std::clamp(hint.parameter, span.from, span.to), planes);
    // The nearest planes weighed on either side of N, for a search that does not settle.
    std::optional<PathPoint> below;
    std::optional<PathPoint> above;
    auto bracket = [&](const PathPoint& p) {
        std::optional<PathPoint>& side = p.forces.N < N ? below : above;
        if (!side || std::fabs(p.forces.N - N) < std::fabs(side->forces.N - N)) {
            side = p;
        }
    };
    bracket(near);
    double slope = hint.slope;
    // The plane that is likely the last has its moments found with its N: each step cuts
    // the error by some power 1.5 of the cut before it (the secant's order is 1.6), and
    // the first, from a nearby direction's plane, by some millionth. A plane foretold
    // last that is not costs its moments' sums; one that is last unforetold, its N again.
    double fall = 1e-6;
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
        bracket(next);
        const double secant = (next.forces.N - near.forces.N) / (next.parameter - near.parameter);
        if (!(secant > 0)) {
            break;
        }
        const double cut = std::fabs(next.forces.N - N) / error;
        fall = cut * std::sqrt(cut);
        slope = secant;
        near = next;
    }
    // Newton's steps that do not settle leave a bracket in the domain, or the path to
    // walk from the nearest of them.
    if (below && above) {
        return Solve(planes, N, *below, *above, withMoments, Length(span), close);
    }
    return WalkedFrom(planes, spans, N, below ? *below : *above, withMoments, close);
}

}  // namespace sarvo::column
