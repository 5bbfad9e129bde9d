#include "platform/column/column_model.h"

#include "platform/nbr6118/design_strengths.h"
#include "platform/numbers/finite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace sarvo::column {

namespace {

std::vector<Bar> LayBars(const ColumnInput& in) {
    const double X = in.hx / 2 - in.dl;
    const double Y = in.hy / 2 - in.dl;
    auto along = [](double from, double to, int i, int count) { return from + (to - from) * i / (count - 1); };
    std::vector<Bar> bars;
    bars.reserve(static_cast<std::size_t>(2 * in.nx + 2 * in.ny - 4));
    for (int i = 0; i < in.nx; ++i) {
        bars.push_back({along(-X, X, i, in.nx), -Y});
    }
    for (int j = 1; j < in.ny; ++j) {
        bars.push_back({X, along(-Y, Y, j, in.ny)});
    }
    for (int i = 1; i < in.nx; ++i) {
        bars.push_back({along(X, -X, i, in.nx), Y});
    }
    for (int j = 1; j < in.ny - 1; ++j) {
        bars.push_back({-X, along(Y, -Y, j, in.ny)});
    }
    return bars;
}

// A polynomial a0 + a1·r + a2·r² in the distance r from a piece's start.
struct Quadratic {
    double a0 = 0;
    double a1 = 0;
    double a2 = 0;

    double operator()(double r) const { return a0 + (a1 + a2 * r) * r; }
    double Slope(double r) const { return a1 + 2 * a2 * r; }
    double Curvature() const { return 2 * a2; }
    double Integral(double L) const { return ((a2 * L / 3 + a1 / 2) * L + a0) * L; }
};

// The chord of the rectangle |x| ≤ A, |y| ≤ B on the line s = const across the unit
// direction (ux, uy), as the range [t1, t2] of the coordinate t along (−uy, ux).
struct Chord {
    double t1 = 0;
    double t2 = 0;
};

// The chords follow the rectangle's outline: from the corner of least s to the opposite
// one, two paths, each through one of the other corners, along which t is linear in s.
// Interpolated along those edges, never solved from an edge's line (which divides by a
// component of the direction that may be all but zero), a chord is exact at the corners
// and loses precision only inside an edge that s all but skips, where it does not count.
class Chords {
public:
    Chords(double ux, double uy, double A, double B) {
        // The corners in order round the rectangle; the one of least s, its two
        // neighbours and the one opposite (ties, on a direction along an axis, broken
        // either way: the paths stay the rectangle's edges).
        const double xs[] = {-A, A, A, -A};
        const double ys[] = {-B, -B, B, B};
        std::array<Corner, 4> round{};
        int least = 0;
        for (int i = 0; i < 4; ++i) {
            round[i] = {xs[i] * ux + ys[i] * uy, -xs[i] * uy + ys[i] * ux};
            least = round[i].s < round[least].s ? i : least;
        }
        first_ = round[least];
        left_ = round[(least + 1) % 4];
        right_ = round[(least + 3) % 4];
        last_ = round[(least + 2) % 4];
    }

    // The corners' s, in order: where the chord's length changes slope.
    std::array<double, 4> CornersS() const {
        return {first_.s, std::min(left_.s, right_.s), std::max(left_.s, right_.s), last_.s};
    }

    Chord At(double s) const {
        const double a = OnPath(left_, s);
        const double b = OnPath(right_, s);
        return {std::min(a, b), std::max(a, b)};
    }

private:
    struct Corner {
        double s;
        double t;
    };

    // t on the path from the first corner through `middle` to the last, at s.
    double OnPath(const Corner& middle, double s) const {
        return s < middle.s ? Along(first_, middle, s) : Along(middle, last_, s);
    }

    static double Along(const Corner& p, const Corner& q, double s) {
        if (!(q.s > p.s)) {
            return p.t;
        }
        const double f = std::clamp((s - p.s) / (q.s - p.s), 0.0, 1.0);
        return p.t + (q.t - p.t) * f;
    }

    Corner first_{};
    Corner left_{};
    Corner right_{};
    Corner last_{};
};

// Gauss and Legendre's five points and weights on [0, 1], for the pieces of the
// parabola that are short against their distance to its end.
constexpr std::array<double, 5> kGaussNodes = {
    0.046910077030668004, 0.23076534494715845, 0.5, 0.76923465505284155, 0.95308992296933200};
constexpr std::array<double, 5> kGaussWeights = {
    0.11846344252809454, 0.23931433524968324, 0.28444444444444444, 0.23931433524968324, 0.11846344252809454};
constexpr double kShortPiece = 0.1;

// vⁿ for v in [0, 1]; the classes up to C50 have n = 2, which needs no pow.
double Power(double v, double n) { return n == 2 ? v * v : std::pow(std::max(0.0, v), n); }

}  // namespace

