// The concrete's forces of a plane, integrated in closed form on the section seen across
// the plane's direction, against an independent integration: along the gradient in long
// double, the chord of the rectangle clipped afresh at every point and each piece between
// the corners and the strains 0 and εc2 taken by Gauss and Legendre's twenty points on
// eight parts. Random planes of every class (n = 2 and n > 2), and the degenerate ones:
// along an axis, on a diagonal, all but uniform, with εc2's line through a corner.

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/column/column_model.h"

namespace sarvo::column {
namespace {

using Real = long double;

// Gauss and Legendre's points and weights on [−1, 1], by Newton on the polynomial.
struct GaussRule {
    std::vector<Real> nodes;
    std::vector<Real> weights;
};

GaussRule Legendre(int count) {
    GaussRule rule;
    for (int i = 1; i <= count; ++i) {
        Real x = std::cos(3.14159265358979323846264338327950288L * (i - 0.25L) / (count + 0.5L));
        Real derivative = 0;
        for (int step = 0; step < 100; ++step) {
            Real p0 = 1;
            Real p1 = x;
            for (int k = 2; k <= count; ++k) {
                const Real p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = count * (x * p1 - p0) / (x * x - 1);
            const Real next = x - p1 / derivative;
            if (std::fabs(next - x) < 1e-19L) {
                x = next;
                break;
            }
            x = next;
        }
        rule.nodes.push_back(x);
        rule.weights.push_back(2 / ((1 - x * x) * derivative * derivative));
    }
    return rule;
}

// The chord of the rectangle |x| ≤ A, |y| ≤ B on the line s = x·ux + y·uy, as [t1, t2]
// in t = −x·uy + y·ux: each side's pair of lines solved for t.
std::array<Real, 2> ChordAt(Real s, Real A, Real B, Real ux, Real uy) {
    Real t1 = -1e300L;
    Real t2 = 1e300L;
    auto clip = [&](Real base, Real slope, Real half) {  // |base + slope · t| ≤ half
        if (slope == 0) {
            if (std::fabs(base) > half) {
                t1 = 1;
                t2 = 0;
            }
            return;
        }
        const Real a = (-half - base) / slope;
        const Real b = (half - base) / slope;
        t1 = std::max(t1, std::min(a, b));
        t2 = std::min(t2, std::max(a, b));
    };
    clip(s * ux, -uy, A);  // x = s·ux − t·uy
    clip(s * uy, ux, B);   // y = s·uy + t·ux
    return {t1, t2};
}

ColumnForces ReferenceConcrete(const ColumnSection& section, const StrainField& plane) {
    static const GaussRule rule = Legendre(20);
    const ColumnValues& v = section.values();
    const Real A = section.input().hx / 2.0L;
    const Real B = section.input().hy / 2.0L;
    const Real g = std::sqrt(static_cast<Real>(plane.kx) * plane.kx + static_cast<Real>(plane.ky) * plane.ky);
    auto stress = [&](Real strain) -> Real {
        if (!(strain > 0)) {
            return 0;
        }
        if (strain >= v.Epc2) {
            return v.Sgcd;
        }
        return v.Sgcd * (1 - std::pow(1 - strain / v.Epc2, static_cast<Real>(v.n)));
    };
    if (g == 0) {
        return {static_cast<double>(stress(plane.e0) * 4 * A * B), 0, 0};
    }
    const Real ux = plane.kx / g;
    const Real uy = plane.ky / g;
    std::vector<Real> cuts;
    for (const Real x : {-A, A}) {
        for (const Real y : {-B, B}) {
            cuts.push_back(x * ux + y * uy);
        }
    }
    const Real first = *std::min_element(cuts.begin(), cuts.end());
    const Real last = *std::max_element(cuts.begin(), cuts.end());
    for (const Real strain : {0.0L, static_cast<Real>(v.Epc2)}) {
        cuts.push_back(std::clamp((strain - plane.e0) / g, first, last));
    }
    std::sort(cuts.begin(), cuts.end());
    Real N = 0;
    Real S = 0;
    Real T = 0;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        constexpr int kParts = 8;
        const Real part = (cuts[i] - cuts[i - 1]) / kParts;
        for (int p = 0; p < kParts && part > 0; ++p) {
            const Real middle = cuts[i - 1] + (p + 0.5L) * part;
            for (std::size_t k = 0; k < rule.nodes.size(); ++k) {
                const Real s = middle + rule.nodes[k] * part / 2;
                const auto [t1, t2] = ChordAt(s, A, B, ux, uy);
                if (!(t2 > t1)) {
                    continue;
                }
                const Real weight = rule.weights[k] * part / 2 * stress(plane.e0 + g * s);
                N += weight * (t2 - t1);
                S += weight * s * (t2 - t1);
                T += weight * (t2 * t2 - t1 * t1) / 2;
            }
        }
    }
    return {static_cast<double>(N), static_cast<double>(ux * S - uy * T), static_cast<double>(uy * S + ux * T)};
}

// The section's forces less its bars', which both sides count alike.
ColumnForces ConcreteOf(const ColumnSection& section, const StrainField& plane) {
    ColumnForces f = section.PlaneForces(plane);
    for (const Bar& bar : section.bars()) {
        const double strain = plane.e0 + plane.kx * bar.x + plane.ky * bar.y;
        const double force = section.values().Ab * (section.SteelStress(strain) - section.ConcreteStress(strain));
        f.N -= force;
        f.Mx -= force * bar.x;
        f.My -= force * bar.y;
    }
    return f;
}

void ExpectAgrees(const ColumnSection& section, const StrainField& plane, const char* what) {
    const ColumnForces f = ConcreteOf(section, plane);
    const ColumnForces r = ReferenceConcrete(section, plane);
    const double scale = section.values().Sgcd * section.input().hx * section.input().hy;
    const double arm = std::max(section.input().hx, section.input().hy);
    EXPECT_NEAR(f.N, r.N, 1e-11 * scale) << what << " fck " << section.input().fck << " e0 " << plane.e0 << " kx "
                                          << plane.kx << " ky " << plane.ky;
    EXPECT_NEAR(f.Mx, r.Mx, 1e-11 * scale * arm) << what;
    EXPECT_NEAR(f.My, r.My, 1e-11 * scale * arm) << what;
    // N alone is the very N of the forces.
    EXPECT_EQ(section.PlaneAxialForce(plane), section.PlaneForces(plane).N) << what;
}

TEST(ColumnForces, ClosedFormAgreesWithAnIndependentIntegration) {
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 400; ++trial) {
        const double fck = trial % 2 == 0 ? 20 + 30 * unit(random) : 50 + 40 * unit(random);
        const ColumnInput in{fck, 500, 1.4, 1.15, 15 + 85 * unit(random), 15 + 85 * unit(random), 4, 16, 3, 4};
        const ColumnSection section(in);
        const double angle = 2 * 3.141592653589793 * unit(random);
        const double k = 1e-3 * unit(random) * (trial % 7 == 0 ? 1e-9 : 1);
        const double e0 = -0.5 + 1.2 * unit(random);
        ExpectAgrees(section, {e0, k * std::cos(angle), k * std::sin(angle)}, "random");
    }
}

TEST(ColumnForces, DegeneratePlanesAgreeWithAnIndependentIntegration) {
    for (const double fck : {25.0, 50.0, 70.0, 90.0}) {
        const ColumnSection section(ColumnInput{fck, 500, 1.4, 1.15, 20, 50, 4, 16, 2, 5});
        const double Epc2 = section.values().Epc2;
        const struct {
            const char* what;
            StrainField plane;
        } cases[] = {
            {"along x", {0.1, 0.01, 0}},
            {"along −y", {0.1, 0, -0.004}},
            {"on the diagonal", {0.05, 0.004, 0.004 * 20 / 50}},
            {"all but uniform", {0.15, 1e-17, 3e-17}},
            {"uniform on the plateau", {0.3, 0, 0}},
            {"all in tension", {-0.2, 0.001, 0.001}},
            // εc2 exactly at the corner (10, 25): e0 + 10 kx + 25 ky = εc2.
            {"εc2 through a corner", {Epc2 - 10 * 0.004 - 25 * 0.002, 0.004, 0.002}},
            {"zero strain through a corner", {-(10 * 0.004 + 25 * 0.002), 0.004, 0.002}},
            {"a hair from an axis", {0.1, 0.01, 1e-14}},
        };
        for (const auto& c : cases) {
            ExpectAgrees(section, c.plane, c.what);
        }
    }
}

}  // namespace
}  // namespace sarvo::column
