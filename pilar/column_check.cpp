#include "pilar/column_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numbers/root_finding.h"

namespace sarvo::pilar {

namespace {

using numbers::BracketedRoot;
using numbers::BrentMinimum;

// The quarter's sampled step, and how closely a search on θ places what it finds.
constexpr double kStep = 90.0 / kQuarterSteps;
constexpr double kThetaTolerance = 1e-9 * kStep;

// θ carried into the quarter 0 ≤ θ ≤ 90, and the signs that carry the quarter's moments
// back: −θ mirrors My, 180° − θ mirrors Mx.
struct Fold {
    double theta;
    double sx;
    double sy;
};

Fold FoldOf(double theta) {
    const double t = std::fmod(std::fmod(theta, 360.0) + 360.0, 360.0);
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

class ContourAtN {
public:
    ContourAtN(const ColumnSection& section, double N) : section_(section), N_(N) {}

    const ColumnSection& section() const { return section_; }
    double N() const { return N_; }

    // A direction of the quarter. The searches on θ move by small steps: each plane
    // starts from the last one.
    ContourPoint InQuarter(double theta) const {
        const Direction direction = DirectionOf(section_, theta);
        const PathPoint point = *PlaneAtN(section_, direction, N_, last_ ? &*last_ : nullptr);
        last_ = point;
        return {direction, point};
    }

    ContourPoint At(double theta) const {
        const Fold fold = FoldOf(theta);
        return Unfolded(InQuarter(fold.theta), theta, fold);
    }

private:
    const ColumnSection& section_;
    double N_;
    mutable std::optional<PathPoint> last_;
};

// Where a bar's strain stands against the places where its force turns: below −εyd,
// below 0 (where the concrete it displaces begins), below +εyd, beyond.
int BarRegion(double strain, double Epyd) { return (strain > -Epyd) + (strain > 0) + (strain >= Epyd); }

double RegionThreshold(int below, double Epyd) { return below == 0 ? -Epyd : below == 1 ? 0 : Epyd; }

double BarStrain(const StrainField& field, const Bar& bar) { return field.e0 + field.kx * bar.x + field.ky * bar.y; }

StrainField FieldOfPoint(const ContourPoint& p) { return FieldOf(p.point.plane, p.direction); }

// Between two points of the quarter the contour is smooth but where its plane passes
// from one domain to the next, or a bar's strain passes −εyd, 0 or +εyd: there it may
// have a corner, and a corner can be its nearest point to the origin or to the ellipse,
// or where it meets a ray. Each such place is found on θ and added as a point.
class Corners {
public:
    explicit Corners(const ContourAtN& contour) : contour_(contour) {}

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
                auto g = [&](double theta) { return BarStrain(FieldOfPoint(contour_.InQuarter(theta)), bar) - threshold; };
                Root(g, a.direction.theta, b.direction.theta, sa - threshold, sb - threshold, found);
            }
        }
    }

private:
    // The plane that ends domain k has N = NSd where the contour passes into the next.
    void DomainEnd(int k, double theta0, double theta1, std::vector<ContourPoint>& found) const {
        const ColumnSection& section = contour_.section();
        auto g = [&](double theta) {
            const Direction direction = DirectionOf(section, theta);
            const DomainSpan span = DomainSpans(section, direction)[k];
            if (!(span.to > span.from)) {
                return 0.0;  // domain 3 when x34 = x23: no length, no end of its own
            }
            return PointOfPath(static_cast<Domain>(k), span.to, section, direction).forces.N - contour_.N();
        };
        Root(g, theta0, theta1, g(theta0), g(theta1), found);
    }

    template <typename G>
    void Root(G g, double theta0, double theta1, double g0, double g1, std::vector<ContourPoint>& found) const {
        if (!((g0 < 0 && g1 > 0) || (g0 > 0 && g1 < 0))) {
            return;  // at a sampled point itself, or lost in rounding
        }
        found.push_back(contour_.InQuarter(BracketedRoot(g, theta0, theta1, g0, g1, kThetaTolerance)));
    }

    const ContourAtN& contour_;
};

// The quarter's sampled points with the corners between them, in order of θ; between
// two corners (the quarter's ends count as such) the contour is smooth.
struct QuarterPoints {
    std::vector<ContourPoint> points;
    std::vector<bool> corner;
};

QuarterPoints QuarterNodes(const ContourAtN& contour, const std::vector<ContourPoint>& samples) {
    std::vector<ContourPoint> corners;
    const Corners finder(contour);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        finder.Between(samples[i - 1], samples[i], corners);
    }
    auto before = [](const ContourPoint& p, const ContourPoint& q) { return p.direction.theta < q.direction.theta; };
    std::sort(corners.begin(), corners.end(), before);
    QuarterPoints nodes;
    nodes.points.reserve(samples.size() + corners.size());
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
        for (; next < corners.size() && before(corners[next], samples[i]); ++next) {
            add(corners[next], true);
        }
        add(samples[i], i == 0 || i + 1 == samples.size());
    }
    return nodes;
}

