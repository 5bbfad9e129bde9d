#include "platform/column/contour.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers/angles.h"
#include "platform/numbers/root_finding.h"

namespace sarvo::column {

namespace {

using numbers::BracketedRoot;

// θ carried into the quarter 0 ≤ θ ≤ 90, and the signs that carry the quarter's moments
// back: −θ mirrors My, 180° − θ mirrors Mx.
struct Fold {
    double theta;
    double sx;
    double sy;
};

Fold FoldOf(double theta) {
    const double t = numbers::Turn(theta);
    if (t <= 90) {
        return {t, 1, 1};
    }
    if (t <= 180) {
        return {180 - t, -1, 1};
    }
    if (t <= 270) {
        return {t - 180, -1, -1};
    }
    return {360 - t, 1, -1};
}

// The plane of direction `theta` from that of its folded direction in the quarter.
ContourPoint Unfolded(const ContourPoint& folded, double theta, const Fold& fold) {
    ContourPoint p = folded;
    p.direction.theta = theta;
    p.direction.cos *= fold.sx;
    p.direction.sin *= fold.sy;
    p.point.forces.Mx *= fold.sx;
    p.point.forces.My *= fold.sy;
    return p;
}

ContourPoint MirroredPoint(const ContourPoint& folded, double theta) { return Unfolded(folded, theta, FoldOf(theta)); }

// Where a bar's strain stands against the places where its force turns: below −εyd,
// below 0 (where the concrete it displaces begins), below +εyd, beyond.
int BarRegion(double strain, double Epyd) { return (strain > -Epyd) + (strain > 0) + (strain >= Epyd); }

double RegionThreshold(int below, double Epyd) { return below == 0 ? -Epyd : below == 1 ? 0 : Epyd; }

double BarStrain(const StrainField& field, const Bar& bar) { return field.e0 + field.kx * bar.x + field.ky * bar.y; }

StrainField FieldOfPoint(const ContourPoint& p) { return FieldOf(p.point.plane, p.direction); }

// A corner can be the contour's nearest point to the origin or to the ellipse, or where
// it meets a ray: each is found on θ and added as a point, its plane within 1e-13 of N
// like the samples' (what is found from it is found exactly).
class Corners {
public:
    explicit Corners(const PlanesAtN& contour) : contour_(contour) {}

    void Between(const ContourPoint& a, const ContourPoint& b, std::vector<ContourPoint>& found) const {
        const int da = static_cast<int>(a.point.domain);
        const int db = static_cast<int>(b.point.domain);
        for (int k = std::min(da, db); k < std::max(da, db); ++k) {
            DomainEnd(k, a.direction.theta, b.direction.theta, found);
        }
        const ColumnSection& section = contour_.section();
        const double Epyd = section.values().Epyd;
        const StrainField fa = FieldOfPoint(a);
        const StrainField fb = FieldOfPoint(b);
        for (const Bar& bar : section.bars()) {
            const double sa = BarStrain(fa, bar);
            const double sb = BarStrain(fb, bar);
            const int ra = BarRegion(sa, Epyd);
            const int rb = BarRegion(sb, Epyd);
            for (int r = std::min(ra, rb); r < std::max(ra, rb); ++r) {
                const double threshold = RegionThreshold(r, Epyd);
                if (da == db && BarThreshold(a.point.domain, bar, threshold, a.direction.theta, b.direction.theta, found)) {
                    continue;
                }
                // The search's steps take planes within 1e-13 of NSd, as does the corner.
                auto g = [&](double theta) {
                    return BarStrain(FieldOfPoint(contour_.NearInQuarter(theta, false)), bar) - threshold;
                };
                Root(g, a.direction.theta, b.direction.theta, sa - threshold, sb - threshold, found);
            }
        }
    }

private:
    // Where a bar's strain passes `threshold` within one domain: the plane of direction θ
    // with that strain is found from the strains alone (a bar's strain is monotonic along
    // a domain's parameter), and the corner is where its N is the contour's, one plane's
    // N a step where a search on θ for the plane of N would weigh many. False where the
    // domain's planes do not all bracket the threshold, for the search to do it.
    bool BarThreshold(Domain domain, const Bar& bar, double threshold, double theta0, double theta1,
                      std::vector<ContourPoint>& found) const {
        const ColumnSection& section = contour_.section();
        bool bracketed = true;
        const ColumnValues& v = section.values();
        double lastParameter = 0;  // of the last plane weighed
        auto h = [&](double theta) {
            const Direction direction = DirectionOf(section, theta);
            const DomainSpan span = DomainSpans(section, direction)[static_cast<int>(domain)];
            const double depth = direction.sc - (bar.x * direction.cos + bar.y * direction.sin);
            const std::optional<double> parameter = nbr6118::ParameterOfStrain(
                domain, depth, threshold, direction.H, direction.d, {v.Epc2, v.Epcu, v.Epyd});
            if (!parameter || !(*parameter >= span.from && *parameter <= span.to)) {
                bracketed = false;
                return 0.0;
            }
            lastParameter = *parameter;
            return AxialForceOf(PlaneOfDomain(domain, *parameter, section, direction), section, direction) - contour_.N();
        };
        const double h0 = h(theta0);
        const double h1 = h(theta1);
        if (!bracketed || !((h0 < 0 && h1 > 0) || (h0 > 0 && h1 < 0))) {
            return false;
        }
        const double theta = BracketedRoot(h, theta0, theta1, h0, h1, kThetaTolerance);
        if (!bracketed) {
            return false;
        }
        found.push_back(contour_.NearInQuarterNear(theta, domain, lastParameter));
        return true;
    }

