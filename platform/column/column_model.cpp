#include "platform/column/column_model.h"

#include "platform/column/rectangle_across.h"

#include "platform/nbr6118/concrete.h"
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

// ∫₀ᴸ (q0 + q1·r + q2·r²) · P(r) dr: the product of two quadratics, term by term.
double ProductIntegral(double q0, double q1, double q2, const Quadratic& P, double L) {
    const double c0 = q0 * P.a0;
    const double c1 = q0 * P.a1 + q1 * P.a0;
    const double c2 = q0 * P.a2 + q1 * P.a1 + q2 * P.a0;
    const double c3 = q1 * P.a2 + q2 * P.a1;
    const double c4 = q2 * P.a2;
    return ((((c4 * L / 5 + c3 / 4) * L + c2 / 3) * L + c1 / 2) * L + c0) * L;
}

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
    v.Sgcd = nbr6118::kPlateauFactor * v.etac * v.fcd;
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

ColumnForces ColumnSection::PlaneForces(const StrainField& plane) const {
    const double g = std::sqrt(plane.kx * plane.kx + plane.ky * plane.ky);
    if (g == 0) {
        return Forces<true>(RectangleAcross{}, plane.e0, 0);
    }
    return Forces<true>(AcrossRectangle(input_.hx / 2, input_.hy / 2, plane.kx / g, plane.ky / g), plane.e0, g);
}

double ColumnSection::PlaneAxialForce(const StrainField& plane) const {
    const double g = std::sqrt(plane.kx * plane.kx + plane.ky * plane.ky);
    if (g == 0) {
        return Forces<false>(RectangleAcross{}, plane.e0, 0).N;
    }
    return Forces<false>(AcrossRectangle(input_.hx / 2, input_.hy / 2, plane.kx / g, plane.ky / g), plane.e0, g).N;
}

RectangleAcross ColumnSection::Across(double ux, double uy) const {
    return AcrossRectangle(input_.hx / 2, input_.hy / 2, ux, uy);
}

ColumnForces ColumnSection::PlaneForces(const RectangleAcross& across, double e0, double g) const {
    return Forces<true>(across, e0, g);
}

double ColumnSection::PlaneAxialForce(const RectangleAcross& across, double e0, double g) const {
    return Forces<false>(across, e0, g).N;
}

// The moments' sums, where asked for, beside N's, which are the same either way.
template <bool kMoments>
ColumnForces ColumnSection::Forces(const RectangleAcross& across, double e0, double g) const {
    ColumnForces f = ConcreteForces<kMoments>(across, e0, g);
    const double kx = g * across.ux;
    const double ky = g * across.uy;
    for (const Bar& bar : bars_) {
        const double strain = e0 + kx * bar.x + ky * bar.y;
        const double force = values_.Ab * (SteelStress(strain) - ConcreteStress(strain));
        f.N += force;
        if constexpr (kMoments) {
            f.Mx += force * bar.x;
            f.My += force * bar.y;
        }
    }
    return f;
}

// The stress depends on s alone, and on each stretch between the rectangle's corners the
// chord's width and first moment are polynomials of s. Cut there and where the strain is
// 0 and εc2, each piece integrates in closed form, in the distance r from its start: a
// constant stress against a polynomial; for n = 2 (up to C50) the parabola σcd · (1 − v²),
// v = 1 − ε/εc2 linear in r, a quadratic whose product with the polynomial integrates
// term by term; for any other n, σcd · (1 − vⁿ) against the polynomial by parts.
template <bool kMoments>
ColumnForces ColumnSection::ConcreteForces(const RectangleAcross& across, double e0, double g) const {
    const ColumnValues& v = values_;
    if (g == 0) {
        return {ConcreteStress(e0) * input_.hx * input_.hy, 0, 0};
    }
    const double first = across.s[0];
    const double last = across.s[3];
    std::array<double, 6> cuts{across.s[0], across.s[1], across.s[2], across.s[3], -e0 / g, (v.Epc2 - e0) / g};
    // Insertion: the corners come in order already.
    for (std::size_t i = 4; i < cuts.size(); ++i) {
        for (std::size_t j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) {
            std::swap(cuts[j], cuts[j - 1]);
        }
    }
    const double n = v.n;
    const bool square = n == 2;
    const double k1 = 1 / (n + 1);
    const double k2 = k1 / (n + 2);
    const double k3 = k2 / (n + 3);
    const double beta = g / v.Epc2;  // v's fall along s
    double N = 0;
    double S = 0;  // ∫ σ · s dA
    double T = 0;  // ∫ σ · t dA
    int stretch = 0;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double s0 = std::clamp(cuts[i - 1], first, last);
        const double s1 = std::clamp(cuts[i], first, last);
        const double L = s1 - s0;
        if (!(L > 0)) {
            continue;
        }
        const double strainStart = e0 + g * s0;
        const double strainMiddle = e0 + g * (s0 + L / 2);
        if (strainMiddle <= 0) {
            continue;
        }
        while (stretch < 2 && s0 >= across.s[stretch + 1]) {
            ++stretch;
        }
        // The width, the width times s, and the chord's first moment in t, in r = s − s0.
        const double r0 = s0 - across.s[stretch];
        const auto& w = across.width[stretch];
        const auto& m = across.moment[stretch];
        const Quadratic width{w[0] + w[1] * r0, w[1], 0};
        const Quadratic sWidth{s0 * width.a0, width.a0 + s0 * width.a1, width.a1};
        const Quadratic tMoment{m[0] + (m[1] + m[2] * r0) * r0, m[1] + 2 * m[2] * r0, m[2]};
        if (strainMiddle >= v.Epc2) {
            N += v.Sgcd * width.Integral(L);
            if constexpr (kMoments) {
                S += v.Sgcd * sWidth.Integral(L);
                T += v.Sgcd * tMoment.Integral(L);
            }
            continue;
        }
        if (square) {
            // σ / σcd = 1 − (va − β·r)², va = 1 − ε0/εc2 at the piece's start.
            const double va = std::clamp((v.Epc2 - strainStart) / v.Epc2, 0.0, 1.0);
            const double q0 = (1 - va) * (1 + va);
            const double q1 = 2 * va * beta;
            const double q2 = -beta * beta;
            N += v.Sgcd * ProductIntegral(q0, q1, q2, width, L);
            if constexpr (kMoments) {
                S += v.Sgcd * ProductIntegral(q0, q1, q2, sWidth, L);
                T += v.Sgcd * ProductIntegral(q0, q1, q2, tMoment, L);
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
    return {N, across.ux * S - across.uy * T, across.uy * S + across.ux * T};
}

}  // namespace sarvo::column
