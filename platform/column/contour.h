#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/column/column_path.h"

// The column's resisting contour at one N: for every direction θ, the plane of its path
// whose N is that N, and its moments (Mx, My).
//
// The bars and the rectangle are symmetric about both axes, and so is the contour: the
// plane of direction −θ is that of θ mirrored across x, that of 180° − θ mirrored across
// y. Every plane is therefore found in the quarter 0 ≤ θ ≤ 90 and carried to the others.

namespace sarvo::column {

// One point of the contour: the plane of direction θ whose N is NSd.
struct ContourPoint {
    Direction direction;
    PathPoint point;
};

// Steps of the quarter that the checks sample: every 2.5°.
inline constexpr int kQuarterSteps = 36;

// The contour at N in `steps` equal steps of θ from 0 to 90, both included, every
// `stride`-th of them (and the last); empty when N lies beyond [Nt, Nc].
std::vector<ContourPoint> QuarterContour(const ColumnSection& section, double N, int steps, int stride = 1);

// Sample i of those `steps`, from the samples known on either side of it, and a third
// beyond them where there is one; none where N lies beyond [Nt, Nc].
std::optional<ContourPoint> SampleBetween(const ColumnSection& section, double N, int i, int steps,
                                          const ContourPoint& below, int belowIndex, const ContourPoint& above,
                                          int aboveIndex, const ContourPoint* third = nullptr, int thirdIndex = 0);

// The whole contour from a quarter's points in order from θ = 0 to θ = 90, both
// included: every `stride`-th point and its mirror images, in order of θ from 0 and
// below 360.
std::vector<ContourPoint> MirroredContour(const std::vector<ContourPoint>& quarter, int stride = 1);

// A point of the whole contour by its moments alone: what the search for a ray's
// crossing scans.
struct RoundMoments {
    double theta = 0;
    double Mx = 0;
    double My = 0;
};

// MirroredContour's points, stride 1, by their moments alone.
std::vector<RoundMoments> MirroredMoments(const std::vector<ContourPoint>& quarter);

// The contour at N in `count` equal steps of θ from 0, `count` a multiple of 4; empty
// when N lies beyond [Nt, Nc].
std::vector<ContourPoint> Contour(const ColumnSection& section, double N, int count);

// The plane of any direction at an N within [Nt, Nc], found in the quarter and mirrored.
// The searches on θ move by small steps: each plane starts from the last one found.
class PlanesAtN {
public:
    PlanesAtN(const ColumnSection& section, double N) : section_(section), N_(N) {}

    // The contour's planes already known, in order of θ in the quarter (its samples, then
    // its samples and corners): each search starts from the nearest of them, or from the
    // last plane found where that is nearer.
    void StartFrom(const std::vector<ContourPoint>* known) { known_ = known; }

    const ColumnSection& section() const { return section_; }
    double N() const { return N_; }

    // Without `withMoments` the plane's moments are left 0: for a search that weighs its
    // strains alone.
    ContourPoint InQuarter(double theta, bool withMoments = true) const;
    // The plane of θ with N within 1e-13 of the forces' scale of N (PlaneNearN): for the
    // steps of a search whose last plane is then found exactly.
    ContourPoint NearInQuarter(double theta, bool withMoments = true) const;
    ContourPoint NearAt(double theta) const;
    // The plane of θ, found from a plane of `domain` at `parameter` whose N is close to N.
    ContourPoint InQuarterNear(double theta, Domain domain, double parameter) const;
    // The same within 1e-13 of N (NearInQuarter), from the nearest plane known where it is
    // of `domain`, moved to `parameter`; exactly where none is.
    ContourPoint NearInQuarterNear(double theta, Domain domain, double parameter) const;
    ContourPoint At(double theta) const;

private:
    // The nearest plane known to θ: the last one found, or one of the known ones.
    const PathPoint* HintFor(double theta) const;
    // One of the last planes found, of direction θ itself: a search on θ often ends on a
    // step that is not its last, and its exact plane is asked for next.
    const ContourPoint* FoundAt(double theta) const;
    const ContourPoint& Keep(const ContourPoint& found) const;

    const ContourPoint* Last() const { return found_ == 0 ? nullptr : &recent_[(found_ - 1) % recent_.size()]; }

    const ColumnSection& section_;
    double N_;
    const std::vector<ContourPoint>* known_ = nullptr;
    mutable std::array<ContourPoint, 6> recent_{};
    mutable std::size_t found_ = 0;  // planes found in all, the newest in recent_[(found_ − 1) % 6]
};

// How closely a search on θ places what it finds.
inline constexpr double kThetaTolerance = 1e-9 * 90.0 / kQuarterSteps;

// The quarter's sampled points with the corners between them, in order of θ: where the
// plane passes from one domain to the next, or a bar's strain passes −εyd, 0 or +εyd,
// the contour may turn sharply. Between two corners (the quarter's ends count as such)
// it is smooth.
struct QuarterPoints {
    std::vector<ContourPoint> points;
    std::vector<bool> corner;
};

QuarterPoints QuarterNodes(const PlanesAtN& planes, const std::vector<ContourPoint>& samples);

// The corners between two neighbouring samples a and b, in the order they are found.
std::vector<ContourPoint> CornersBetween(const PlanesAtN& planes, const ContourPoint& a, const ContourPoint& b);

// The samples with the corners of the steps searched: `corners[i]` lie between samples i
// and i + 1, and a step not searched has none. With every step searched, QuarterNodes.
// Where `known` is given, the samples it does not mark are not yet found, and left out.
QuarterPoints MergedNodes(const std::vector<ContourPoint>& samples,
                          const std::vector<std::vector<ContourPoint>>& corners,
                          const std::vector<bool>* known = nullptr);

}  // namespace sarvo::column
