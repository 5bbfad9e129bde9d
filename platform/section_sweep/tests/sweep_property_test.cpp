// Every row of many random sections checked against the relations of the section
// model, with the expected values worked out here from the formulas and not by the
// code under test.

#include <cfloat>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/section_sweep/calculation_error.h"
#include "platform/section_sweep/design_values.h"
#include "platform/section_sweep/sweep.h"

namespace sarvo::section_sweep {
namespace {

// One rounding to single precision, as every stored value gets.
float F(double value) { return static_cast<float>(value); }

struct Section {
    DesignInput in;
    std::uint32_t seed;
};

Section RandomSection(std::mt19937& random, std::uint32_t seed) {
    auto uniform = [&random](double low, double high) {
        return F(std::uniform_real_distribution<double>(low, high)(random));
    };
    Section s{{}, seed};
    s.in.bw = uniform(12, 100);
    s.in.h = uniform(15, 150);
    s.in.dl = uniform(2, 8);
    s.in.fck = uniform(20, 90);
    s.in.fyk = uniform(250, 600);
    s.in.Gmc = uniform(1.0, 1.6);
    s.in.Gms = uniform(1.0, 1.3);
    s.in.As1 = uniform(0, 40);
    s.in.As2 = uniform(0.1, 40);
    s.in.Dtx = F(std::pow(10.0, uniform(-3, 0)));  // 0.001 to 1, evenly in magnitude
    return s;
}

// The strain tests of a position, evaluated from the formulas.
struct Strains {
    float Eps1;
    float Eps2;
};

Strains StrainsAt(const DesignInput& in, float d, float x) {
    return {F(0.35 * (static_cast<double>(x) - in.dl) / x), F(0.35 * (static_cast<double>(d) - x) / x)};
}

bool Accepted(const Strains& s) { return s.Eps1 >= 0 && s.Eps2 >= 0 && s.Eps2 <= 1; }

// Relative agreement to a few units in the last place of a float.
void ExpectFloatClose(double actual, double expected, const char* what, float x) {
    const double scale = std::max({std::fabs(actual), std::fabs(expected), 1e-30});
    EXPECT_LE(std::fabs(actual - expected) / scale, 4 * FLT_EPSILON) << what << " at x " << x;
}

void CheckSection(const Section& s) {
    SCOPED_TRACE(::testing::Message() << "seed " << s.seed << ": h " << s.in.h << " d' " << s.in.dl << " Dtx "
                                      << s.in.Dtx);
    const DesignInput& in = s.in;
    const float fcd = F(static_cast<double>(F(in.fck / 10.0)) / in.Gmc);
    const float fyd = F(static_cast<double>(F(in.fyk / 10.0)) / in.Gms);
    const float Epyd = F(100.0 * fyd / 21000);
    const float d = F(static_cast<double>(in.h) - in.dl);

    std::vector<TableRow> rows;
    SweepNeutralAxis(in, DeriveDesignValues(in), [&rows](const TableRow& r) { rows.push_back(r); });

    // The positions: Dtx accumulated in single precision, one rounding per step.
    std::vector<float> expectedX;
    for (float x = 0; x < d;) {
        x = F(static_cast<double>(in.Dtx) + x);
        if (Accepted(StrainsAt(in, d, x))) {
            expectedX.push_back(x);
        }
    }
    ASSERT_EQ(rows.size(), expectedX.size());

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableRow& r = rows[i];
        ASSERT_EQ(r.x, expectedX[i]);
        const Strains strains = StrainsAt(in, d, r.x);
        EXPECT_EQ(r.Eps1, strains.Eps1);
        EXPECT_EQ(r.Eps2, strains.Eps2);
        EXPECT_GE(r.Eps1, 0);
        EXPECT_GE(r.Eps2, 0);
        EXPECT_LE(r.Eps2, 1);
        // Elastic below the yield strain, fyd at or beyond it.
        EXPECT_EQ(r.Sgs1d, r.Eps1 >= Epyd ? fyd : F(r.Eps1 * 21000.0 / 100));
        EXPECT_EQ(r.Sgs2d, r.Eps2 >= Epyd ? fyd : F(r.Eps2 * 21000.0 / 100));
        EXPECT_LE(r.Sgs1d, fyd);
        EXPECT_LE(r.Sgs2d, fyd);
        // Each value rounded once from its double-precision expression, left to right.
        EXPECT_EQ(r.Rcd, F(0.85 * fcd * in.bw * 0.8 * r.x));
        EXPECT_EQ(r.Rs1d, F(static_cast<double>(r.Sgs1d) * in.As1));
        EXPECT_EQ(r.Rs2d, F(static_cast<double>(r.Sgs2d) * in.As2));
        EXPECT_EQ(r.MRd, F(r.Rcd * (0.5 * in.h - 0.4 * r.x) +
                           (static_cast<double>(r.Rs1d) + r.Rs2d) * (0.5 * in.h - in.dl)));
        // And so the section's equilibrium holds to float accuracy.
        ExpectFloatClose(r.NRd, static_cast<double>(r.Rcd) + r.Rs1d - r.Rs2d, "NRd = Rcd + Rs1d - Rs2d", r.x);
        ExpectFloatClose(r.e, static_cast<double>(r.MRd) / r.NRd, "e = MRd / NRd", r.x);
        if (i > 0) {
            EXPECT_LT(rows[i - 1].x, r.x);
        }
    }
}

TEST(SweepProperties, EveryRowOfRandomSectionsHoldsTheModelsRelations) {
    constexpr std::uint32_t kSections = 3000;
    for (std::uint32_t seed = 1; seed <= kSections; ++seed) {
        std::mt19937 random(seed);
        CheckSection(RandomSection(random, seed));
        if (::testing::Test::HasFailure()) {
            break;  // one section's story is enough to read
        }
    }
}

}  // namespace
}  // namespace sarvo::section_sweep
