#include <cfloat>
#include <cmath>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/section_sweep/calculation_error.h"
#include "platform/section_sweep/design_values.h"
#include "platform/section_sweep/sweep.h"
#include "tests/support/sweep_startup_input.h"

namespace sarvo::section_sweep {
namespace {

using testing::StartupInput;

std::vector<TableRow> Sweep(const DesignInput& in) {
    std::vector<TableRow> rows;
    SweepNeutralAxis(in, DeriveDesignValues(in), [&rows](const TableRow& r) { rows.push_back(r); });
    return rows;
}

// The worked examples give values other than x to six significant digits.
void ExpectSixDigits(float actual, double expected, const char* what) {
    const double tolerance = 0.5e-5 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) + 1);
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

TEST(DeriveDesignValues, StartupInputs) {
    const DesignValues v = DeriveDesignValues(StartupInput());
    EXPECT_EQ(v.fckKN, 2.0f);
    EXPECT_EQ(v.fykKN, 50.0f);
    ExpectSixDigits(v.fcd, 1.42857, "fcd");
    ExpectSixDigits(v.fyd, 43.4783, "fyd");
    EXPECT_EQ(v.d, 35.0f);
    ExpectSixDigits(v.Epyd, 0.207039, "Epyd");
    // Each value is the double-precision quotient of the stored floats, rounded once.
    EXPECT_EQ(v.fcd, static_cast<float>(2.0 / static_cast<double>(1.4f)));
    EXPECT_EQ(v.Epyd, static_cast<float>(100.0 * v.fyd / 21000.0));
}

TEST(DeriveDesignValues, ZeroPartialFactorOrOverflowIsAnError) {
    DesignInput in = StartupInput();
    in.Gmc = 0;
    EXPECT_THROW(DeriveDesignValues(in), ArithmeticError);
    in = StartupInput();
    in.Gms = 0;
    EXPECT_THROW(DeriveDesignValues(in), ArithmeticError);
    in = StartupInput();
    in.fyk = FLT_MAX;
    in.Gms = 0.05f;  // fyd = FLT_MAX / 10 / 0.05 overflows
    EXPECT_THROW(DeriveDesignValues(in), ArithmeticError);
    in = StartupInput();
    in.h = FLT_MAX;
    in.dl = -FLT_MAX;  // d = h - d' overflows
    EXPECT_THROW(DeriveDesignValues(in), ArithmeticError);
}

TEST(SweepNeutralAxis, StartupInputsFirstAndLastRow) {
    const std::vector<TableRow> rows = Sweep(StartupInput());
    ASSERT_EQ(rows.size(), 259u);

    const TableRow& first = rows.front();
    EXPECT_EQ(first.x, 9.099998f);
    ExpectSixDigits(first.Rcd, 176.800, "Rcd");
    ExpectSixDigits(first.Eps1, 0.157692, "Eps1");
    ExpectSixDigits(first.Sgs1d, 33.1154, "Sgs1d");
    ExpectSixDigits(first.Rs1d, 82.7884, "Rs1d");
    ExpectSixDigits(first.Eps2, 0.996154, "Eps2");
    EXPECT_EQ(first.Sgs2d, DeriveDesignValues(StartupInput()).fyd);  // yielded
    ExpectSixDigits(first.Rs2d, 108.696, "Rs2d");
    ExpectSixDigits(first.NRd, 150.893, "NRd");
    ExpectSixDigits(first.MRd, 5764.71, "MRd");
    ExpectSixDigits(first.e, 38.2040, "e");

    const TableRow& last = rows.back();
    EXPECT_EQ(last.x, 34.90004f);
    ExpectSixDigits(last.Rcd, 678.058, "Rcd");
    ExpectSixDigits(last.Eps1, 0.299857, "Eps1");
    EXPECT_EQ(last.Sgs1d, DeriveDesignValues(StartupInput()).fyd);
    ExpectSixDigits(last.Rs1d, 108.696, "Rs1d");
    ExpectSixDigits(last.Eps2, 0.00100247, "Eps2");
    ExpectSixDigits(last.Sgs2d, 0.210518, "Sgs2d");
    ExpectSixDigits(last.Rs2d, 0.526295, "Rs2d");
    ExpectSixDigits(last.NRd, 786.227, "NRd");
    ExpectSixDigits(last.MRd, 5733.79, "MRd");
    ExpectSixDigits(last.e, 7.29279, "e");
}

// Heights whose row counts and end rows hold only when x is accumulated in single
// precision and every expression is rounded once, as stored.
struct HeightCase {
    float h;
    std::size_t rows;
    float firstX;
    float lastX;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << "h " << c.h << ": " << c.rows << " rows"; }

class SweepHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(SweepHeight, RowCountAndEnds) {
    DesignInput in = StartupInput();
    in.h = GetParam().h;
    const std::vector<TableRow> rows = Sweep(in);
    ASSERT_EQ(rows.size(), GetParam().rows);
    EXPECT_EQ(rows.front().x, GetParam().firstX);
    EXPECT_EQ(rows.back().x, GetParam().lastX);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_LT(rows[i - 1].x, rows[i].x);
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, SweepHeight,
                         ::testing::Values(HeightCase{40, 259, 9.099998f, 34.90004f},
                                           HeightCase{50, 334, 11.700008f, 44.999886f},
                                           HeightCase{20, 99, 5.0999975f, 14.900021f}));

TEST(SweepNeutralAxis, HeightFiftyEndsJustBelowD) {
    DesignInput in = StartupInput();
    in.h = 50;
    const TableRow last = Sweep(in).back();
    EXPECT_NEAR(last.Eps2, 8.90e-7, 0.005e-7);  // given to three digits
}

TEST(SweepNeutralAxis, HeightTwentyStartsInNetTension) {
    DesignInput in = StartupInput();
    in.h = 20;
    const TableRow first = Sweep(in).front();
    EXPECT_NEAR(first.NRd, -6.007, 0.0005);
    EXPECT_NEAR(first.e, -224.769, 0.0005);
}

TEST(SweepNeutralAxis, NoPositionsWhenDIsNotPositive) {
    DesignInput in = StartupInput();
    in.h = 5;
    EXPECT_TRUE(Sweep(in).empty());
    in.h = 3;
    in.Dtx = -1;  // the loop never runs, so nothing can hang
    EXPECT_TRUE(Sweep(in).empty());
}

TEST(SweepNeutralAxis, IncrementThatDoesNotAdvanceIsAnErrorNotAHang) {
    for (const float dtx : {0.0f, -0.1f, 1e-37f}) {
        DesignInput in = StartupInput();
        in.Dtx = dtx;
        std::size_t rows = 0;
        EXPECT_THROW(SweepNeutralAxis(in, DeriveDesignValues(in), [&rows](const TableRow&) { ++rows; }),
                     ArithmeticError)
            << "Dtx " << dtx;
        EXPECT_EQ(rows, 0u);
    }
}

// Whether x reaches d, told before the sweep, against x itself stepped in single
// precision: at half the gap below d (a tie), just under it and just over it, for depths
// inside a binade and at a power of two.
TEST(SweepNeutralAxis, IncrementTooSmallToReachDepthIsToldBeforehand) {
    for (const float d : {35.0f, 1.0f, 0.75f, 3e-5f}) {
        const double halfGap = (static_cast<double>(d) - std::nextafter(d, 0.0f)) / 2;
        const float tie = static_cast<float>(halfGap);
        for (const float dtx : {std::nextafter(tie, 0.0f), tie, std::nextafter(tie, 1.0f)}) {
            DesignInput in = StartupInput();
            in.Dtx = dtx;
            DesignValues v = DeriveDesignValues(in);
            v.d = d;
            float x = 0;
            bool stalled = false;
            while (x < d && !stalled) {
                const float next = static_cast<float>(static_cast<double>(dtx) + x);
                stalled = !(next > x);
                x = next;
            }
            EXPECT_EQ(IncrementTooSmallToReachDepth(in, v), stalled) << "d " << d << " Dtx " << dtx;
            EXPECT_EQ(stalled, dtx <= tie) << "d " << d << " Dtx " << dtx;
        }
    }
    DesignInput in = StartupInput();
    for (const float dtx : {0.0f, -0.1f, 0.1f}) {  // refused by the sweep itself, or fine
        in.Dtx = dtx;
        EXPECT_FALSE(IncrementTooSmallToReachDepth(in, DeriveDesignValues(in))) << dtx;
    }
}

TEST(SweepNeutralAxis, ZeroAxialForceDividesByZero) {
    DesignInput in = StartupInput();
    in.fck = 0;  // no concrete force
    in.As1 = 0;
    in.As2 = 0;  // and no steel force: NRd = 0 at the first row
    EXPECT_THROW(Sweep(in), ArithmeticError);
}

TEST(SweepNeutralAxis, OverflowEndsTheSweepAfterTheRowsBefore) {
    DesignInput in = StartupInput();
    in.bw = FLT_MAX / 200;  // MRd passes the float range as x grows
    std::vector<TableRow> rows;
    EXPECT_THROW(SweepNeutralAxis(in, DeriveDesignValues(in), [&rows](const TableRow& r) { rows.push_back(r); }),
                 ArithmeticError);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().x, 9.099998f);
    for (const TableRow& r : rows) {
        EXPECT_TRUE(std::isfinite(r.MRd));
    }
}

