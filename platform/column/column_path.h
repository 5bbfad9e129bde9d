#pragma once

#include <array>
#include <optional>

#include "platform/column/column_model.h"
#include "platform/nbr6118/ultimate_path.h"

// The ultimate strain planes of the column bent in one direction θ: the standard's path
// (nbr6118/ultimate_path.h) with the section's depth across the neutral axis and its
// most stretched bar, from pure tension through domains 1, 2, 3, 4, 4a and 5 to pure
// compression. Along it N never falls, so each N between Nt and Nc has its plane.

namespace sarvo::column {

using nbr6118::Domain;
using nbr6118::DomainSpan;
using nbr6118::kDomainCount;

// θ in degrees from +x towards +y: the direction in which the shortening grows.
struct Direction {
    double theta = 0;
    double cos = 1;
    double sin = 0;
    double sc = 0;  // s = x·cos θ + y·sin θ of the most compressed corner
    double H = 0;   // the section's depth across the neutral axis, 2·sc
    double st = 0;  // s of the most stretched bar
    double d = 0;   // sc − st
};

Direction DirectionOf(const ColumnSection& section, double thetaDegrees);

// A domain's parameter: the strain at sc (the most compressed corner) in domains 1 and
// 2, the depth x of the neutral axis below sc in 3, 4 and 4a, the strain at −sc in 5.
std::array<DomainSpan, kDomainCount> DomainSpans(const ColumnSection& section, const Direction& direction);

// The strains at s = sc (the most compressed corner) and at s = −sc (the opposite one).
using UltimatePlane = nbr6118::FaceStrains;

UltimatePlane PlaneOfDomain(Domain domain, double parameter, const ColumnSection& section,
                            const Direction& direction);

StrainField FieldOf(const UltimatePlane& plane, const Direction& direction);

// The forces of a plane of the direction, and its N alone.
ColumnForces ForcesOf(const UltimatePlane& plane, const ColumnSection& section, const Direction& direction);
double AxialForceOf(const UltimatePlane& plane, const ColumnSection& section, const Direction& direction);

struct PathPoint {
    Domain domain = Domain::D1;
    double parameter = 0;
    UltimatePlane plane;
    ColumnForces forces;
    double slope = 0;  // N's growth along the parameter near this plane, where found
};

PathPoint PointOfPath(Domain domain, double parameter, const ColumnSection& section, const Direction& direction);

// The first plane of the path whose N reaches `N`, to the last bits of its parameter;
// none when N lies beyond [Nt, Nc]. A nearby direction's answer, as `hint`, saves most of
// the search; without one the path is walked from the middle of its domains. Without
// `withMoments` the plane's Mx and My are left 0: a search that weighs strains alone
// saves their sums.
std::optional<PathPoint> PlaneAtN(const ColumnSection& section, const Direction& direction, double N,
                                  const PathPoint* hint = nullptr, bool withMoments = true);

// The same from `here`, a plane of this very direction with its N found (a search's own
// step, within 1e-13 of N): it is not weighed again.
std::optional<PathPoint> PlaneAtNFrom(const ColumnSection& section, const Direction& direction, double N,
                                      const PathPoint& here, bool withMoments = true);

// The plane whose N is N to within 1e-13 of the section's forces, from a nearby
// direction's plane (`hint`) by Newton's steps in its domain: for the steps of a search
// on θ, whose last plane is then found exactly. Where the steps do not settle, the
// plane is solved for in the bracket they leave, or the path is walked from the nearest
// of them: none where N lies beyond [Nt, Nc]. Without `withMoments` the plane's Mx and
// My are left 0, as for PlaneAtN.
std::optional<PathPoint> PlaneNearN(const ColumnSection& section, const Direction& direction, double N,
                                    const PathPoint& hint, bool withMoments = true);

// The same, where a plane of `domain` at `parameter` has an N close to `N` (a corner's,
// found on its own): the search starts from a bracket of its nearest neighbours, widened
// tenfold until it holds N, and falls back on PlaneAtN where the domain does not.
std::optional<PathPoint> PlaneAtNNear(const ColumnSection& section, const Direction& direction, double N,
                                      Domain domain, double parameter);

}  // namespace sarvo::column
