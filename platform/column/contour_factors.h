#pragma once

#include <optional>

#include "platform/column/contour.h"

// The two factors of a column's check on its contour at N, exact to the last digits:
// that of a pair of moments at constant N (the ray's nearest crossing of the contour),
// and that of the minimum moment envelope (the least ratio of the contour to the
// ellipse over all directions).

namespace sarvo::column {

struct RayCrossing {
    double factor = 0;                  // 0 where the ray meets no contour
    std::optional<ContourPoint> plane;  // the plane it meets, found exactly
};

// The nearest crossing of the ray through (Mx, My), not both 0, with the contour whose
// samples and corners are `nodes`.
RayCrossing NearestCrossing(const PlanesAtN& planes, const QuarterPoints& nodes, double Mx, double My);

// The largest t for which t times the ellipse with semi-axes Mxmin and Mymin lies
// inside the contour (FSmín), and the contour's point, in the quarter, where it
// touches.
struct EnvelopeTouch {
    double factor = 0;
    ContourPoint plane;  // the contour's point there, in the quarter
};
EnvelopeTouch EnvelopeFactor(const PlanesAtN& planes, const QuarterPoints& nodes, double Mxmin, double Mymin);

// The corners are costly and few of them matter: those near where a result lies; and
// the samples too are found where a result needs them. Of the steps between the samples
// known (step j from sample known[j] to known[j + 1]), those that the ray through (Mx, My)
// crosses, as one of its mirror images.
std::vector<bool> StepsCrossedByRay(const std::vector<ContourPoint>& samples, const std::vector<int>& known, double Mx,
                                    double My);

// Those where FSmín may lie: the steps whose chord comes within a millionth of the known
// samples' least envelope norm. The contour is convex, so between two samples it lies
// beyond their chord, and a step whose chord stays farther out holds no point nearer than
// the samples' least; every step where the norms are not finite.
std::vector<bool> StepsNearEnvelope(const std::vector<ContourPoint>& samples, const std::vector<int>& known,
                                    double Mxmin, double Mymin);

}  // namespace sarvo::column
