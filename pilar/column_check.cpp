#include "pilar/column_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sarvo::pilar {

namespace {

// Directions sampled to find where the ray and the envelope's nearest point lie; each is
// then refined on the exact contour.
constexpr int kSampledDirections = kContourRows;
constexpr double kStep = 360.0 / kSampledDirections;

// A root of f between a and b, where f(a) and f(b) have opposite signs: regula falsi
// with the Illinois halving, which keeps the bracket, down to the last bits of x.
template <typename F>
double BracketedRoot(F f, double a, double b, double fa, double fb) {
    int lastMoved = 0;
    for (int i = 0; i < 200; ++i) {
        double x = a - fa * (b - a) / (fb - fa);
        if (!(x > std::min(a, b) && x < std::max(a, b))) {
            x = a + (b - a) / 2;
            if (x == a || x == b) {
                break;
            }
        }
        const double fx = f(x);
        if (fx == 0) {
            return x;
        }
        if ((fx < 0) == (fb < 0)) {
            b = x;
            fb = fx;
            if (lastMoved == 1) {
                fa /= 2;
            }
            lastMoved = 1;
        } else {
            a = x;
            fa = fx;
            if (lastMoved == -1) {
                fb /= 2;
            }
            lastMoved = -1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

// The least value of f on [a, b] and its place, by Brent's method: parabolic steps
// where f is smooth, golden sections where it is not (a kink at a corner of the
// contour), to `tolerance` in x; it stops early once f falls below `stopBelow`.
struct Minimum {
    double x;
    double value;
};

template <typename F>
Minimum BrentMinimum(F f, double a, double b, double tolerance, double stopBelow = -INFINITY) {
    constexpr double kGolden = 0.3819660112501051;  // (3 − √5)/2
    double x = a + kGolden * (b - a);
    double w = x;
    double v = x;
    double fx = f(x);
    double fw = fx;
    double fv = fx;
    double d = 0;
    double e = 0;
    for (int i = 0; i < 100 && fx >= stopBelow; ++i) {
        const double middle = (a + b) / 2;
        const double tol1 = tolerance;
        const double tol2 = 2 * tol1;
        if (std::fabs(x - middle) <= tol2 - (b - a) / 2) {
            break;
        }
        bool golden = true;
        if (std::fabs(e) > tol1) {
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) {
                p = -p;
            } else {
                q = -q;
            }
            r = e;
            e = d;
            if (std::fabs(p) < std::fabs(q * r / 2) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2) {
                    d = x < middle ? tol1 : -tol1;
                }
                golden = false;
            }
        }
        if (golden) {
            e = (x < middle ? b : a) - x;
            d = kGolden * e;
        }
        const double u = x + (std::fabs(d) >= tol1 ? d : (d > 0 ? tol1 : -tol1));
        const double fu = f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return {x, fx};
}

class ContourAtN {
public:
    ContourAtN(const ColumnSection& section, double N) : section_(section), N_(N) {}

    // The searches on θ move by small steps: each plane starts from the last one.
    ContourPoint At(double theta) const {
        const Direction direction = DirectionOf(section_, theta);
        const PathPoint point = *PlaneAtN(section_, direction, N_, last_ ? &*last_ : nullptr);
        last_ = point;
        return {direction, point};
    }

private:
    const ColumnSection& section_;
    double N_;
    mutable std::optional<PathPoint> last_;
};

// The nearest crossing of the ray through (MxSd, MySd) with the contour: every sampled
// step whose ends lie on either side of the ray is solved on θ, and the steps beside
// the ray whose ends lie on one side are searched for a dip across it, which a dent at
// a corner of the contour makes.
class RayOnContour {
public:
    RayOnContour(const ContourAtN& contour, double Mx, double My)
        : contour_(contour), length_(std::hypot(Mx, My)), rx_(Mx / length_), ry_(My / length_) {}

    void Search(const std::vector<ContourPoint>& samples) {
        const int count = static_cast<int>(samples.size());
        std::vector<int> beside;
        for (int i = 0; i < count; ++i) {
            const ContourPoint& p = samples[i];
            const ContourPoint& q = samples[(i + 1) % count];
            const double a = Across(p);
            const double b = Across(q);
            const double theta0 = p.direction.theta;
            const double theta1 = theta0 + kStep;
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
        std::sort(beside.begin(), beside.end(), [&](int i, int j) { return Gap(samples[i]) < Gap(samples[j]); });
        for (std::size_t k = 0; k < beside.size() && k < 2; ++k) {
            SearchDip(samples, beside[k]);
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

    void SearchDip(const std::vector<ContourPoint>& samples, int i) {
        const int count = static_cast<int>(samples.size());
        const ContourPoint& p = samples[i];
        const ContourPoint& q = samples[(i + 1) % count];
        const double side = Across(p) + Across(q) < 0 ? -1 : 1;
        const double theta0 = p.direction.theta;
        const double theta1 = theta0 + kStep;
        auto toward = [&](double t) { return side * Across(contour_.At(t)); };
        const auto [lowest, depth] = BrentMinimum(toward, theta0, theta1, 1e-9 * kStep, 0);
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
// farther out, so the least is on the nearest crossing). The two least samples are
// refined on the exact contour.
double EnvelopeFactor(const ContourAtN& contour, const std::vector<ContourPoint>& samples, double Mxmin,
                      double Mymin) {
    const int count = static_cast<int>(samples.size());
    std::vector<int> order(samples.size());
    for (int i = 0; i < count; ++i) {
        order[i] = i;
    }
    auto norm = [&](int i) { return EnvelopeNorm(samples[i], Mxmin, Mymin); };
    std::sort(order.begin(), order.end(), [&](int i, int j) { return norm(i) < norm(j); });
    double least = norm(order[0]);
    for (int k = 0; k < 2 && k < count; ++k) {
        const double theta = samples[order[k]].direction.theta;
        auto f = [&](double t) { return EnvelopeNorm(contour.At(t), Mxmin, Mymin); };
        least = std::min(least, BrentMinimum(f, theta - kStep, theta + kStep, 1e-9 * kStep).value);
    }
    return least;
}

}  // namespace

std::vector<ContourPoint> Contour(const ColumnSection& section, double N, int count) {
    std::vector<ContourPoint> contour;
    contour.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Direction direction = DirectionOf(section, 360.0 * i / count);
        const std::optional<PathPoint> point = PlaneAtN(section, direction, N, i > 0 ? &contour.back().point : nullptr);
        if (!point) {
            return {};
        }
        contour.push_back({direction, *point});
    }
    return contour;
}

std::vector<ContourPoint> Refined(const ColumnSection& section, double N, const std::vector<ContourPoint>& coarse) {
    std::vector<ContourPoint> contour;
    contour.reserve(2 * coarse.size());
    const double halfStep = 180.0 / static_cast<double>(coarse.size());
    for (const ContourPoint& point : coarse) {
        contour.push_back(point);
        const Direction direction = DirectionOf(section, point.direction.theta + halfStep);
        const std::optional<PathPoint> between = PlaneAtN(section, direction, N, &point.point);
        if (!between) {
            return {};
        }
        contour.push_back({direction, *between});
    }
    return contour;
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
    check.contour = Contour(section, N, kSampledDirections);
    if (check.contour.empty()) {
        check.range = AxialRange::Outside;  // values a double cannot follow along the path
        return check;
    }
    if (std::fabs(in.NSd - v.Nt) <= tolerance || std::fabs(in.NSd - v.Nc) <= tolerance) {
        check.range = AxialRange::AtAnEnd;
        return check;
    }

    const ContourAtN contour(section, in.NSd);
    const std::vector<ContourPoint>& samples = check.contour;
    check.MRdxx = samples[0].point.forces.Mx;
    check.MRdyy = samples[kSampledDirections / 4].point.forces.My;
    if (!check.nullMoments) {
        RayOnContour ray(contour, in.MxSd, in.MySd);
        ray.Search(samples);
        check.FS = ray.Factor();
        check.MxRd = check.FS * in.MxSd;
        check.MyRd = check.FS * in.MySd;
        if (check.FS > 0) {
            check.resisting = contour.At(ray.theta());
        }
    }
    if (check.envelopeApplies) {
        check.FSmin = EnvelopeFactor(contour, samples, check.Mxmin, check.Mymin);
    }
    check.Aprox = std::pow(std::fabs(in.MxSd) / check.MRdxx, kAproxExponent) +
                  std::pow(std::fabs(in.MySd) / check.MRdyy, kAproxExponent);
    return check;
}

}  // namespace sarvo::pilar
