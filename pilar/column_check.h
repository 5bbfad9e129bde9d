#pragma once

#include <optional>
#include <vector>

#include "pilar/ultimate_path.h"

// The check of a column's design triple (NSd, MxSd, MySd): the resisting contour at
// N = NSd, the safety factor of the moments at constant N (FS), that of the minimum
// moment envelope (FSmín), and the standard's approximate check.
//
// The bars and the rectangle are symmetric about both axes, and so is the contour: the
// plane of direction −θ is that of θ mirrored across x, that of 180° − θ mirrored across
// y. Every plane is therefore found in the quarter 0 ≤ θ ≤ 90 and carried to the others.

namespace sarvo::pilar {

// One point of the contour: the plane of direction θ whose N is NSd.
struct ContourPoint {
    Direction direction;
    PathPoint point;
};

// The contour at N in `steps` equal steps of θ from 0 to 90, both included; empty when N
// lies beyond [Nt, Nc].
std::vector<ContourPoint> QuarterContour(const ColumnSection& section, double N, int steps);

// The whole contour from a quarter's points in order from θ = 0 to θ = 90, both
// included: every `stride`-th point and its mirror images, in order of θ from 0 and
// below 360.
std::vector<ContourPoint> MirroredContour(const std::vector<ContourPoint>& quarter, int stride = 1);

// The contour at N in `count` equal steps of θ from 0, `count` a multiple of 4; empty
// when N lies beyond [Nt, Nc].
std::vector<ContourPoint> Contour(const ColumnSection& section, double N, int count);

enum class AxialRange {
    Inside,   // Nt < NSd < Nc: a contour
    AtAnEnd,  // NSd = Nt or Nc: the contour is the origin alone
    Outside,  // no contour
};

// Steps of the quarter that the check samples: every 2.5°, which the picture draws and
// of which the report lists every other one.
inline constexpr int kQuarterSteps = 36;
inline constexpr int kContourRows = 72;

struct ColumnCheck {
    AxialRange range = AxialRange::Inside;
    bool nullMoments = false;      // MxSd = MySd = 0: no FS
    bool envelopeApplies = false;  // NSd > 0
    double FS = 0;                 // 0 where the ray meets no contour
    double MxRd = 0;               // FS · MxSd
    double MyRd = 0;               // FS · MySd
    std::optional<ContourPoint> resisting;  // the plane of (MxRd, MyRd)
    double Mxmin = 0;  // the envelope's semi-axes
    double Mymin = 0;
    double FSmin = 0;
    double MRdxx = 0;  // the contour's Mx at θ = 0
    double MRdyy = 0;  // its My at θ = 90
    std::optional<double> Aprox;
    // The contour's planes in the quarter's kQuarterSteps steps, and in kContourRows
    // equal steps of θ from 0 for the report; none beyond [Nt, Nc].
    std::vector<ContourPoint> quarter;
    std::vector<ContourPoint> contour;

    bool Adequate() const;
};

inline constexpr double kAproxExponent = 1.2;

ColumnCheck CheckColumn(const ColumnSection& section);

}  // namespace sarvo::pilar
