#include <cmath>

#include <gtest/gtest.h>

#include "platform/nbr6118/column_design.h"
#include "platform/nbr6118/concrete.h"
#include "platform/nbr6118/design_strengths.h"
#include "platform/nbr6118/detailing_limits.h"
#include "platform/nbr6118/laps.h"
#include "platform/nbr6118/slenderness.h"
#include "platform/nbr6118/steel.h"
#include "platform/nbr6118/ultimate_path.h"

// The standard's formulas clause by clause, against its own tables and hand
// calculations: the values an engineer checks a program's numbers with.

namespace sarvo::nbr6118 {
namespace {

// 8.2.10.1: the parabola-rectangle's parameters as the standard's table gives them
// (strains in per mille there, to two decimals; n to two), with the 2023 edition's ηc.
TEST(Concrete, ParametersAsTheStandardsTableGivesThem) {
    struct Case {
        double fck, Epc2, Epcu, n, alphac, lambda, etac;
    };
    const Case cases[] = {
        {20, 2.00, 3.50, 2.00, 0.85, 0.800, 1},
        {40, 2.00, 3.50, 2.00, 0.85, 0.800, 1},
        {50, 2.00, 3.50, 2.00, 0.85, 0.800, 0.928},
        {60, 2.29, 2.88, 1.59, 0.8075, 0.775, 0.874},
        {70, 2.42, 2.66, 1.44, 0.765, 0.750, 0.830},
        {80, 2.52, 2.60, 1.40, 0.7225, 0.725, 0.794},
        {90, 2.60, 2.60, 1.40, 0.68, 0.700, 0.763},
    };
    for (const Case& c : cases) {
        const ConcreteParameters p = ConcreteParametersOf(c.fck);
        SCOPED_TRACE(c.fck);
        EXPECT_NEAR(p.Epc2 * 10, c.Epc2, 0.005);
        EXPECT_NEAR(p.Epcu * 10, c.Epcu, 0.005);
        EXPECT_NEAR(p.n, c.n, 0.005);
        EXPECT_NEAR(p.alphac, c.alphac, 1e-12);
        EXPECT_NEAR(p.lambda, c.lambda, 1e-12);
        EXPECT_NEAR(p.etac, c.etac, 0.0005);
        EXPECT_LE(p.Epc2, p.Epcu);  // at C90 the formula's εc2 passes εcu by a hair
    }
}

// 12.3.3, 12.3.1 and 8.3.6: C25 with γc = 1.4, CA-50 with γs = 1.15.
TEST(DesignStrengths, OfTheUsualMaterials) {
    EXPECT_NEAR(DesignConcreteStrength(25, 1.4), 1.785714, 1e-6);  // kN/cm²
    const double fyd = DesignSteelStrength(500, 1.15);
    EXPECT_NEAR(fyd, 43.478261, 1e-6);
    EXPECT_NEAR(YieldStrain(fyd), 0.207039, 1e-6);  // %
    EXPECT_DOUBLE_EQ(SteelStress(0.1, fyd, YieldStrain(fyd)), 21.0);
    EXPECT_DOUBLE_EQ(SteelStress(-0.5, fyd, YieldStrain(fyd)), -fyd);
    EXPECT_DOUBLE_EQ(SteelStress(1.0, fyd, YieldStrain(fyd)), fyd);
}

// 11.3.3.4.3 and table 13.1.
TEST(ColumnDesign, MinimumMomentAndGammaN) {
    EXPECT_DOUBLE_EQ(MinimumMoment(1000, 20), 2100);  // 1000 · (1.5 + 0.03 · 20) kN·cm
    const double table[][2] = {{19, 1.00}, {18, 1.05}, {17, 1.10}, {16, 1.15}, {15, 1.20}, {14, 1.25}, {12, 1.35}};
    for (const auto& [b, gamma] : table) {
        EXPECT_NEAR(GammaN(b), gamma, 1e-12) << b;
    }
    EXPECT_EQ(GammaN(kSideWithoutGammaN), 1);
    EXPECT_GT(GammaN(kSideWithoutGammaN - 0.01), 1);
}

// 15.6 and 15.8: λ, the least depth to type, αb, λ1 and the curvature.
TEST(Slenderness, OfAStandardColumn) {
    EXPECT_NEAR(Slenderness(300, 20), 51.9615, 1e-4);
    // 600 cm past λ 90 at 20 cm: √12 · 600 / 90 = 23.094 cm, 23.1 to the millimetre.
    EXPECT_DOUBLE_EQ(LeastDepth(600, kLargestApproximateSlenderness), 23.1);
    EXPECT_LE(Slenderness(600, 23.1), 90);
    EXPECT_GT(Slenderness(600, 23.0), 90);
    // Where the exact depth is a whole millimetre it is itself.
    const double exact = std::sqrt(12.0) * 450 / 90;
    EXPECT_LE(Slenderness(450, LeastDepth(450, 90)), 90);
    EXPECT_LT(LeastDepth(450, 90) - exact, 0.1);
    // A length past any column's: an answer at once, never a loop over millimetres.
    EXPECT_GE(LeastDepth(1e38, 90), std::sqrt(12.0) * 1e38 / 90);
    EXPECT_TRUE(std::isinf(LeastDepth(INFINITY, 90)));

    EXPECT_DOUBLE_EQ(AlphaB(OrderEnds(100, -50), 10), 0.4);  // double curvature, clamped
    EXPECT_DOUBLE_EQ(AlphaB(OrderEnds(-50, 100), 10), 0.4);
    EXPECT_DOUBLE_EQ(AlphaB(OrderEnds(100, 50), 10), 0.8);
    EXPECT_DOUBLE_EQ(AlphaB(OrderEnds(100, 100), 10), 1.0);
    EXPECT_DOUBLE_EQ(AlphaB(OrderEnds(5, 5), 10), 1.0);  // below the minimum moment
    EXPECT_DOUBLE_EQ(AlphaB(OrderEnds(0, 0), 0), 1.0);

    EXPECT_DOUBLE_EQ(Lambda1(0, 20, 1), 35);       // 25, raised to 35
    EXPECT_DOUBLE_EQ(Lambda1(8, 20, 1), 35);       // 25 + 5 = 30 → 35
    EXPECT_DOUBLE_EQ(Lambda1(8, 20, 0.75), 40);    // 30 / 0.75
    EXPECT_DOUBLE_EQ(Lambda1(100, 20, 0.4), 90);   // lowered to 90
    EXPECT_DOUBLE_EQ(Lambda1OfTheMinimum(20), 35);

    EXPECT_NEAR(ApproximateCurvature(20, 0.6), 0.005 / (20 * 1.1), 1e-15);
    EXPECT_DOUBLE_EQ(ApproximateCurvature(20, 0.2), 0.005 / 20);  // ν + 0.5 below 1
    EXPECT_NEAR(CurvatureSecondOrderMoment(1000, 300, 2.5e-4), 2250, 1e-9);
}

// 15.8.3.3.3: the closed form against the standard's own iteration, κ/ν from Md,tot and
// Md,tot = αb·MA / (1 − λ²/(120·κ/ν)), iterated to its fixed point.
TEST(Slenderness, StiffnessClosedFormIsTheStandardsIteration) {
    struct Case {
        double NSd, le, h, alphaBMA;
    };
    for (const Case& c : {Case{800, 280, 20, 0.6 * 3000}, Case{1500, 400, 30, 6000}, Case{400, 500, 25, 1200}}) {
        double M = c.alphaBMA;
        const double lambda = Slenderness(c.le, c.h);
        for (int i = 0; i < 500; ++i) {
            const double kappa = 32 * (1 + 5 * M / (c.h * c.NSd));
            M = c.alphaBMA / (1 - lambda * lambda / (120 * kappa));
        }
        EXPECT_NEAR(StiffnessTotalMoment(c.NSd, c.le, c.h, c.alphaBMA), M, 1e-9 * M) << c.NSd;
    }
    // A null moment: the limit as it tends to zero.
    EXPECT_DOUBLE_EQ(StiffnessTotalMoment(1000, 500, 20, 0), 1000 * (500.0 * 500 / (320 * 20) - 20) / 5);
    EXPECT_DOUBLE_EQ(StiffnessTotalMoment(1000, 50, 20, 0), 0);
}

// 8.2.5, 9.3.2.1, 9.4.2.4 and 9.5.2: C25, CA-50, a vertical bar of 16 mm (the textbooks'
// 38 φ is this length rounded up).
TEST(Laps, OfAUsualColumn) {
    EXPECT_NEAR(MeanTensileStrength(25), 2.5649, 1e-4);
    EXPECT_NEAR(MeanTensileStrength(70), 2.12 * std::log(1 + 7.7), 1e-12);
    const double fbd = BondStrength(DesignTensileStrength(25, 1.4), 500, 16);
    EXPECT_NEAR(fbd, 2.8856, 1e-4);
    const double lb = AnchorageLength(16, DesignSteelStrength(500, 1.15) * 10, fbd);
    EXPECT_NEAR(lb, 60.27, 0.01);
    EXPECT_DOUBLE_EQ(CompressedLap(16, lb), lb);
    EXPECT_DOUBLE_EQ(TensionedLap(16, lb), 2 * lb);
    EXPECT_DOUBLE_EQ(CompressedLap(10, 10), 20);  // 20 cm, above 15 φ
    EXPECT_DOUBLE_EQ(AnchorageLength(10, 100, 100), 25);  // 25 φ
    EXPECT_DOUBLE_EQ(BondStrength(1, 250, 10), 1);        // smooth CA-25
    EXPECT_DOUBLE_EQ(BondStrength(1, 500, 40), 2.25 * 0.92);
}

// 13.2.3, 17.3.5.3, 18.4.2, 18.4.3 and 18.2.4.
TEST(DetailingLimits, ClauseByClause) {
    EXPECT_TRUE(MeetsLeast((67.4 - 7.4) / 2, 30));
    EXPECT_FALSE(MeetsLeast(29.999, 30));
    EXPECT_DOUBLE_EQ(LargestBarDiameter(20), 25);
    EXPECT_DOUBLE_EQ(LeastSteelArea(1000, 43.478261, 400), 0.15 * 1000 / 43.478261);
    EXPECT_DOUBLE_EQ(LeastSteelArea(100, 43.478261, 1200), 4.8);
    EXPECT_NEAR(kLargestAggregateGap, kAggregateGapFactor * kLargestAggregate / 10, 1e-12);
    EXPECT_DOUBLE_EQ(LeastClearGap(10), 2.28);
    EXPECT_DOUBLE_EQ(LeastClearGap(25), 2.5);
    EXPECT_DOUBLE_EQ(LargestBarSpacing(15), 30);
    EXPECT_DOUBLE_EQ(LargestBarSpacing(30), 40);
    EXPECT_TRUE(LapGapHolds(2 * 1.6 + 2.28, 16));
    EXPECT_FALSE(LapGapHolds(2 * 1.6 + 2.2, 16));
    const double sold[][2] = {{10, 5}, {20, 5}, {25, 6.3}, {32, 8}, {40, 10}};
    for (const auto& [fi, stirrup] : sold) {
        EXPECT_DOUBLE_EQ(StirrupSold(fi), stirrup) << fi;
    }
    EXPECT_DOUBLE_EQ(StirrupSpacing(20, 16, 500), 19);  // 12 φ = 19.2 cm
    EXPECT_DOUBLE_EQ(StirrupSpacing(15, 20, 500), 15);  // the smaller side
    EXPECT_DOUBLE_EQ(StirrupSpacing(30, 10, 250), 20);  // 24 φ of CA-25, 20 cm first
    EXPECT_DOUBLE_EQ(TieFreeReach(5), 10);
    EXPECT_DOUBLE_EQ(HooksLength(5), 10);
    EXPECT_DOUBLE_EQ(HooksLength(12.5), 12.5);
}

// 17.2.2: the domains meet end to end, and a strain's parameter is the plane's own.
TEST(UltimatePath, DomainsMeetAndInvert) {
    const double h = 40;
    const double d = 36;
    for (const double fck : {30.0, 90.0}) {
        const ConcreteParameters c = ConcreteParametersOf(fck);
        const StrainLimits limits{c.Epc2, c.Epcu, YieldStrain(43.478261)};
        const auto spans = DomainSpans(h, d, limits);
        EXPECT_NEAR(spans[2].from, c.Epcu * d / (c.Epcu + kSteelStrainLimit), 1e-12);
        for (int i = 0; i < kDomainCount; ++i) {
            const auto domain = static_cast<Domain>(i);
            const FaceStrains end = PlaneOfDomain(domain, spans[i].to, h, d, limits);
            if (i + 1 < kDomainCount) {
                const FaceStrains next = PlaneOfDomain(static_cast<Domain>(i + 1), spans[i + 1].from, h, d, limits);
                EXPECT_NEAR(end.top, next.top, 1e-12) << fck << " domain " << i;
                EXPECT_NEAR(end.bottom, next.bottom, 1e-12) << fck << " domain " << i;
            }
            const double middle = (spans[i].from + spans[i].to) / 2;
            const FaceStrains plane = PlaneOfDomain(domain, middle, h, d, limits);
            const double z = 0.3 * h;
            const double strain = plane.top + (plane.bottom - plane.top) * z / h;
            const auto parameter = ParameterOfStrain(domain, z, strain, h, d, limits);
            ASSERT_TRUE(parameter.has_value());
            EXPECT_NEAR(*parameter, middle, 1e-9 * std::max(1.0, std::fabs(middle)));
        }
        // Pure compression at the path's end: both faces at εc2.
        const FaceStrains last = PlaneOfDomain(Domain::D5, c.Epc2, h, d, limits);
        EXPECT_NEAR(last.top, c.Epc2, 1e-12);
        EXPECT_NEAR(last.bottom, c.Epc2, 1e-12);
    }
}

}  // namespace
}  // namespace sarvo::nbr6118
