// The worked examples of a column between two floors, from two models written apart
// from this one: slenderness, αb and λ1, the second-order moments, each section's FS,
// the envelope with second order and the verdict, within the design's tolerance.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/lance/member_check.h"
#include "platform/nbr6118/slenderness.h"

namespace sarvo::lance {
namespace {

using column::ColumnInput;
using column::ColumnSection;

// Relative tolerance of 2e-6 of the expected value, plus 1e-9 absolute. An expected zero, such as
// example 2.3's M2dx, is therefore held to 1e-9.
void ExpectNear(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected) + 1e-9) << what;
}

// One section with an FS, as the check lists it: the moments it carries and its factor.
struct ExpectedSection {
    SectionKind kind;
    double Mx;
    double My;
    double FS;
};

// A combination as the table holds it: without a std::string, which a static table of
// them would construct at start-up.
struct Loads {
    const char* name;
    double NSd, MxTop, MxBase, MyTop, MyBase;
    // Builds the Combination only when a test runs, copying the name into the combination.
    Combination Taken() const { return {name, NSd, MxTop, MxBase, MyTop, MyBase}; }
};

// One worked case: a section, one length used for both directions, a method and a single
// combination, with everything the check must give.
struct Example {
    const char* name;
    ColumnInput section;
    double le;  // lex = ley
    Method method;
    Loads combination;
    std::optional<double> M2dx;  // where second order is considered
    std::optional<double> M2dy;
    // Only sections that have an FS, in the order the check lists them. Example 2.3 has none.
    std::vector<ExpectedSection> sections;
    std::optional<double> Mxmin;  // none: NSd ≤ 0
    double Mymin;
    // For example 1.1, Mymin = 1200·(1.5 + 0.03·50) = 3600. Example 6, with le 0, shows the plain
    // Mxmin 1200·(1.5 + 0.03·20) = 2520.
    double FSmin;
    bool adequate;
};

// Field order as the boxes read: fck, fyk, Gmc, Gms, hx, hy, d', then the bars. kNine differs from
// kStartup only in hx, 18 against 20.
constexpr ColumnInput kStartup{25, 500, 1.4, 1.15, 20, 50, 4, 16, 2, 5};
constexpr ColumnInput kThree{30, 500, 1.4, 1.15, 20, 40, 4, 16, 3, 4};
constexpr ColumnInput kFive{25, 500, 1.4, 1.15, 25, 25, 4, 20, 3, 3};
constexpr ColumnInput kEight{60, 500, 1.4, 1.15, 30, 30, 4.5, 20, 3, 3};
constexpr ColumnInput kNine{25, 500, 1.4, 1.15, 18, 50, 4, 16, 2, 5};

using K = SectionKind;
// One-letter methods keep the table rows short.
constexpr Method C = Method::Curvature;
constexpr Method S = Method::Stiffness;

// The start-up combinations. ELU3's envelope FSmin 1.006071 is the "FS = 1.006" of the start-up
// run's message.
constexpr Loads kELU1{"ELU1", 1200, 3000, -1500, 6000, 2000};
constexpr Loads kELU2{"ELU2", 900, 1000, 1000, 0, 0};
constexpr Loads kELU3{"ELU3", 1500, 0, 0, 0, 0};

