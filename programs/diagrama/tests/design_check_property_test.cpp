#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "programs/diagrama/design_check.h"
#include "programs/diagrama/tests/diagrama_input.h"

// The safety factor against a brute-force search of the exact curve: every domain of
// both sides walked in thousands of planes, each sign change of the distance from the
// ray's line bisected. On high-strength sections with unequal layers, whose curve has
// corners and dents near its top, the two agree, and FS is never above the brute force's.
// And against values known in closed form: rays along the straight piece that a single
// stretched layer makes, and rays through the planes where two domains, or the two
// sides, meet.

namespace sarvo::diagrama {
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

// The text of a value to 17 digits, read back: the pair as a user who types it.
double Typed(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr;
    double typed = 0;
    std::from_chars(text, end, typed);
    return typed;
}

// With one layer only, domain 1 of the side that compresses the empty layer's face moves
// along a line through the origin: that layer's force alone, at d' below the other face,
// from −1 % to −d'/d %. A tension along that line meets the curve first at the piece's
// near end, where the compressed face's strain reaches 0.
TEST(CheckDesignPairProperty, TensionAlongTheOnlyLayersLineMeetsItsNearEnd) {
    std::mt19937_64 random(6118);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    for (int trial = 0; trial < 200; ++trial) {
        DiagramInput in = testing::StartupDiagramInput();
        in.fck = uniform(20, 90);
        in.fyk = uniform(250, 700);
        in.bw = uniform(10, 100);
        in.h = uniform(10, 120);
        in.dl = in.h * uniform(0.02, 0.25);
        const bool topEmpty = trial % 2 == 0;
        const double As = uniform(0.5, 20);
        in.As1 = topEmpty ? 0 : As;
        in.As2 = topEmpty ? As : 0;
        const DiagramValues v = DeriveDiagramValues(in);
        const double d = in.h - in.dl;
        const double strain = -in.dl / d;  // %, of the layer when the far face reaches 0
        const double nearEnd = As * nbr6118::SteelStress(strain, v.fyd, v.Epyd);
        in.NSd = Typed(nearEnd * uniform(0.2, 3));
        // M = −N·(h/2 − d') with the top layer empty (its face compressed on side "−"),
        // +N·(h/2 − d') with the bottom one.
        in.MSd = Typed((topEmpty ? -1 : 1) * in.NSd * (in.h / 2 - in.dl));
        InteractionDiagram diagram;
        BuildInteractionDiagram(in, v, diagram);
        const DesignCheck check = CheckDesignPair(in, v, diagram);
        const std::string at = "trial " + std::to_string(trial);
        EXPECT_NEAR(check.FS, nearEnd / in.NSd, 1e-12 * nearEnd / in.NSd) << at;
        EXPECT_EQ(check.Adequate(), nearEnd / in.NSd >= 1) << at;
    }
}

// A ray through the plane where two domains meet (computed once as one domain's end and
// once as the next one's start), or where the two sides meet at pure tension and pure
// compression, typed to 17 digits: the pair is on the curve, FS = 1 unless the ray meets
// the curve before.
TEST(CheckDesignPairProperty, RaysThroughTheJoinsOfDomainsAndSides) {
    std::mt19937_64 random(2023);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    int joins = 0;
    for (int trial = 0; trial < 40; ++trial) {
        DiagramInput in = testing::StartupDiagramInput();
        in.fck = uniform(20, 90);
        in.fyk = uniform(400, 700);
        in.bw = uniform(10, 100);
        in.h = uniform(10, 100);
        in.dl = in.h * uniform(0.03, 0.2);
        in.As1 = trial % 4 == 0 ? 0 : uniform(0, 15);
        in.As2 = trial % 4 == 0 ? 0 : uniform(0, 15);
        const DiagramValues v = DeriveDiagramValues(in);
        const auto spans = DomainSpans(in, v);
        for (const Side side : {Side::Plus, Side::Minus}) {
            // The ends of domains 1 to 5, pure compression the last; and pure tension.
            std::vector<SectionForces> planes{PlaneForces(in, v, PlaneOfDomain(Domain::D1, spans[0].from, in, v), side)};
            for (int k = 0; k < kDomainCount; ++k) {
                planes.push_back(PlaneForces(in, v, PlaneOfDomain(static_cast<Domain>(k), spans[k].to, in, v), side));
            }
            for (const SectionForces& join : planes) {
                DiagramInput pair = in;
                pair.NSd = Typed(join.N);
                pair.MSd = Typed(join.M);
                if (pair.NSd == 0 && pair.MSd == 0) {
                    continue;  // a plain section's domains 1 and 2: the origin
                }
                InteractionDiagram diagram;
                BuildInteractionDiagram(pair, v, diagram);
                const double FS = CheckDesignPair(pair, v, diagram).FS;
                const double before = BruteForceFactor(pair, v);
                const double expected = before > 0 ? std::min(1.0, before) : 1.0;
                const std::string at = "trial " + std::to_string(trial) + " NSd " + std::to_string(pair.NSd) +
                                       " MSd " + std::to_string(pair.MSd);
                EXPECT_NEAR(FS, expected, 1e-9) << at;
                ++joins;
            }
        }
    }
    EXPECT_GT(joins, 400);
}

}  // namespace
}  // namespace sarvo::diagrama
