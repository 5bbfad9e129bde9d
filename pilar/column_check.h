#pragma once

#include <optional>
#include <vector>

#include "pilar/ultimate_path.h"

// The check of a column's design triple (NSd, MxSd, MySd): the resisting contour at
// N = NSd, the safety factor of the moments at constant N (FS), that of the minimum
// moment envelope (FSmín), and the standard's approximate check.

namespace sarvo::pilar {

// One point of the contour: the plane of direction θ whose N is NSd.
struct ContourPoint {
    Direction direction;
    PathPoint point;
};

// The contour at N in `count` equal steps of θ from 0; empty when N lies beyond
// [Nt, Nc].
std::vector<ContourPoint> Contour(const ColumnSection& section, double N, int count);

// The same contour in twice its steps: the points of `coarse` (a contour at N from θ = 0)
// kept, and the plane of each direction halfway between them found.
std::vector<ContourPoint> Refined(const ColumnSection& section, double N, const std::vector<ContourPoint>& coarse);

enum class AxialRange {
    Inside,   // Nt < NSd < Nc: a contour
    AtAnEnd,  // NSd = Nt or Nc: the contour is the origin alone
    Outside,  // no contour
};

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
    // The contour's planes in 72 equal steps of θ from 0, for the report; none beyond
    // [Nt, Nc].
    std::vector<ContourPoint> contour;

    bool Adequate() const;
};

inline constexpr double kAproxExponent = 1.2;
inline constexpr int kContourRows = 72;

ColumnCheck CheckColumn(const ColumnSection& section);

}  // namespace sarvo::pilar
