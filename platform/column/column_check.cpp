#include "platform/column/column_check.h"

#include <algorithm>
#include <cmath>

#include "platform/nbr6118/column_design.h"

namespace sarvo::column {

ResistingContour::ResistingContour(const ColumnSection& section, double NSd) {
    const ColumnValues& v = section.values();
    // A sum over the bars at pure tension may miss −As·fyd in its last bits.
    const double tolerance = 1e-12 * section.ForceScale();
    if (NSd < v.Nt - tolerance || NSd > v.Nc + tolerance) {
        range_ = AxialRange::Outside;
        return;
    }
    // At an end, the plane of pure tension or pure compression for every direction.
    quarter_ = QuarterContour(section, std::clamp(NSd, v.Nt, v.Nc), kQuarterSteps);
    if (quarter_.empty()) {
        range_ = AxialRange::Outside;  // values a double cannot follow along the path
        return;
    }
    if (std::fabs(NSd - v.Nt) <= tolerance || std::fabs(NSd - v.Nc) <= tolerance) {
        range_ = AxialRange::AtAnEnd;
        return;
    }
    MRdxx_ = quarter_.front().point.forces.Mx;
    MRdyy_ = quarter_.back().point.forces.My;
    planes_.emplace(section, NSd);
    corners_.resize(quarter_.size() - 1);
    searched_.resize(quarter_.size() - 1);
    nodes_ = MergedNodes(quarter_, {});
    planes_->StartFrom(&nodes_.points);
}

const QuarterPoints& ResistingContour::NodesWith(const std::vector<bool>& steps) const {
    bool found = false;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        if (steps[i] && !searched_[i]) {
            corners_[i] = CornersBetween(*planes_, quarter_[i], quarter_[i + 1]);
            searched_[i] = true;
            found = true;
        }
    }
    if (found) {
        nodes_ = MergedNodes(quarter_, corners_);
    }
    return nodes_;
}

ResistingContour::Resistance ResistingContour::Factor(double Mx, double My) const {
    if (range_ != AxialRange::Inside) {
        return {};
    }
    const RayCrossing crossing = NearestCrossing(*planes_, NodesWith(StepsNearRay(quarter_, Mx, My)), Mx, My);
    Resistance resistance;
    resistance.FS = crossing.factor;
    if (crossing.factor > 0) {
        resistance.resisting = planes_->At(crossing.theta);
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
    const column::EnvelopeTouch found =
        column::EnvelopeFactor(*planes_, NodesWith(StepsNearEnvelope(quarter_, Mxmin, Mymin)), Mxmin, Mymin);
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