TEST(SweepNeutralAxis, BoundaryStrainsPass) {
    // Dtx = d: the one position is x = d exactly, so Eps2 = 0 passes with Sgs2d = 0.
    DesignInput in = StartupInput();
    in.Dtx = 35;
    const std::vector<TableRow> atD = Sweep(in);
    ASSERT_EQ(atD.size(), 1u);
    EXPECT_EQ(atD[0].x, 35.0f);
    EXPECT_EQ(atD[0].Eps2, 0.0f);
    EXPECT_EQ(atD[0].Sgs2d, 0.0f);

    // x = d' gives Eps1 = 0, which passes (h 24: Eps2 = 0.35 * 14 / 5 = 0.98).
    in = StartupInput();
    in.h = 24;
    in.Dtx = 5;
    const std::vector<TableRow> atTopLayer = Sweep(in);
    ASSERT_FALSE(atTopLayer.empty());
    EXPECT_EQ(atTopLayer.front().x, 5.0f);
    EXPECT_EQ(atTopLayer.front().Eps1, 0.0f);
    EXPECT_EQ(atTopLayer.front().Sgs1d, 0.0f);

    // d = 27 and x = 7 give Eps2 = 1, which passes.
    in = StartupInput();
    in.h = 32;
    in.Dtx = 7;
    const std::vector<TableRow> atSteelLimit = Sweep(in);
    ASSERT_FALSE(atSteelLimit.empty());
    EXPECT_EQ(atSteelLimit.front().x, 7.0f);
    EXPECT_EQ(atSteelLimit.front().Eps2, 1.0f);
}

}  // namespace
}  // namespace sarvo::section_sweep