// The nearest crossing of the ray through (MxSd, MySd) with the contour: every step
// between the contour's points (its samples and corners, all round) whose ends lie on
// either side of the ray is solved on θ, and the two steps beside the ray whose ends lie
// on one side are searched for a dip across it.
class RayOnContour {
public:
    RayOnContour(const ContourAtN& contour, double Mx, double My)
        : contour_(contour), length_(std::hypot(Mx, My)), rx_(Mx / length_), ry_(My / length_) {}

    void Search(const std::vector<ContourPoint>& round) {
        const int count = static_cast<int>(round.size());
        std::vector<int> beside;
        for (int i = 0; i < count; ++i) {
            const ContourPoint& p = round[i];
            const ContourPoint& q = round[(i + 1) % count];
            const double a = Across(p);
            const double b = Across(q);
            const double theta0 = p.direction.theta;
            const double theta1 = i + 1 < count ? q.direction.theta : q.direction.theta + 360;
            if (a == 0) {
                Consider(p);
            }
            if (Along(p) <= 0 && Along(q) <= 0) {
                continue;  // behind the origin
            }
            if ((a < 0) != (b < 0) && a != 0 && b != 0) {
                Solve(theta0, theta1, a, b);
            } else {
                beside.push_back(i);
            }
        }
        // The two steps on each side that come nearest the ray, by the angle they leave.
        std::sort(beside.begin(), beside.end(), [&](int i, int j) { return Gap(round[i]) < Gap(round[j]); });
        for (std::size_t k = 0; k < beside.size() && k < 2; ++k) {
            const int i = beside[k];
            SearchDip(round[i], round[(i + 1) % count], i + 1 < count ? 0 : 360);
        }
    }

    double Factor() const { return std::isinf(nearest_) ? 0 : nearest_ / length_; }
    double theta() const { return nearestTheta_; }

private:
    double Across(const ContourPoint& p) const { return p.point.forces.Mx * ry_ - p.point.forces.My * rx_; }
    double Along(const ContourPoint& p) const { return p.point.forces.Mx * rx_ + p.point.forces.My * ry_; }
    double Gap(const ContourPoint& p) const {
        return std::fabs(Across(p)) / std::max(std::hypot(p.point.forces.Mx, p.point.forces.My), 1e-300);
    }

    void Consider(const ContourPoint& p) {
        const double along = Along(p);
        if (along > 0 && along < nearest_) {
            nearest_ = along;
            nearestTheta_ = p.direction.theta;
        }
    }

    void Solve(double theta0, double theta1, double a, double b) {
        const double theta = BracketedRoot([&](double t) { return Across(contour_.At(t)); }, theta0, theta1, a, b);
        Consider(contour_.At(theta));
    }

    // `turn` is 360 for the step that closes the circle.
    void SearchDip(const ContourPoint& p, const ContourPoint& q, double turn) {
        const double side = Across(p) + Across(q) < 0 ? -1 : 1;
        const double theta0 = p.direction.theta;
        const double theta1 = q.direction.theta + turn;
        auto toward = [&](double t) { return side * Across(contour_.At(t)); };
        // Between two of the contour's points it is smooth: a dip between them falls
        // away from both.
        const double probe = 1e-6 * (theta1 - theta0);
        if (!(toward(theta0 + probe) < side * Across(p)) || !(toward(theta1 - probe) < side * Across(q))) {
            return;
        }
        const auto [lowest, depth] = BrentMinimum(toward, theta0, theta1, kThetaTolerance, 0);
        if (depth > 0) {
            return;
        }
        const ContourPoint bottom = contour_.At(lowest);
        if (depth == 0) {
            Consider(bottom);
            return;
        }
        Solve(theta0, lowest, Across(p), Across(bottom));
        Solve(lowest, theta1, Across(bottom), Across(q));
    }

    const ContourAtN& contour_;
    double length_;
    double rx_;
    double ry_;
    double nearest_ = std::numeric_limits<double>::infinity();
    double nearestTheta_ = 0;
};

// The envelope's norm of a contour point: 1 on the ellipse, t on t times it.
double EnvelopeNorm(const ContourPoint& p, double Mxmin, double Mymin) {
    return std::hypot(p.point.forces.Mx / Mxmin, p.point.forces.My / Mymin);
}

