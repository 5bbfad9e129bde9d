#include "platform/column/column_check.h"

#include <algorithm>
#include <cmath>

#include "platform/nbr6118/column_design.h"

namespace sarvo::column {

namespace {

// The samples found at once: every 10°.
constexpr int kCoarseStride = 4;

}  // namespace

ResistingContour::ResistingContour(const ColumnSection& section, double NSd) {
    const ColumnValues& v = section.values();
    // A sum over the bars at pure tension may miss −As·fyd in its last bits.
    const double tolerance = 1e-12 * section.ForceScale();
    if (NSd < v.Nt - tolerance || NSd > v.Nc + tolerance) {
        range_ = AxialRange::Outside;
        return;
    }
    // At an end, the plane of pure tension or pure compression for every direction.
    const double N = std::clamp(NSd, v.Nt, v.Nc);
    if (std::fabs(NSd - v.Nt) <= tolerance || std::fabs(NSd - v.Nc) <= tolerance) {
        quarter_ = QuarterContour(section, N, kQuarterSteps);
        range_ = quarter_.empty() ? AxialRange::Outside : AxialRange::AtAnEnd;
        return;
    }
    const std::vector<ContourPoint> coarse = QuarterContour(section, N, kQuarterSteps, kCoarseStride);
    if (coarse.empty()) {
        range_ = AxialRange::Outside;  // values a double cannot follow along the path
        return;
    }
    quarter_.resize(kQuarterSteps + 1);
    found_.resize(kQuarterSteps + 1);
    for (std::size_t k = 0; k < coarse.size(); ++k) {
        const std::size_t i = std::min<std::size_t>(k * kCoarseStride, kQuarterSteps);
        quarter_[i] = coarse[k];
        found_[i] = true;
        known_.push_back(static_cast<int>(i));
    }
    MRdxx_ = quarter_.front().point.forces.Mx;
    MRdyy_ = quarter_.back().point.forces.My;
    planes_.emplace(section, N);
    corners_.resize(quarter_.size() - 1);
    searched_.resize(quarter_.size() - 1);
    nodes_ = MergedNodes(quarter_, {}, &found_);
    merged_ = true;
    planes_->StartFrom(&nodes_.points);
}

void ResistingContour::FindBetween(int from, int to) const {
    const int last = static_cast<int>(found_.size()) - 1;
    for (int i = std::max(from + 1, 0); i < std::min(to, last + 1); ++i) {
        if (found_[static_cast<std::size_t>(i)]) {
            continue;
        }
        // The quarter's ends are always found.
        int below = i - 1;
        while (!found_[static_cast<std::size_t>(below)]) {
            --below;
        }
        int above = i + 1;
        while (!found_[static_cast<std::size_t>(above)]) {
            ++above;
        }
        // A third sample beyond them, past the one above or else before the one below.
        int third = above + 1;
        while (third <= last && !found_[static_cast<std::size_t>(third)]) {
            ++third;
        }
        if (third > last) {
            for (third = below - 1; third >= 0 && !found_[static_cast<std::size_t>(third)]; --third) {
            }
        }
        const ContourPoint* beyond = third >= 0 ? &quarter_[static_cast<std::size_t>(third)] : nullptr;
        // Between two samples found, with N inside its range: a plane that the path of any
        // direction holds.
        quarter_[static_cast<std::size_t>(i)] =
            SampleBetween(planes_->section(), planes_->N(), i, kQuarterSteps, quarter_[static_cast<std::size_t>(below)],
                          below, quarter_[static_cast<std::size_t>(above)], above, beyond, third)
                .value();
        found_[static_cast<std::size_t>(i)] = true;
        known_.insert(std::lower_bound(known_.begin(), known_.end(), i), i);
        merged_ = false;
    }
}

const std::vector<ContourPoint>& ResistingContour::quarter() const {
    if (range_ == AxialRange::Inside) {
        FindBetween(0, kQuarterSteps);
    }
    return quarter_;
}

const QuarterPoints& ResistingContour::NodesWith(const std::vector<bool>& steps) const {
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        if (steps[i] && !searched_[i]) {
            FindBetween(static_cast<int>(i) - 1, static_cast<int>(i) + 2);
            corners_[i] = CornersBetween(*planes_, quarter_[i], quarter_[i + 1]);
            searched_[i] = true;
            merged_ = false;
        }
    }
    if (!merged_) {
        nodes_ = MergedNodes(quarter_, corners_, &found_);
        merged_ = true;
    }
    return nodes_;
}