    // The plane that ends domain k has N = NSd where the contour passes into the next.
    void DomainEnd(int k, double theta0, double theta1, std::vector<ContourPoint>& found) const {
        const ColumnSection& section = contour_.section();
        auto g = [&](double theta) {
            const Direction direction = DirectionOf(section, theta);
            const DomainSpan span = DomainSpans(section, direction)[k];
            if (!(span.to > span.from)) {
                return 0.0;  // domain 3 when x34 = x23: no length, no end of its own
            }
            const UltimatePlane plane = PlaneOfDomain(static_cast<Domain>(k), span.to, section, direction);
            return AxialForceOf(plane, section, direction) - contour_.N();
        };
        const double g0 = g(theta0);
        const double g1 = g(theta1);
        if (!((g0 < 0 && g1 > 0) || (g0 > 0 && g1 < 0))) {
            return;
        }
        // At the corner the end of domain k has N = NSd: the plane is near it, at the end
        // of k or the start of the next domain that has a length.
        const double theta = BracketedRoot(g, theta0, theta1, g0, g1, kThetaTolerance);
        const Direction direction = DirectionOf(section, theta);
        const auto spans = DomainSpans(section, direction);
        int domain = k;
        double parameter = spans[k].to;
        if (g(theta) < 0) {
            for (domain = k + 1; domain + 1 < kDomainCount && !(spans[domain].to > spans[domain].from); ++domain) {
            }
            parameter = spans[domain].from;
        }
        found.push_back(contour_.NearInQuarterNear(theta, static_cast<Domain>(domain), parameter));
    }

    template <typename G>
    void Root(G g, double theta0, double theta1, double g0, double g1, std::vector<ContourPoint>& found) const {
        if (!((g0 < 0 && g1 > 0) || (g0 > 0 && g1 < 0))) {
            return;  // at a sampled point itself, or lost in rounding
        }
        found.push_back(contour_.NearInQuarter(BracketedRoot(g, theta0, theta1, g0, g1, kThetaTolerance)));
    }