ColumnSection::ColumnSection(const ColumnInput& in) : input_(in), bars_(LayBars(in)) {
    const nbr6118::ConcreteParameters concrete = nbr6118::ConcreteParametersOf(in.fck);
    ColumnValues& v = values_;
    v.etac = concrete.etac;
    v.n = concrete.n;
    v.Epc2 = concrete.Epc2;
    v.Epcu = concrete.Epcu;
    v.fcd = nbr6118::DesignConcreteStrength(in.fck, in.Gmc);
    v.Sgcd = 0.85 * v.etac * v.fcd;
    v.fyd = nbr6118::DesignSteelStrength(in.fyk, in.Gms);
    v.Epyd = nbr6118::YieldStrain(v.fyd);
    v.Ab = std::numbers::pi * in.fi * in.fi / 400;
    v.bars = static_cast<int>(bars_.size());
    v.As = v.bars * v.Ab;
    // −As·fyd, unless the steel cannot yield within its 1 % (εyd ≥ 1 %, a very high fyd).
    v.Nt = v.As * SteelStress(-nbr6118::kSteelStrainLimit);
    v.Nc = v.Sgcd * in.hx * in.hy + v.As * (SteelStress(v.Epc2) - v.Sgcd);
}

double ColumnSection::ConcreteStress(double strain) const {
    const ColumnValues& v = values_;
    if (!(strain > 0)) {
        return 0;
    }
    if (strain >= v.Epc2) {
        return v.Sgcd;
    }
    return v.Sgcd * (1 - Power(1 - strain / v.Epc2, v.n));
}

bool ColumnSection::Finite() const {
    const ColumnValues& v = values_;
    if (!numbers::AllFinite({v.etac, v.n, v.Epc2, v.Epcu, v.fcd, v.Sgcd, v.fyd, v.Epyd, v.Ab, v.As, v.Nt, v.Nc, ForceScale()})) {
        return false;
    }
    return std::all_of(bars_.begin(), bars_.end(),
                       [](const Bar& bar) { return std::isfinite(bar.x) && std::isfinite(bar.y); });
}

double ColumnSection::ForceScale() const {
    return values_.Sgcd * input_.hx * input_.hy + values_.As * values_.fyd;
}

ColumnForces ColumnSection::PlaneForces(const StrainField& plane) const { return Forces<true>(plane); }

double ColumnSection::PlaneAxialForce(const StrainField& plane) const { return Forces<false>(plane).N; }

// The moments' sums, where asked for, beside N's, which are the same either way.
template <bool kMoments>
ColumnForces ColumnSection::Forces(const StrainField& plane) const {
    ColumnForces f = ConcreteForces<kMoments>(plane);
    for (const Bar& bar : bars_) {
        const double strain = plane.e0 + plane.kx * bar.x + plane.ky * bar.y;
        const double force = values_.Ab * (SteelStress(strain) - ConcreteStress(strain));
        f.N += force;
        if constexpr (kMoments) {
            f.Mx += force * bar.x;
            f.My += force * bar.y;
        }
    }
    return f;
}