template <typename Test>
std::vector<bool> ResistingContour::StepsNarrowed(Test test) const {
    for (;;) {
        const std::vector<int> known = known_;  // a copy: the loop finds more
        const std::vector<bool> flagged = test(known);
        bool found = false;
        for (std::size_t j = 0; j < flagged.size(); ++j) {
            if (flagged[j] && known[j + 1] - known[j] > 1) {
                // Halved: of a wide step most often one half is flagged in turn.
                const int middle = (known[j] + known[j + 1]) / 2;
                FindBetween(middle - 1, middle + 1);
                found = true;
            }
        }
        if (!found) {
            std::vector<bool> steps(corners_.size(), false);
            for (std::size_t j = 0; j < flagged.size(); ++j) {
                steps[static_cast<std::size_t>(known[j])] = flagged[j];
            }
            return steps;
        }
    }
}

ResistingContour::Resistance ResistingContour::Factor(double Mx, double My) const {
    if (range_ != AxialRange::Inside) {
        return {};
    }
    // The steps the ray crosses, and their corners: the steps its crossing's root search
    // works in. The steps beside them, which its dip search probes, are left without: the
    // contour is convex, so no dip there crosses the ray, and the search is a guard that
    // runs with or without them.
    std::vector<bool> steps =
        StepsNarrowed([&](const std::vector<int>& known) { return StepsCrossedByRay(quarter_, known, Mx, My); });
    if (std::find(steps.begin(), steps.end(), true) == steps.end()) {
        steps.assign(steps.size(), true);  // the ray seems to meet no step: every one
    }
    const RayCrossing crossing = NearestCrossing(*planes_, NodesWith(steps), Mx, My);
    Resistance resistance;
    resistance.FS = crossing.factor;
    if (crossing.factor > 0) {
        resistance.resisting = crossing.plane;
    }
    return resistance;
}

double ResistingContour::EnvelopeFactor(double Mxmin, double Mymin) const {
    return EnvelopeFactorAndTouch(Mxmin, Mymin).FSmin;
}

ResistingContour::EnvelopeTouch ResistingContour::EnvelopeFactorAndTouch(double Mxmin, double Mymin) const {
    if (range_ != AxialRange::Inside) {
        return {};
    }
    // The steps where FSmín may lie, and their corners.
    const std::vector<bool> steps = StepsNarrowed(
        [&](const std::vector<int>& known) { return StepsNearEnvelope(quarter_, known, Mxmin, Mymin); });
    const column::EnvelopeTouch found = column::EnvelopeFactor(*planes_, NodesWith(steps), Mxmin, Mymin);
    return {found.factor, found.plane};
}

bool ColumnCheck::Adequate() const {
    return range != AxialRange::Outside && (nullMoments || FS >= 1) && (!envelopeApplies || FSmin >= 1);
}

ColumnCheck CheckColumn(const ColumnSection& section, const ColumnLoads& loads) {
    const ColumnInput& in = section.input();
    ColumnCheck check;
    check.nullMoments = loads.MxSd == 0 && loads.MySd == 0;
    check.envelopeApplies = loads.NSd > 0;
    check.Mxmin = loads.Mxmin.value_or(nbr6118::MinimumMoment(loads.NSd, in.hx));
    check.Mymin = loads.Mymin.value_or(nbr6118::MinimumMoment(loads.NSd, in.hy));

    const ResistingContour contour(section, loads.NSd);
    check.range = contour.range();
    if (check.range == AxialRange::Outside) {
        return check;
    }
    check.quarter = contour.quarter();
    if (check.range == AxialRange::AtAnEnd) {
        return check;
    }
    check.MRdxx = contour.MRdxx();
    check.MRdyy = contour.MRdyy();
    if (!check.nullMoments) {
        ResistingContour::Resistance r = contour.Factor(loads.MxSd, loads.MySd);
        check.FS = r.FS;
        check.MxRd = check.FS * loads.MxSd;
        check.MyRd = check.FS * loads.MySd;
        check.resisting = std::move(r.resisting);
    }
    if (check.envelopeApplies) {
        check.FSmin = contour.EnvelopeFactor(check.Mxmin, check.Mymin);
    }
    check.Aprox = std::pow(std::fabs(loads.MxSd) / check.MRdxx, kAproxExponent) +
                  std::pow(std::fabs(loads.MySd) / check.MRdyy, kAproxExponent);
    return check;
}

}  // namespace sarvo::column