    const PlanesAtN& contour_;
};

}  // namespace

const ContourPoint* PlanesAtN::FoundAt(double theta) const {
    for (std::size_t k = 0; k < std::min(found_, recent_.size()); ++k) {
        if (recent_[k].direction.theta == theta) {
            return &recent_[k];
        }
    }
    return nullptr;
}

const ContourPoint& PlanesAtN::Keep(const ContourPoint& found) const {
    ContourPoint& kept = recent_[found_++ % recent_.size()];
    kept = found;
    return kept;
}

const PathPoint* PlanesAtN::HintFor(double theta) const {
    const ContourPoint* last = Last();
    const PathPoint* hint = last != nullptr ? &last->point : nullptr;
    double distance = last != nullptr ? std::fabs(last->direction.theta - theta) : INFINITY;
    if (known_ != nullptr && !known_->empty()) {
        const auto after = std::lower_bound(known_->begin(), known_->end(), theta, [](const ContourPoint& p, double t) {
            return p.direction.theta < t;
        });
        for (const auto at : {after, after - (after != known_->begin() ? 1 : 0)}) {
            if (at != known_->end() && std::fabs(at->direction.theta - theta) < distance) {
                distance = std::fabs(at->direction.theta - theta);
                hint = &at->point;
            }
        }
    }
    return hint;
}

ContourPoint PlanesAtN::InQuarter(double theta, bool withMoments) const {
    if (const ContourPoint* here = FoundAt(theta)) {
        const Direction direction = here->direction;
        return Keep({direction, *PlaneAtNFrom(section_, direction, N_, here->point, withMoments)});
    }
    const Direction direction = DirectionOf(section_, theta);
    return Keep({direction, *PlaneAtN(section_, direction, N_, HintFor(theta), withMoments)});
}

ContourPoint PlanesAtN::NearInQuarter(double theta, bool withMoments) const {
    const Direction direction = DirectionOf(section_, theta);
    const PathPoint* hint = HintFor(theta);
    return Keep({direction, hint != nullptr ? *PlaneNearN(section_, direction, N_, *hint, withMoments)
                                            : *PlaneAtN(section_, direction, N_, nullptr, withMoments)});
}

ContourPoint PlanesAtN::NearAt(double theta) const {
    const Fold fold = FoldOf(theta);
    return Unfolded(NearInQuarter(fold.theta), theta, fold);
}

ContourPoint PlanesAtN::InQuarterNear(double theta, Domain domain, double parameter) const {
    const Direction direction = DirectionOf(section_, theta);
    return Keep({direction, *PlaneAtNNear(section_, direction, N_, domain, parameter)});
}

ContourPoint PlanesAtN::NearInQuarterNear(double theta, Domain domain, double parameter) const {
    const PathPoint* known = HintFor(theta);
    if (known == nullptr || known->domain != domain || !(known->slope > 0)) {
        return InQuarterNear(theta, domain, parameter);
    }
    PathPoint hint = *known;
    hint.parameter = parameter;
    const Direction direction = DirectionOf(section_, theta);
    return Keep({direction, *PlaneNearN(section_, direction, N_, hint)});
}

ContourPoint PlanesAtN::At(double theta) const {
    const Fold fold = FoldOf(theta);
    return Unfolded(InQuarter(fold.theta), theta, fold);
}

std::vector<ContourPoint> CornersBetween(const PlanesAtN& planes, const ContourPoint& a, const ContourPoint& b) {
    std::vector<ContourPoint> corners;
    Corners(planes).Between(a, b, corners);
    return corners;
}

QuarterPoints MergedNodes(const std::vector<ContourPoint>& samples,
                          const std::vector<std::vector<ContourPoint>>& cornersOfSteps,
                          const std::vector<bool>* known) {
    // The corners in order of θ, by reference: they are copied once, into the nodes.
    std::vector<const ContourPoint*> corners;
    for (const std::vector<ContourPoint>& step : cornersOfSteps) {
        for (const ContourPoint& corner : step) {
            corners.push_back(&corner);
        }
    }
    auto before = [](const ContourPoint& p, const ContourPoint& q) { return p.direction.theta < q.direction.theta; };
    std::sort(corners.begin(), corners.end(),
              [&](const ContourPoint* p, const ContourPoint* q) { return before(*p, *q); });
    QuarterPoints nodes;
    nodes.points.reserve(samples.size() + corners.size());
    nodes.corner.reserve(samples.size() + corners.size());
    std::size_t next = 0;
    auto add = [&](const ContourPoint& p, bool corner) {
        if (!nodes.points.empty() && p.direction.theta - nodes.points.back().direction.theta <= kThetaTolerance) {
            nodes.corner.back() = nodes.corner.back() || corner;  // one place found twice
            return;
        }
        nodes.points.push_back(p);
        nodes.corner.push_back(corner);
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (known != nullptr && !(*known)[i]) {
            continue;
        }
        for (; next < corners.size() && before(*corners[next], samples[i]); ++next) {
            add(*corners[next], true);
        }
        add(samples[i], i == 0 || i + 1 == samples.size());
    }
    return nodes;
}

QuarterPoints QuarterNodes(const PlanesAtN& planes, const std::vector<ContourPoint>& samples) {
    std::vector<std::vector<ContourPoint>> corners(samples.empty() ? 0 : samples.size() - 1);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        corners[i - 1] = CornersBetween(planes, samples[i - 1], samples[i]);
    }
    return MergedNodes(samples, corners);
}

namespace {

double QuarterTheta(int i, int steps) { return i == steps ? 90.0 : 90.0 * i / steps; }

// The plane of the quarter's sample i from a hint: within 1e-13 of N between the
// quarter's ends, whose moments are the section's about its axes and are found exactly;
// what is found from a sample is found exactly.
std::optional<ContourPoint> Sample(const ColumnSection& section, double N, int i, int steps,
                                   const std::optional<PathPoint>& hint) {
    const Direction direction = DirectionOf(section, QuarterTheta(i, steps));
    const bool end = i == 0 || i == steps;
    const std::optional<PathPoint> point = end || !hint || !(hint->slope > 0)
                                               ? PlaneAtN(section, direction, N, hint ? &*hint : nullptr)
                                               : PlaneNearN(section, direction, N, *hint);
    if (!point) {
        return std::nullopt;
    }
    return ContourPoint{direction, *point};
}

}  // namespace