// The stress depends on the coordinate s along the plane's gradient alone, and across s
// the rectangle's chord [t1, t2] is linear between the corners' values of s. Cut at the
// corners and where the strain is 0 and εc2, each piece integrates in closed form: a
// constant stress against a polynomial, or the parabola σcd · (1 − vⁿ), v = 1 − ε/εc2
// linear in s, against a polynomial of degree two by parts, for any n.
template <bool kMoments>
ColumnForces ColumnSection::ConcreteForces(const StrainField& plane) const {
    const ColumnValues& v = values_;
    const double A = input_.hx / 2;
    const double B = input_.hy / 2;
    const double g = std::sqrt(plane.kx * plane.kx + plane.ky * plane.ky);
    if (g == 0) {
        return {ConcreteStress(plane.e0) * input_.hx * input_.hy, 0, 0};
    }
    const double ux = plane.kx / g;
    const double uy = plane.ky / g;
    const Chords chords(ux, uy, A, B);
    const std::array<double, 4> corners = chords.CornersS();
    const double first = corners[0];
    const double last = corners[3];
    std::array<double, 6> cuts{corners[0], corners[1], corners[2], corners[3], -plane.e0 / g, (v.Epc2 - plane.e0) / g};
    // Insertion: the corners come in order already.
    for (std::size_t i = 4; i < cuts.size(); ++i) {
        for (std::size_t j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) {
            std::swap(cuts[j], cuts[j - 1]);
        }
    }
    // A piece's end is the next one's start: its chord is found once.
    double chordS = std::numeric_limits<double>::quiet_NaN();
    Chord chordAtS;
    auto chordAt = [&](double s) {
        if (!(s == chordS)) {
            chordS = s;
            chordAtS = chords.At(s);
        }
        return chordAtS;
    };

    const double n = v.n;
    const double k1 = 1 / (n + 1);
    const double k2 = k1 / (n + 2);
    const double k3 = k2 / (n + 3);
    double N = 0;
    double S = 0;  // ∫ σ · s dA
    double T = 0;  // ∫ σ · t dA
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double s0 = std::clamp(cuts[i - 1], first, last);
        const double s1 = std::clamp(cuts[i], first, last);
        const double L = s1 - s0;
        if (!(L > 0)) {
            continue;
        }
        const double strainStart = plane.e0 + g * s0;
        const double strainMiddle = plane.e0 + g * (s0 + L / 2);
        if (strainMiddle <= 0) {
            continue;
        }
        const Chord c0 = chordAt(s0);
        const Chord c1 = chordAt(s1);
        // The width, the width times s, and the chord's first moment in t, in r = s − s0.
        const double dt1 = (c1.t1 - c0.t1) / L;
        const double dt2 = (c1.t2 - c0.t2) / L;
        const Quadratic width{c0.t2 - c0.t1, dt2 - dt1, 0};
        const Quadratic sWidth{s0 * width.a0, width.a0 + s0 * width.a1, width.a1};
        const Quadratic tMoment{(c0.t2 * c0.t2 - c0.t1 * c0.t1) / 2, c0.t2 * dt2 - c0.t1 * dt1,
                                (dt2 * dt2 - dt1 * dt1) / 2};
        if (strainMiddle >= v.Epc2) {
            N += v.Sgcd * width.Integral(L);
            if constexpr (kMoments) {
                S += v.Sgcd * sWidth.Integral(L);
                T += v.Sgcd * tMoment.Integral(L);
            }
            continue;
        }
        // ∫ P · vⁿ dr = [−vⁿ · (P·D/(n+1) + P'·D²/((n+1)(n+2)) + P''·D³/((n+1)(n+2)(n+3)))],
        // with D = (εc2 − ε)/g the distance to where the parabola ends, at both ends of
        // the piece; vⁿ once for each end. Its terms grow as D/L against the integral, so
        // a piece much shorter than D, where the stress hardly changes, takes Gauss and
        // Legendre's five points instead, whose error goes as (L/D)¹⁰.
        const double D0 = std::max(0.0, (v.Epc2 - strainStart) / g);
        const double D1 = std::max(0.0, (v.Epc2 - (strainStart + g * L)) / g);
        if (L < kShortPiece * D0) {
            std::array<double, 5> stress{};
            for (int k = 0; k < 5; ++k) {
                stress[k] = ConcreteStress(strainStart + g * L * kGaussNodes[k]);
            }
            auto gauss = [&](const Quadratic& P) {
                double sum = 0;
                for (int k = 0; k < 5; ++k) {
                    sum += kGaussWeights[k] * stress[k] * P(L * kGaussNodes[k]);
                }
                return sum * L;
            };
            N += gauss(width);
            if constexpr (kMoments) {
                S += gauss(sWidth);
                T += gauss(tMoment);
            }
            continue;
        }
        const double power0 = Power(D0 * g / v.Epc2, n);
        const double power1 = Power(D1 * g / v.Epc2, n);
        auto integral = [&](const Quadratic& P) {
            auto antiderivative = [&](double r, double D, double power) {
                return -power * D * (P(r) * k1 + D * (P.Slope(r) * k2 + D * P.Curvature() * k3));
            };
            return v.Sgcd * (P.Integral(L) - (antiderivative(L, D1, power1) - antiderivative(0, D0, power0)));
        };
        N += integral(width);
        if constexpr (kMoments) {
            S += integral(sWidth);
            T += integral(tMoment);
        }
    }
    // x = s·ux − t·uy, y = s·uy + t·ux.
    return {N, ux * S - uy * T, uy * S + ux * T};
}

}  // namespace sarvo::column
