#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/section_sweep/design_values.h"
#include "platform/section_sweep/sweep.h"
#include "programs/diagrama/design_check.h"
#include "programs/diagrama/interaction_diagram.h"
#include "programs/diagrama/tests/diagrama_input.h"
#include "tests/support/sweep_startup_input.h"

namespace sarvo::diagrama {
namespace {

using testing::StartupDiagramInput;

// A published value given to seven significant digits.
void ExpectSevenDigits(double actual, double expected, const std::string& what) {
    const double tolerance = expected == 0 ? 1e-9 : 0.51e-6 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) + 1);
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

struct Built {
    DiagramValues values;
    InteractionDiagram diagram;
    DesignCheck check;
};

Built Build(const DiagramInput& in) {
    Built b;
    b.values = DeriveDiagramValues(in);
    BuildInteractionDiagram(in, b.values, b.diagram);
    b.check = CheckDesignPair(in, b.values, b.diagram);
    return b;
}

TEST(DiagramValues, ConcreteParametersAcrossTheClasses) {
    struct Case {
        double fck, alphac, etac, lambda, Epc2, Epcu;
    };
    const Case cases[] = {
        {20, 0.85, 1, 0.8, 0.2, 0.35},
        {40, 0.85, 1, 0.8, 0.2, 0.35},
        {50, 0.85, 0.9283178, 0.8, 0.2, 0.35},
        {60, 0.8075, 0.8735805, 0.775, 0.228802, 0.28835},
        {90, 0.68, 0.7631428, 0.7, 0.26, 0.26},  // εc2 = 0.26005 capped at εcu
    };
    for (const Case& c : cases) {
        DiagramInput in = StartupDiagramInput();
        in.fck = c.fck;
        const DiagramValues v = DeriveDiagramValues(in);
        const std::string at = "fck " + std::to_string(c.fck);
        ExpectSevenDigits(v.alphac, c.alphac, at + " alphac");
        ExpectSevenDigits(v.etac, c.etac, at + " etac");
        ExpectSevenDigits(v.lambda, c.lambda, at + " lambda");
        ExpectSevenDigits(v.Epcu, c.Epcu, at + " Epcu");
        ExpectSevenDigits(v.Epc2, c.Epc2, at + " Epc2");
        EXPECT_LE(v.Epc2, v.Epcu) << at;
    }
}

TEST(DiagramValues, BlockStressOfTheHighClasses) {
    // αc · ηc: 0.789 at C50, 0.705 at C60, 0.519 at C90.
    for (const auto& [fck, product] : {std::pair{50.0, 0.789}, {60.0, 0.705}, {90.0, 0.519}}) {
        DiagramInput in = StartupDiagramInput();
        in.fck = fck;
        const DiagramValues v = DeriveDiagramValues(in);
        EXPECT_NEAR(v.alphac * v.etac, product, 0.0005) << fck;
        EXPECT_DOUBLE_EQ(v.Sgcd, v.alphac * v.etac * v.fcd);
    }
}

TEST(InteractionDiagram, StartupSectionEndsAndDomainThreeStart) {
    const Built b = Build(StartupDiagramInput());
    // Pure tension and pure compression, by hand: 5 cm² at fyd, and the squash load
    // 0.85 · fcd · bw · h with both layers at εc2 (0.2 % < εyd, so 42 kN/cm²).
    const double fyd = 50 / 1.15;
    EXPECT_NEAR(b.diagram.plus.front().N, -5 * fyd, 1e-9);
    EXPECT_NEAR(b.diagram.plus.back().N, 0.85 * (2 / 1.4) * 20 * 40 + 5 * 42, 1e-9);
    ExpectSevenDigits(b.diagram.plus.front().N, -217.3913, "pure tension");
    ExpectSevenDigits(b.diagram.plus.back().N, 1181.4286, "pure compression");
    EXPECT_NEAR(b.diagram.plus.front().M, 0, 1e-9);
    EXPECT_NEAR(b.diagram.plus.back().M, 0, 1e-9);

    // The end of domain 2 is x23, the start of domain 3.
    const SectionForces x23 = b.diagram.plus[2 * kStepsPerDomain];
    ExpectSevenDigits(b.diagram.spans[2].from, 9.074074, "x23");
    ExpectSevenDigits(x23.N, 150.1006, "N at x23");
    ExpectSevenDigits(x23.M, 5753.970, "M at x23");
}

TEST(InteractionDiagram, TableOrderAndDomains) {
    const Built b = Build(StartupDiagramInput());
    std::vector<std::string> seen;
    const char* names[] = {"1", "2", "3", "4", "4a", "5"};
    for (int row = 0; row < kDiagramRows; ++row) {
        const DiagramRow r = RowOfDiagram(b.diagram, row);
        seen.push_back(std::string(r.side == Side::Plus ? "+" : "-") + names[static_cast<int>(r.domain)]);
    }
    EXPECT_EQ(seen[0], "+1");        // pure tension
    EXPECT_EQ(seen[40], "+1");       // εt = 0 ends domain 1
    EXPECT_EQ(seen[41], "+2");
    EXPECT_EQ(seen[160], "+4");      // x = d
    EXPECT_EQ(seen[200], "+4a");     // x = h
    EXPECT_EQ(seen[240], "+5");      // pure compression
    EXPECT_EQ(seen[241], "-5");      // next to pure compression
    EXPECT_EQ(seen[479], "-1");      // next to pure tension
    // Side "−" is side "+" run backwards on the turned-over section.
    const DiagramRow first = RowOfDiagram(b.diagram, 241);
    EXPECT_EQ(first.plane.bottom, b.diagram.planes[239].bottom);
    const DiagramRow x4 = RowOfDiagram(b.diagram, 160);
    EXPECT_NEAR(x4.plane.bottom, -0.35 * 5 / 35, 1e-12);  // x = d: zero strain at As2
}

TEST(InteractionDiagram, CurveClosesAndSideMinusIsTheSectionTurnedOver) {
    DiagramInput in = StartupDiagramInput();
    in.As1 = 0.5;
    in.As2 = 12;
    DiagramInput turned = in;
    turned.As1 = in.As2;
    turned.As2 = in.As1;
    const Built b = Build(in);
    const Built t = Build(turned);
    for (int i : {0, kPlanesPerSide - 1}) {  // the shared ends
        EXPECT_NEAR(b.diagram.plus[i].N, b.diagram.minus[i].N, 1e-9);
        EXPECT_NEAR(b.diagram.plus[i].M, b.diagram.minus[i].M, 1e-9);
    }
    for (int i = 0; i < kPlanesPerSide; ++i) {
        EXPECT_DOUBLE_EQ(b.diagram.minus[i].N, t.diagram.plus[i].N) << i;
        EXPECT_DOUBLE_EQ(b.diagram.minus[i].M, -t.diagram.plus[i].M) << i;
    }
}

struct PairCase {
    const char* section;
    DiagramInput input;
    double FS, NRd, MRd;
};

DiagramInput With(double NSd, double MSd, void (*change)(DiagramInput&) = nullptr) {
    DiagramInput in = StartupDiagramInput();
    if (change != nullptr) {
        change(in);
    }
    in.NSd = NSd;
    in.MSd = MSd;
    return in;
}

TEST(CheckDesignPair, WorkedExamples) {
    auto fck60 = [](DiagramInput& in) { in.fck = 60; in.bw = 25; in.h = 50; in.dl = 4; in.As1 = 5; in.As2 = 5; };
    auto unequal = [](DiagramInput& in) { in.fck = 25; in.As1 = 0.5; in.As2 = 12; };
    auto slab = [](DiagramInput& in) { in.fck = 30; in.bw = 100; in.h = 15; in.dl = 3; in.As1 = 2; in.As2 = 5; };
    const PairCase cases[] = {
        {"start-up", With(300, 6000), 1.326587, 397.9762, 7959.525},
        {"start-up", With(0, 3000), 1.185864, 0, 3557.593},
        {"start-up", With(500, 0), 2.362857, 1181.429, 0},
        {"start-up", With(-100, 0), 2.173913, -217.3913, 0},
        {"start-up", With(400, 8000), 0.994941, 397.9762, 7959.525},
        {"fck 60", With(1500, 20000, fck60), 1.485501, 2228.251, 29710.02},
        {"As1 0.5 As2 12", With(300, -2000, unequal), 5.268329, 1580.499, -10536.66},
        {"slab", With(-50, 800, slab), 2.332039, -116.6020, 1865.631},
    };
    for (const PairCase& c : cases) {
        const Built b = Build(c.input);
        const std::string at = std::string(c.section) + " NSd " + std::to_string(c.input.NSd) + " MSd " +
                               std::to_string(c.input.MSd);
        ExpectSevenDigits(b.check.FS, c.FS, at + " FS");
        ExpectSevenDigits(b.check.NRd, c.NRd, at + " NRd");
        ExpectSevenDigits(b.check.MRd, c.MRd, at + " MRd");
        EXPECT_EQ(b.check.Adequate(), c.FS >= 1) << at;
    }
}

TEST(CheckDesignPair, NearestCrossingWhereTheCurveTurnsSharply) {
    // A dent of the curve where the block reaches the far face, inside one of the 40
    // steps of domain 5: the ray crosses it twice between two sampled planes, and the
    // nearest crossing is the one that counts.
    auto dented = [](DiagramInput& in) {
        in.fck = 70; in.fyk = 600; in.bw = 100; in.h = 12; in.dl = 3; in.As1 = 5; in.As2 = 1;
    };
    // No reinforcement: every plane of domain 1 is the origin, and the curve leaves it
    // inside the first step of domain 2 on the wrong side of a ray close to its tangent.
    auto plain = [](DiagramInput& in) { in.As1 = 0; in.As2 = 0; };
    const PairCase cases[] = {
        {"dented", With(4074.2, 594.9, dented), 0.9949927, 4053.799, 591.9212},
        {"plain", With(1, 19.95, plain), 2.428571, 2.428571, 48.45},
    };
    for (const PairCase& c : cases) {
        const Built b = Build(c.input);
        ExpectSevenDigits(b.check.FS, c.FS, std::string(c.section) + " FS");
        ExpectSevenDigits(b.check.NRd, c.NRd, std::string(c.section) + " NRd");
        ExpectSevenDigits(b.check.MRd, c.MRd, std::string(c.section) + " MRd");
        EXPECT_EQ(b.check.Adequate(), c.FS >= 1) << c.section;
    }
}

TEST(CheckDesignPair, Fck60SectionParameters) {
    DiagramInput in = With(1500, 20000, [](DiagramInput& i) { i.fck = 60; });
    const DiagramValues v = DeriveDiagramValues(in);
    ExpectSevenDigits(v.alphac, 0.8075, "alphac");
    ExpectSevenDigits(v.etac, 0.873580, "etac");
    ExpectSevenDigits(v.lambda, 0.775, "lambda");
    ExpectSevenDigits(v.Epc2, 0.228802, "Epc2");
    ExpectSevenDigits(v.Epcu, 0.288350, "Epcu");
}

TEST(CheckDesignPair, SectionWithoutReinforcement) {
    auto plain = [](DiagramInput& in) { in.As1 = 0; in.As2 = 0; };
    // Compressed: the ray meets the squash load 0.85 · fcd · bw · h, by hand.
    const Built compressed = Build(With(400, 0, plain));
    EXPECT_NEAR(compressed.check.NRd, 0.85 * (2 / 1.4) * 20 * 40, 1e-9);
    EXPECT_NEAR(compressed.check.MRd, 0, 1e-9);
    // Tensile: plain concrete resists no tension; the ray meets the curve nowhere.
    const Built tensile = Build(With(-100, 500, plain));
    EXPECT_EQ(tensile.check.FS, 0);
    EXPECT_FALSE(tensile.check.Adequate());
    const Built pureTension = Build(With(-100, 0, plain));
    EXPECT_EQ(pureTension.check.FS, 0);
}

TEST(CheckDesignPair, NullForcesAreAdequateWithNoFactor) {
    const Built b = Build(With(0, 0));
    EXPECT_TRUE(b.check.nullForces);
    EXPECT_TRUE(b.check.Adequate());
}

TEST(CheckDesignPair, PairOnTheRayOfAPlaneHasFactorOne) {
    // Every plane's own pair lies on the curve: the ray through it meets the curve there
    // (the curve is star-shaped about the origin for this section), so FS is 1.
    DiagramInput in = With(0, 0, [](DiagramInput& i) { i.fck = 60; i.As1 = 1; i.As2 = 6; });
    const DiagramValues v = DeriveDiagramValues(in);
    InteractionDiagram diagram;
    BuildInteractionDiagram(in, v, diagram);
    for (int row = 0; row < kDiagramRows; row += 7) {
        const DiagramRow r = RowOfDiagram(diagram, row);
        in.NSd = r.forces.N;
        in.MSd = r.forces.M;
        const DesignCheck check = CheckDesignPair(in, v, diagram);
        EXPECT_NEAR(check.FS, 1, 1e-12) << "row " << row;
    }
}

TEST(InteractionDiagram, PivotBPlanesGiveSarvosRows) {
    // For fck ≤ 40 the model is the single-precision sweep's: a pivot-B plane at one of
    // its rows' x gives that row's NRd and MRd, which Sarvo computes in single precision.
    using namespace section_sweep;
    for (const float fck : {20.0f, 40.0f}) {
        DesignInput sarvo = testing::StartupInput();
        sarvo.fck = fck;
        sarvo.As1 = 3.5f;
        sarvo.As2 = 1.25f;
        DiagramInput in = StartupDiagramInput();
        in.fck = fck;
        in.Gmc = sarvo.Gmc;  // the same stored values
        in.Gms = sarvo.Gms;
        in.As1 = sarvo.As1;
        in.As2 = sarvo.As2;
        const DiagramValues v = DeriveDiagramValues(in);
        const double scale = v.Sgcd * in.bw * in.h + (in.As1 + in.As2) * v.fyd;
        int rows = 0;
        SweepNeutralAxis(sarvo, DeriveDesignValues(sarvo), [&](const TableRow& row) {
            const SectionForces f =
                PlaneForces(in, v, PlaneOfDomain(Domain::D3, row.x, in, v), Side::Plus);
            EXPECT_NEAR(f.N, row.NRd, 4e-7 * scale) << "x " << row.x;
            EXPECT_NEAR(f.M, row.MRd, 4e-7 * scale * in.h) << "x " << row.x;
            ++rows;
        });
        EXPECT_EQ(rows, 259);
    }
}

}  // namespace
}  // namespace sarvo::diagrama
