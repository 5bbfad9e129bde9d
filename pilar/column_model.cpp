#include "pilar/column_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sarvo::pilar {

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

class Chords {
public:
    Chords(double ux, double uy, double A, double B) : ux_(ux), uy_(uy), A_(A), B_(B) {}

    Chord At(double s) const {
        double low = -INFINITY;
        double high = INFINITY;
        // x = s·ux − t·uy within ±A; y = s·uy + t·ux within ±B.
        if (uy_ != 0) {
            const double a = (s * ux_ - A_) / uy_;
            const double b = (s * ux_ + A_) / uy_;
            low = std::min(a, b);
            high = std::max(a, b);
        }
        if (ux_ != 0) {
            const double a = (-B_ - s * uy_) / ux_;
            const double b = (B_ - s * uy_) / ux_;
            low = std::max(low, std::min(a, b));
            high = std::min(high, std::max(a, b));
        }
        return high > low ? Chord{low, high} : Chord{low, low};
    }

private:
    double ux_;
    double uy_;
    double A_;
    double B_;
};

// vⁿ for v in [0, 1]; the classes up to C50 have n = 2, which needs no pow.
double Power(double v, double n) { return n == 2 ? v * v : std::pow(std::max(0.0, v), n); }

}  // namespace

ColumnSection::ColumnSection(const ColumnInput& in) : input_(in), bars_(LayBars(in)) {
    const materials::ConcreteParameters concrete = materials::ConcreteParametersOf(in.fck);
    ColumnValues& v = values_;
    v.etac = concrete.etac;
    v.n = concrete.n;
    v.Epc2 = concrete.Epc2;
    v.Epcu = concrete.Epcu;
    v.fcd = (in.fck / 10) / in.Gmc;
    v.Sgcd = 0.85 * v.etac * v.fcd;
    v.fyd = (in.fyk / 10) / in.Gms;
    v.Epyd = 100 * v.fyd / materials::kSteelModulus;
    v.Ab = std::numbers::pi * in.fi * in.fi / 400;
    v.bars = static_cast<int>(bars_.size());
    v.As = v.bars * v.Ab;
    // −As·fyd, unless the steel cannot yield within its 1 % (εyd ≥ 1 %, a very high fyd).
    v.Nt = v.As * SteelStress(-materials::kSteelStrainLimit);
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

double ColumnSection::ForceScale() const {
    return values_.Sgcd * input_.hx * input_.hy + values_.As * values_.fyd;
}

ColumnForces ColumnSection::PlaneForces(const StrainField& plane) const {
    ColumnForces f = ConcreteForces(plane);
    for (const Bar& bar : bars_) {
        const double strain = plane.e0 + plane.kx * bar.x + plane.ky * bar.y;
        const double force = values_.Ab * (SteelStress(strain) - ConcreteStress(strain));
        f.N += force;
        f.Mx += force * bar.x;
        f.My += force * bar.y;
    }
    return f;
}

// The stress depends on the coordinate s along the plane's gradient alone, and across s
// the rectangle's chord [t1, t2] is linear between the corners' values of s. Cut at the
// corners and where the strain is 0 and εc2, each piece integrates in closed form: a
// constant stress against a polynomial, or the parabola σcd · (1 − vⁿ), v = 1 − ε/εc2
// linear in s, against a polynomial of degree two by parts, for any n.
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
    const double a = A * std::fabs(ux);
    const double b = B * std::fabs(uy);
    std::array<double, 6> cuts{-(a + b), -std::fabs(a - b), std::fabs(a - b), a + b, -plane.e0 / g,
                               (v.Epc2 - plane.e0) / g};
    std::sort(cuts.begin(), cuts.end());
    const Chords chords(ux, uy, A, B);

    const double n = v.n;
    const double k1 = 1 / (n + 1);
    const double k2 = k1 / (n + 2);
    const double k3 = k2 / (n + 3);
    double N = 0;
    double S = 0;  // ∫ σ · s dA
    double T = 0;  // ∫ σ · t dA
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double s0 = std::max(cuts[i - 1], -(a + b));
        const double s1 = std::min(cuts[i], a + b);
        const double L = s1 - s0;
        if (!(L > 0)) {
            continue;
        }
        const double strainStart = plane.e0 + g * s0;
        const double strainMiddle = plane.e0 + g * (s0 + L / 2);
        if (strainMiddle <= 0) {
            continue;
        }
        const Chord c0 = chords.At(s0);
        const Chord c1 = chords.At(s1);
        // The width, the width times s, and the chord's first moment in t, in r = s − s0.
        const double dt1 = (c1.t1 - c0.t1) / L;
        const double dt2 = (c1.t2 - c0.t2) / L;
        const Quadratic width{c0.t2 - c0.t1, dt2 - dt1, 0};
        const Quadratic sWidth{s0 * width.a0, width.a0 + s0 * width.a1, width.a1};
        const Quadratic tMoment{(c0.t2 * c0.t2 - c0.t1 * c0.t1) / 2, c0.t2 * dt2 - c0.t1 * dt1,
                                (dt2 * dt2 - dt1 * dt1) / 2};
        if (strainMiddle >= v.Epc2) {
            N += v.Sgcd * width.Integral(L);
            S += v.Sgcd * sWidth.Integral(L);
            T += v.Sgcd * tMoment.Integral(L);
            continue;
        }
        // ∫ P · vⁿ dr = [−vⁿ · (P·D/(n+1) + P'·D²/((n+1)(n+2)) + P''·D³/((n+1)(n+2)(n+3)))],
        // with D = (εc2 − ε)/g the distance to where the parabola ends, at both ends of
        // the piece; vⁿ once for each end.
        const double D0 = std::max(0.0, (v.Epc2 - strainStart) / g);
        const double D1 = std::max(0.0, (v.Epc2 - (strainStart + g * L)) / g);
        const double power0 = Power(D0 * g / v.Epc2, n);
        const double power1 = Power(D1 * g / v.Epc2, n);
        auto integral = [&](const Quadratic& P) {
            auto antiderivative = [&](double r, double D, double power) {
                return -power * D * (P(r) * k1 + D * (P.Slope(r) * k2 + D * P.Curvature() * k3));
            };
            return v.Sgcd * (P.Integral(L) - (antiderivative(L, D1, power1) - antiderivative(0, D0, power0)));
        };
        N += integral(width);
        S += integral(sWidth);
        T += integral(tMoment);
    }
    // x = s·ux − t·uy, y = s·uy + t·ux.
    return {N, ux * S - uy * T, uy * S + ux * T};
}

}  // namespace sarvo::pilar