// The largest t for which t times the ellipse lies inside the contour: the least
// envelope norm over the contour (a point behind the nearest crossing of its own ray is
// farther out, so the least is on the nearest crossing). The ellipse is symmetric like
// the contour, so the quarter holds it. Between two of the quarter's points the norm is
// smooth, so a least value between them falls away from a point that is no higher than
// its neighbours on that smooth piece: each step beside such a point whose norm falls
// away from it is searched.
double EnvelopeFactor(const ContourAtN& contour, const QuarterPoints& nodes, double Mxmin, double Mymin) {
    auto f = [&](double theta) { return EnvelopeNorm(contour.InQuarter(theta), Mxmin, Mymin); };
    const int count = static_cast<int>(nodes.points.size());
    std::vector<double> norms(nodes.points.size());
    for (int i = 0; i < count; ++i) {
        norms[i] = EnvelopeNorm(nodes.points[i], Mxmin, Mymin);
    }
    double least = *std::min_element(norms.begin(), norms.end());
    // Point i, seen from its step towards j: no higher than j, nor than its other
    // neighbour where the norm is smooth through it.
    auto lowestOfItsPiece = [&](int i, int j) {
        const int k = 2 * i - j;
        return norms[i] <= norms[j] && (nodes.corner[i] || norms[i] <= norms[k]);
    };
    for (int i = 0; i + 1 < count; ++i) {
        const double theta0 = nodes.points[i].direction.theta;
        const double theta1 = nodes.points[i + 1].direction.theta;
        const double probe = 1e-6 * (theta1 - theta0);
        const bool fallsFromStart = lowestOfItsPiece(i, i + 1) && f(theta0 + probe) < norms[i];
        const bool fallsFromEnd = !fallsFromStart && lowestOfItsPiece(i + 1, i) && f(theta1 - probe) < norms[i + 1];
        if (fallsFromStart || fallsFromEnd) {
            least = std::min(least, BrentMinimum(f, theta0, theta1, kThetaTolerance).value);
        }
    }
    return least;
}

ContourPoint MirroredPoint(const ContourPoint& folded, double theta) { return Unfolded(folded, theta, FoldOf(theta)); }

}  // namespace

std::vector<ContourPoint> QuarterContour(const ColumnSection& section, double N, int steps) {
    std::vector<ContourPoint> quarter;
    quarter.reserve(static_cast<std::size_t>(steps + 1));
    for (int i = 0; i <= steps; ++i) {
        const Direction direction = DirectionOf(section, i == steps ? 90.0 : 90.0 * i / steps);
        const std::optional<PathPoint> point = PlaneAtN(section, direction, N, i > 0 ? &quarter.back().point : nullptr);
        if (!point) {
            return {};
        }
        quarter.push_back({direction, *point});
    }
    return quarter;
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

std::vector<ContourPoint> Contour(const ColumnSection& section, double N, int count) {
    return MirroredContour(QuarterContour(section, N, count / 4));
}

bool ColumnCheck::Adequate() const {
    return range != AxialRange::Outside && (nullMoments || FS >= 1) && (!envelopeApplies || FSmin >= 1);
}

ColumnCheck CheckColumn(const ColumnSection& section) {
    const ColumnInput& in = section.input();
    const ColumnValues& v = section.values();
    ColumnCheck check;
    check.nullMoments = in.MxSd == 0 && in.MySd == 0;
    check.envelopeApplies = in.NSd > 0;
    check.Mxmin = in.Mxmin.value_or(in.NSd * (1.5 + 0.03 * in.hx));
    check.Mymin = in.Mymin.value_or(in.NSd * (1.5 + 0.03 * in.hy));

    // A sum over the bars at pure tension may miss −As·fyd in its last bits.
    const double tolerance = 1e-12 * section.ForceScale();
    if (in.NSd < v.Nt - tolerance || in.NSd > v.Nc + tolerance) {
        check.range = AxialRange::Outside;
        return check;
    }
    // At an end, the plane of pure tension or pure compression for every direction.
    const double N = std::clamp(in.NSd, v.Nt, v.Nc);
    check.quarter = QuarterContour(section, N, kQuarterSteps);
    if (check.quarter.empty()) {
        check.range = AxialRange::Outside;  // values a double cannot follow along the path
        return check;
    }
    check.contour = MirroredContour(check.quarter, kQuarterSteps * 4 / kContourRows);
    if (std::fabs(in.NSd - v.Nt) <= tolerance || std::fabs(in.NSd - v.Nc) <= tolerance) {
        check.range = AxialRange::AtAnEnd;
        return check;
    }

    const ContourAtN contour(section, in.NSd);
    check.MRdxx = check.quarter.front().point.forces.Mx;
    check.MRdyy = check.quarter.back().point.forces.My;
    const QuarterPoints nodes = QuarterNodes(contour, check.quarter);
    if (!check.nullMoments) {
        RayOnContour ray(contour, in.MxSd, in.MySd);
        ray.Search(MirroredContour(nodes.points));
        check.FS = ray.Factor();
        check.MxRd = check.FS * in.MxSd;
        check.MyRd = check.FS * in.MySd;
        if (check.FS > 0) {
            check.resisting = contour.At(ray.theta());
        }
    }
    if (check.envelopeApplies) {
        check.FSmin = EnvelopeFactor(contour, nodes, check.Mxmin, check.Mymin);
    }
    check.Aprox = std::pow(std::fabs(in.MxSd) / check.MRdxx, kAproxExponent) +
                  std::pow(std::fabs(in.MySd) / check.MRdyy, kAproxExponent);
    return check;
}

}  // namespace sarvo::pilar