// Example 5.2 has NSd -150, so there is no envelope and its FSmin field is 0. Example 8 fails with
// FS 0.4446229. Example 2.3 considers second order with M2dx 0 and lists no factored section.
const Example kExamples[] = {
    {"1.1", kStartup, 280, C, kELU1, {}, {}, {{K::Top, 3000, 6000, 1.459725}, {K::Base, -1500, 2000, 3.394102}},
     4526.826, 3600, 1.470588, true},
    {"1.2", kStartup, 280, C, kELU2, 1756.972, {},
     {{K::Top, 1000, 0, 7.744909}, {K::Base, 1000, 0, 7.744909}, {K::Intermediate, 2756.972, 0, 2.809208}}, 3646.972,
     2700, 2.116308, true},
    {"1.3", kStartup, 280, C, kELU3, 2194.03, {}, {{K::Intermediate, 2194.03, 0, 2.451847}}, 5344.03, 4500, 1.006071,
     true},
    {"2.1", kStartup, 280, S, kELU1, {}, {}, {{K::Top, 3000, 6000, 1.459725}, {K::Base, -1500, 2000, 3.394102}},
     3823.551, 3600, 1.739957, true},
    {"2.2", kStartup, 280, S, kELU2, 710.118, {},
     {{K::Top, 1000, 0, 7.744909}, {K::Base, 1000, 0, 7.744909}, {K::Intermediate, 1710.118, 0, 4.528874}}, 2867.663,
     2700, 2.666211, true},
    {"2.3", kStartup, 280, S, kELU3, 0, {}, {}, 4779.439, 4500, 1.124737, true},
    {"3.1", kThree, 400, C, {"", 840, 2000, 2000, 0, 0}, 3360, {},
     {{K::Top, 2000, 0, 3.438046}, {K::Base, 2000, 0, 3.438046}, {K::Intermediate, 5360, 0, 1.282853}}, 5124, 2268,
     1.340146, true},
    {"3.2", kThree, 400, C, {"", 840, 0, 0, 7000, -3500}, 3360, {},
     {{K::Top, 0, 7000, 2.179517}, {K::Base, 0, -3500, 4.359035}, {K::Intermediate, 3360, 2800, 1.681696}}, 5124, 2268,
     1.340146, true},
    {"4.1", kThree, 400, S, {"", 840, 2000, 2000, 0, 0}, 2375.74, {},
     {{K::Top, 2000, 0, 3.438046}, {K::Base, 2000, 0, 3.438046}, {K::Intermediate, 4375.74, 0, 1.571412}}, 4062.841,
     2268, 1.688775, true},
    {"4.2", kThree, 400, S, {"", 840, 0, 0, 7000, -3500}, 840, {},
     {{K::Top, 0, 7000, 2.179517}, {K::Base, 0, -3500, 4.359035}, {K::Intermediate, 840, 2800, 3.819872}}, 4062.841,
     2268, 1.688775, true},
    {"5.1", kFive, 500, C, {"", 700, 3000, -1000, 2500, 1000}, 3105.039, 3105.039,
     {{K::Top, 3000, 2500, 1.758185}, {K::Base, -1000, 1000, 4.83953}, {K::Intermediate, 4505.039, 5005.039, 1.01745}},
     4680.039, 4680.039, 1.462408, true},
    {"5.2", kFive, 500, C, {"", -150, 2000, 500, 1000, 0}, {}, {},
     {{K::Top, 2000, 1000, 3.358855}, {K::Base, 500, 0, 16.44364}}, {}, 0, 0, true},
    {"6", kStartup, 0, C, {"", 1200, 3000, 3000, 6000, 6000}, {}, {},
     {{K::Top, 3000, 6000, 1.459725}, {K::Base, 3000, 6000, 1.459725}}, 2520, 3600, 2.600334, true},
    {"8", kEight, 650, S, {"", 2500, 5000, 2500, -3000, -3000}, 11539.74, 10370.76,
     {{K::Top, 5000, -3000, 1.6539}, {K::Base, 2500, -3000, 2.41869}, {K::Intermediate, 16539.74, -13370.76, 0.4446229}},
     18004.08, 18004.08, 0.5228925, false},
    {"9", kNine, 280, C, kELU1, {}, {}, {{K::Top, 3150, 6300, 1.106845}, {K::Base, -1575, 2100, 2.525451}}, 4707.472,
     3780, 1.045168, true},
};

TEST(MemberCheck, WorkedExamples) {
    for (const Example& e : kExamples) {
        const ColumnSection section(e.section);
        const MemberInput member{e.section, e.le, e.le, e.method};
        // Each example is checked alone, so its combination index is always 0.
        const Combination one[] = {e.combination.Taken()};
        const MemberCheck check = CheckMember(section, member, one);
        ASSERT_EQ(check.combinations.size(), 1u);
        const CombinationCheck& c = check.combinations[0];
        const std::string name = e.name;
        // Second order must be considered in a direction exactly when the table gives an M2d for
        // it.
        EXPECT_EQ(c.x.secondOrder, e.M2dx.has_value()) << name;
        EXPECT_EQ(c.y.secondOrder, e.M2dy.has_value()) << name;
        if (e.M2dx) {
            ExpectNear(c.x.M2d, *e.M2dx, name + " M2dx");
        }
        if (e.M2dy) {
            ExpectNear(c.y.M2d, *e.M2dy, name + " M2dy");
        }
        // Sections without an FS are left out before comparing with the table.
        std::vector<const SectionCheck*> factored;
        for (const SectionCheck& s : c.sections) {
            if (s.FS) {
                factored.push_back(&s);
            }
        }
        ASSERT_EQ(factored.size(), e.sections.size()) << name;
        for (std::size_t i = 0; i < factored.size(); ++i) {
            EXPECT_EQ(factored[i]->kind, e.sections[i].kind) << name;
            ExpectNear(factored[i]->Mx, e.sections[i].Mx, name + " Mx");
            ExpectNear(factored[i]->My, e.sections[i].My, name + " My");
            ExpectNear(*factored[i]->FS, e.sections[i].FS, name + " FS");
        }
        // The envelope applies exactly when the table gives Mxmin. The minima are compared only
        // then.
        EXPECT_EQ(c.envelopeApplies, e.Mxmin.has_value()) << name;
        if (e.Mxmin) {
            ExpectNear(c.Mxmin, *e.Mxmin, name + " Mxmin");
            ExpectNear(c.Mymin, e.Mymin, name + " Mymin");
            ExpectNear(c.FSmin, e.FSmin, name + " FSmin");
        }
        EXPECT_EQ(c.adequate, e.adequate) << name;
    }
}

