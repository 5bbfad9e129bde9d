#include <cmath>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "diagrama/design_check.h"
#include "tests/diagram_input.h"

// The safety factor against a brute-force search of the exact curve: every domain of
// both sides walked in thousands of planes, each sign change of the distance from the
// ray's line bisected. On high-strength sections with unequal layers, whose curve has
// corners and dents near its top, the two agree, and FS is never above the brute force's.

namespace sarvo {
namespace {

constexpr int kPlanesPerDomain = 4000;

double BruteForceFactor(const DiagramInput& in, const DiagramValues& v) {
    const double length = std::hypot(in.MSd, in.NSd);
    const double rayM = in.MSd / length;
    const double rayN = in.NSd / length;
    auto across = [&](const SectionForces& f) { return f.M * rayN - f.N * rayM; };
    double nearest = std::numeric_limits<double>::infinity();
    auto consider = [&](const SectionForces& f) {
        const double along = f.M * rayM + f.N * rayN;
        if (along > 0) {
            nearest = std::min(nearest, along);
        }
    };
    const auto spans = DomainSpans(in, v);
    for (const Side side : {Side::Plus, Side::Minus}) {
        for (int d = 0; d < kDomainCount; ++d) {
            const Domain domain = static_cast<Domain>(d);
            auto forces = [&](double p) { return PlaneForces(in, v, PlaneOfDomain(domain, p, in, v), side); };
            auto parameter = [&](int i) { return spans[d].from + (spans[d].to - spans[d].from) * i / kPlanesPerDomain; };
            double before = across(forces(parameter(0)));
            for (int i = 1; i <= kPlanesPerDomain; ++i) {
                const SectionForces here = forces(parameter(i));
                const double after = across(here);
                if (after == 0) {
                    consider(here);
                } else if (before * after < 0) {
                    double low = parameter(i - 1);
                    double high = parameter(i);
                    for (int k = 0; k < 80; ++k) {
                        const double middle = (low + high) / 2;
                        (across(forces(middle)) * before > 0 ? low : high) = middle;
                    }
                    consider(forces((low + high) / 2));
                }
                before = after;
            }
        }
    }
    return std::isinf(nearest) ? 0 : nearest / length;
}

TEST(CheckDesignPairProperty, AgreesWithABruteForceSearchOfTheExactCurve) {
    std::mt19937_64 random(20231213);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    int nearTheTop = 0;
    for (int trial = 0; trial < 300; ++trial) {
        // Where the dents are: a high class, a deep cover, a light reinforcement most of
        // which is in the layer near the compressed face.
        DiagramInput in = testing::StartupDiagramInput();
        in.fck = uniform(65, 90);
        in.fyk = uniform(500, 700);
        in.bw = uniform(15, 120);
        in.h = uniform(10, 80);
        in.dl = in.h * uniform(0.18, 0.3);
        const Side side = trial % 2 == 0 ? Side::Plus : Side::Minus;
        const double heavy = in.bw * in.h * uniform(0.002, 0.006);
        const double light = heavy * uniform(0, 0.15);
        in.As1 = side == Side::Plus ? heavy : light;
        in.As2 = side == Side::Plus ? light : heavy;
        const DiagramValues v = DeriveDiagramValues(in);
        // A pair near the ray through a plane of domain 5 a little past the one where the
        // block reaches the far face (λ·x = h): where the curve is dented, that ray
        // crosses it first just before the corner, often inside the same sampled step.
        const double b = v.Epc2 / v.Epcu;
        const double corner = v.Epc2 * (1 - v.lambda) / (1 - v.lambda + v.lambda * b);
        const double p = corner + (v.Epc2 - corner) * uniform(0, 0.3);
        const SectionForces top = PlaneForces(in, v, PlaneOfDomain(Domain::D5, p, in, v), side);
        const double scale = uniform(0.995, 1.005);
        in.NSd = top.N * scale;
        in.MSd = top.M * scale;

        InteractionDiagram diagram;
        BuildInteractionDiagram(in, v, diagram);
        const double FS = CheckDesignPair(in, v, diagram).FS;
        const double expected = BruteForceFactor(in, v);
        const std::string at = "trial " + std::to_string(trial) + " fck " + std::to_string(in.fck) + " NSd " +
                               std::to_string(in.NSd) + " MSd " + std::to_string(in.MSd);
        EXPECT_LE(FS, expected * (1 + 1e-12)) << at;
        EXPECT_NEAR(FS, expected, 1e-9 * expected) << at;
        nearTheTop += std::fabs(expected - 1) < 0.05;
    }
    EXPECT_EQ(nearTheTop, 300);  // the pairs sit where a missed dent would flip the verdict
}

}  // namespace
}  // namespace sarvo
