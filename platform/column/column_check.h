#pragma once

#include <optional>
#include <vector>

#include "platform/column/contour.h"
#include "platform/column/contour_factors.h"
#include "platform/nbr6118/column_design.h"

// The check of a column section under a design triple (NSd, MxSd, MySd): the resisting
// contour at N = NSd, the safety factor of the moments at constant N (FS), that of the
// minimum moment envelope (FSmín), and the standard's approximate check (17.2.5.2).

namespace sarvo::column {

enum class AxialRange {
    Inside,   // Nt < NSd < Nc: a contour
    AtAnEnd,  // NSd = Nt or Nc: the contour is the origin alone
    Outside,  // no contour
};

// The contour at one NSd, found once, against which any pair of moments and any
// envelope are checked: one section serves many loads of the same NSd.
class ResistingContour {
public:
    ResistingContour(const ColumnSection& section, double NSd);
    // Its planes' searches start from its own samples: it stays where it is made.
    ResistingContour(const ResistingContour&) = delete;
    ResistingContour& operator=(const ResistingContour&) = delete;

    AxialRange range() const { return range_; }
    // The planes of the quarter's kQuarterSteps steps; none beyond [Nt, Nc]. The factors
    // find only the samples they need; this finds the others.
    const std::vector<ContourPoint>& quarter() const;
    double MRdxx() const { return MRdxx_; }  // the contour's Mx at θ = 0
    double MRdyy() const { return MRdyy_; }  // its My at θ = 90

    // FS of the moments (Mx, My), not both 0, and the plane where their ray meets the
    // contour: 0 and none outside the contour's range or at its ends.
    struct Resistance {
        double FS = 0;
        std::optional<ContourPoint> resisting;
    };
    Resistance Factor(double Mx, double My) const;

    // FSmín of the envelope with these semi-axes: 0 outside the range or at its ends.
    double EnvelopeFactor(double Mxmin, double Mymin) const;

    // FSmín and the contour's point where FSmín times the ellipse touches it (in the
    // quarter; its mirror images touch too), where there is a contour.
    struct EnvelopeTouch {
        double FSmin = 0;
        std::optional<ContourPoint> touch;
    };
    EnvelopeTouch EnvelopeFactorAndTouch(double Mxmin, double Mymin) const;

private:
    // Every sample between samples `from` and `to` found.
    void FindBetween(int from, int to) const;
    // The quarter's single steps that `test` flags (a flag per step between the samples
    // known), each flagged wider step halved, its middle sample found, until none is
    // left.
    template <typename Test>
    std::vector<bool> StepsNarrowed(Test test) const;
    // The quarter's points with the corners of the steps searched so far, each step
    // searched, its samples found, when a factor first needs it.
    const QuarterPoints& NodesWith(const std::vector<bool>& steps) const;

    AxialRange range_ = AxialRange::Inside;
    // Every kCoarseStride-th sample is found at once, the others where a factor needs them.
    mutable std::vector<ContourPoint> quarter_;
    mutable std::vector<bool> found_;
    mutable std::vector<int> known_;  // the indices found_ marks, in order
    double MRdxx_ = 0;
    double MRdyy_ = 0;
    std::optional<PlanesAtN> planes_;
    mutable std::vector<std::vector<ContourPoint>> corners_;  // step i's, once searched
    mutable std::vector<bool> searched_;
    mutable bool merged_ = false;  // whether nodes_ holds every sample found
    mutable QuarterPoints nodes_;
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
    // The contour's planes in the quarter's kQuarterSteps steps; none beyond [Nt, Nc].
    std::vector<ContourPoint> quarter;

    bool Adequate() const;
};

inline constexpr double kAproxExponent = nbr6118::kApproximateCheckExponent;

ColumnCheck CheckColumn(const ColumnSection& section, const ColumnLoads& loads);

}  // namespace sarvo::column