// All three combinations at once. λx = √12·280/20 = 48.49742. For ELU1, αb = 0.6 +
// 0.4·(-1500/3000) = 0.4, and λ1x = (25 + 12.5·2.5/20)/0.4 = 66.40625, with e1 = 3000/1200 = 2.5.
TEST(MemberCheck, SlendernessAlphaBAndLambda1) {
    const ColumnSection section(kStartup);
    const Combination all[] = {kELU1.Taken(), kELU2.Taken(), kELU3.Taken()};
    const MemberCheck check = CheckMember(section, {kStartup, 280, 280, Method::Curvature}, all);
    ExpectNear(check.lambdaX, 48.49742, "lambda x");
    ExpectNear(check.lambdaY, 19.39897, "lambda y");
    ExpectNear(check.combinations[0].x.alphaB, 0.4, "alfab x");
    ExpectNear(check.combinations[0].y.alphaB, 0.7333333, "alfab y");
    ExpectNear(check.combinations[0].x.lambda1, 66.40625, "lambda1 x");
    ExpectNear(check.combinations[0].y.lambda1, 35.79545, "lambda1 y");
    // The governing case: ELU3's envelope.
    ASSERT_TRUE(check.governing);
    // Index 2 is ELU3. An empty section means the envelope, not a section, governs.
    EXPECT_EQ(check.governing->combination, 2u);
    EXPECT_FALSE(check.governing->section);
    ExpectNear(check.governing->factor, 1.006071, "governing");
    EXPECT_TRUE(check.adequate);

    // Example 9: b = 18 cm, every value times γn = 1.05.
    const ColumnSection narrow(kNine);
    // Only ELU1. The moments grow with NSd by 1.05, so e1 stays 2.5, while h 18 gives λ1x = (25 +
    // 12.5·2.5/18)/0.4 = 66.84028.
    const MemberCheck nine = CheckMember(narrow, {kNine, 280, 280, Method::Curvature}, std::span(all, 1));
    ExpectNear(nine.gammaN, 1.05, "gama n");
    ExpectNear(nine.lambdaX, 53.88603, "lambda x");
    ExpectNear(nine.combinations[0].x.lambda1, 66.84028, "lambda1 x");
    EXPECT_FALSE(nine.governing->section);  // the envelope governs
}

TEST(MemberCheck, BeyondTheAxialRangeEveryFactorIsZero) {
    const ColumnSection section(kStartup);
    // NSd 2500 lies above the section's resistant range, whose top is 2331.799 kN in the report
    // test.
    const Combination both[] = {kELU1.Taken(), {"", 2500, 0, 0, 0, 0}};
    const MemberCheck check = CheckMember(section, {kStartup, 280, 280, Method::Curvature}, both);
    const CombinationCheck& outside = check.combinations[1];
    EXPECT_EQ(outside.range, column::AxialRange::Outside);
    for (const SectionCheck& s : outside.sections) {
        ASSERT_TRUE(s.FS);  // null moments included
        EXPECT_EQ(*s.FS, 0);
    }
    EXPECT_EQ(outside.FSmin, 0);
    EXPECT_FALSE(outside.adequate);
    EXPECT_FALSE(check.adequate);
    // The outside combination is index 1 and governs with its zero factor.
    EXPECT_EQ(check.governing->combination, 1u);
}