std::vector<ContourPoint> QuarterContour(const ColumnSection& section, double N, int steps, int stride) {
    std::vector<ContourPoint> quarter;
    quarter.reserve(static_cast<std::size_t>(steps / stride + 1));
    for (int i = 0; i <= steps; i += stride) {
        // The search starts from the last plane, carried on along the line through the
        // last two, or the parabola through the last three, where they are of one
        // domain: the parameter is smooth in θ there.
        std::optional<PathPoint> hint;
        const std::size_t k = quarter.size();
        if (k > 0) {
            hint = quarter.back().point;
        }
        if (k > 2 && quarter[k - 2].point.domain == hint->domain && quarter[k - 3].point.domain == hint->domain) {
            const PathPoint& before = quarter[k - 2].point;
            const PathPoint& first = quarter[k - 3].point;
            hint->parameter = 3 * (hint->parameter - before.parameter) + first.parameter;
            hint->slope = 2 * hint->slope - before.slope;
        } else if (k > 1 && quarter[k - 2].point.domain == hint->domain) {
            hint->parameter += hint->parameter - quarter[k - 2].point.parameter;
        }
        const std::optional<ContourPoint> point = Sample(section, N, i, steps, hint);
        if (!point) {
            return {};
        }
        quarter.push_back(*point);
        if (i < steps && i + stride > steps) {
            i = steps - stride;  // the quarter's end, whatever the stride
        }
    }
    return quarter;
}

std::optional<ContourPoint> SampleBetween(const ColumnSection& section, double N, int i, int steps,
                                          const ContourPoint& below, int belowIndex, const ContourPoint& above,
                                          int aboveIndex, const ContourPoint* third, int thirdIndex) {
    // The search starts on the line between the samples on either side where they are of
    // one domain, on the parabola through them and a third where it is of it too, and
    // from the nearer of them where they are not.
    const double f = static_cast<double>(i - belowIndex) / (aboveIndex - belowIndex);
    PathPoint hint = f <= 0.5 ? below.point : above.point;
    if (below.point.domain == above.point.domain) {
        hint.slope = below.point.slope + (above.point.slope - below.point.slope) * f;
        if (third != nullptr && third->point.domain == below.point.domain) {
            const double x = i;
            const double x0 = belowIndex;
            const double x1 = aboveIndex;
            const double x2 = thirdIndex;
            hint.parameter = below.point.parameter * (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2)) +
                             above.point.parameter * (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2)) +
                             third->point.parameter * (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
        } else {
            hint.parameter = below.point.parameter + (above.point.parameter - below.point.parameter) * f;
        }
    }
    return Sample(section, N, i, steps, hint);
}

std::vector<ContourPoint> MirroredContour(const std::vector<ContourPoint>& quarter, int stride) {
    std::vector<ContourPoint> round;
    if (quarter.empty()) {
        return round;
    }
    const int last = static_cast<int>(quarter.size()) - 1;
    round.reserve(4 * quarter.size());
    for (int i = 0; i < last; i += stride) {  // 0 ≤ θ < 90
        round.push_back(quarter[i]);
    }
    for (int i = last; i > 0; i -= stride) {  // 90 ≤ θ < 180
        round.push_back(MirroredPoint(quarter[i], 180 - quarter[i].direction.theta));
    }
    for (int i = 0; i < last; i += stride) {  // 180 ≤ θ < 270
        round.push_back(MirroredPoint(quarter[i], 180 + quarter[i].direction.theta));
    }
    for (int i = last; i > 0; i -= stride) {  // 270 ≤ θ < 360
        round.push_back(MirroredPoint(quarter[i], 360 - quarter[i].direction.theta));
    }
    return round;
}

std::vector<RoundMoments> MirroredMoments(const std::vector<ContourPoint>& quarter) {
    std::vector<RoundMoments> round;
    if (quarter.empty()) {
        return round;
    }
    const int last = static_cast<int>(quarter.size()) - 1;
    round.reserve(4 * quarter.size());
    auto add = [&](const ContourPoint& p, double theta) {
        const Fold fold = FoldOf(theta);
        round.push_back({theta, p.point.forces.Mx * fold.sx, p.point.forces.My * fold.sy});
    };
    for (int i = 0; i < last; ++i) {
        round.push_back({quarter[i].direction.theta, quarter[i].point.forces.Mx, quarter[i].point.forces.My});
    }
    for (int i = last; i > 0; --i) {
        add(quarter[i], 180 - quarter[i].direction.theta);
    }
    for (int i = 0; i < last; ++i) {
        add(quarter[i], 180 + quarter[i].direction.theta);
    }
    for (int i = last; i > 0; --i) {
        add(quarter[i], 360 - quarter[i].direction.theta);
    }
    return round;
}

std::vector<ContourPoint> Contour(const ColumnSection& section, double N, int count) {
    return MirroredContour(QuarterContour(section, N, count / 4));
}

}  // namespace sarvo::column