// FSmín hangs on NSd and the member alone: combinations of one NSd whose moments send
// their rays anywhere get the very same FSmín, to the last bit, so that where the envelope
// governs the first of them is the governing case on every platform. The six-storey
// column's ELU2 and ELU4 (NSd 1717,2, moments along x and along y) and a combination of
// the same NSd with null moments.
TEST(MemberCheck, OneNSdOneFSminWhateverTheMoments) {
    // Section with hx 60 and hy 20.
    const ColumnInput foot{25, 500, 1.4, 1.15, 60, 20, 4, 10, 13, 3};
    const ColumnSection section(foot);
    const Combination three[] = {{"ELU2", 1717.2, 6624, 4392, 216, -180},
                                 {"ELU4", 1717.2, 864, -648, 2136, 1500},
                                 {"N", 1717.2, 0, 0, 0, 0}};
    const MemberCheck check = CheckMember(section, {foot, 280, 280, Method::Curvature}, three);
    // Exact equality, not a tolerance: the three share NSd 1717.2.
    EXPECT_EQ(check.combinations[0].FSmin, check.combinations[1].FSmin);
    EXPECT_EQ(check.combinations[0].FSmin, check.combinations[2].FSmin);
    ASSERT_TRUE(check.governing);
    EXPECT_FALSE(check.governing->section);  // the envelope governs
    // With equal FSmin values, the first combination is the one chosen to govern.
    EXPECT_EQ(check.governing->combination, 0u);
}

// κ's closed form against the standard's implicit form, solved by bisection:
// Md·(1 − λ²/(120·κ/ν)) = αb·M1d,A with κ/ν = 32·(1 + 5·Md/(h·NSd)).
TEST(Slenderness, StiffnessClosedFormSolvesTheStandardsEquation) {
    // N, the length, h, and the reduced first-order moment αb·M1d,A.
    struct Case {
        double N, le, h, reduced;
    };
    for (const Case c : {Case{900, 280, 20, 1000}, Case{840, 400, 20, 2000}, Case{2500, 650, 30, 5000},
                         Case{300, 150, 14, 10}, Case{5000, 900, 40, 1e5}}) {
        const double lambda = nbr6118::Slenderness(c.le, c.h);
        auto residual = [&](double M) {
            const double kappaOverNu = 32 * (1 + 5 * M / (c.h * c.N));
            return M * (1 - lambda * lambda / (120 * kappaOverNu)) - c.reduced;
        };
        // The root lies above αb·M1d,A, where the residual turns positive for good.
        double low = c.reduced;
        // The upper bound doubles until the residual is no longer negative, so the root stays
        // bracketed by [low, high].
        double high = 2 * c.reduced + 1;
        while (residual(high) < 0) {
            high *= 2;
        }
        // 200 halvings shrink the bracket far below ExpectNear's tolerance.
        for (int i = 0; i < 200; ++i) {
            const double mid = (low + high) / 2;
            (residual(mid) < 0 ? low : high) = mid;
        }
        ExpectNear(nbr6118::StiffnessTotalMoment(c.N, c.le, c.h, c.reduced), (low + high) / 2, "kappa root");
    }
    // With no first-order moment: 0 below λ = √3840, N·(le²/(320·h) − h)/5 above.
    EXPECT_EQ(nbr6118::StiffnessTotalMoment(1500, 280, 20, 0), 0);
    // λ = √12·400/20 = 69.3. Then 840·(400²/(320·20) − 20)/5 = 840·(25 − 20)/5 = 840.
    ExpectNear(nbr6118::StiffnessTotalMoment(840, 400, 20, 0), 840, "kappa, null moments");
}

TEST(Slenderness, Lambda1IsKeptWithin35And90) {
    EXPECT_EQ(nbr6118::Lambda1(0, 20, 1), 35);       // 25
    // 25 + 12.5·100/20 = 87.5, and 87.5/0.4 = 218.75, which is held at 90.
    EXPECT_EQ(nbr6118::Lambda1(100, 20, 0.4), 90);   // 218.75
    // Arguments are e1, h and αb, as in the start-up ELU1 along x.
    ExpectNear(nbr6118::Lambda1(2.5, 20, 0.4), 66.40625, "between");
    EXPECT_EQ(nbr6118::Lambda1OfTheMinimum(20), 35);  // 25 + 12.5 · 2.1 / 20
    // With no moments, αb is 1.
    EXPECT_EQ(nbr6118::AlphaB({0, 0}, 0), 1);
    // Opposite end moments give 0.6 + 0.4·(-1) = 0.2, which is raised to 0.4.
    EXPECT_EQ(nbr6118::AlphaB({1000, -1000}, 500), 0.4);  // 0.2 raised
}

}  // namespace
}  // namespace sarvo::lance
