// The design of the bars: the worked designs D1 to D8 (from two independent models and a
// check of every candidate), the diameters' text, and a property test that holds the
// search against a check of every candidate over random members.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/column/column_check.h"
#include "platform/column/detailing_notes.h"
#include "platform/nbr6118/column_design.h"
#include "programs/lance/bar_design.h"
#include "programs/lance/design_run.h"
#include "programs/lance/lance_window.h"
#include "platform/window/window_description.h"

namespace sarvo::lance {
namespace {

struct Member {
    double fck, hx, hy, dl, fi, lex, ley;
    Method method;
};

MemberInput InputOf(const Member& m) {
    MemberInput in;
    in.section = {m.fck, 500, 1.4, 1.15, m.hx, m.hy, m.dl, m.fi, 2, 2};
    in.lex = m.lex;
    in.ley = m.ley;
    in.method = m.method;
    return in;
}

const std::vector<double> kStartup = {10, 12.5, 16, 20, 25, 32};
const std::vector<Combination> kExample1 = {{"ELU1", 1200, 3000, -1500, 6000, 2000},
                                            {"ELU2", 900, 1000, 1000, 0, 0},
                                            {"ELU3", 1500, 0, 0, 0, 0}};

// The governing factor of the member with an arrangement's bars.
double GoverningFactor(const MemberInput& member, const Arrangement& a, std::span<const Combination> combinations) {
    const MemberInput m = WithBars(member, a);
    const column::ColumnSection section(m.section);
    return CheckMember(section, m, combinations).governing->factor;
}

// The worked designs D1 to D8 in the order of steel bought, found by checking every
// candidate (the property test below holds the search to that): the design with its
// steel per metre, stirrup, spacing and ties, its governing case, and the candidate just
// lighter with the factor that makes it fail.
TEST(BarDesign, TheWorkedDesigns) {
    constexpr auto C = Method::Curvature;
    constexpr auto K = Method::Stiffness;
    const struct {
        const char* row;
        Member member;
        std::vector<Combination> combinations;
        std::vector<double> diameters;
        std::size_t candidates;
        BarDesign::Outcome outcome;
        Arrangement arrangement;  // the design, or the heaviest
        double kgPerMetre;
        double stirrup, spacing;
        int ties;
        std::size_t combination;  // the governing case
        std::optional<SectionKind> section;
        double factor;
        std::optional<Arrangement> lighter;  // the candidate just lighter than the design, and its factor
        double lighterFactor;
    } rows[] = {
        {"D1", {25, 20, 50, 4, 16, 280, 280, C}, kExample1, kStartup, 47, BarDesign::Outcome::Designed, {16, 2, 5, 4},
         17.39528, 5, 19, 3, 2, std::nullopt, 1.006071, Arrangement{16, 3, 4, 4}, 0.9381022},
        {"D2", {25, 20, 50, 4, 16, 280, 280, K}, kExample1, kStartup, 47, BarDesign::Outcome::Designed, {20, 2, 3, 4.2},
         15.95676, 5, 20, 1, 2, std::nullopt, 1.049486, Arrangement{12.5, 2, 7, 3.825}, 0.9979618},
        {"D3", {30, 20, 40, 4, 16, 400, 400, C}, {{"", 840, 2000, 2000, 0, 0}, {"", 840, 0, 0, 7000, -3500}}, kStartup,
         41, BarDesign::Outcome::Designed, {12.5, 2, 4, 3.825}, 9.295331, 5, 15, 2, 0, SectionKind::Intermediate,
         1.015909, Arrangement{10, 3, 5, 3.7}, 0.9534072},
        {"D4", {60, 30, 30, 4.5, 20, 650, 650, K}, {{"", 2500, 5000, 2500, -3000, -3000}}, kStartup, 12,
         BarDesign::Outcome::NonePasses, {32, 2, 2, 5.4}, 27.28154, 8, 20, 0, 0, SectionKind::Intermediate, 0.5357625,
         std::nullopt, 0},
        {"D5", {25, 18, 50, 4, 16, 280, 280, C}, {kExample1[0]}, kStartup, 39, BarDesign::Outcome::Designed,
         {16, 2, 5, 4}, 17.3992, 5, 18, 3, 0, std::nullopt, 1.045168, Arrangement{12.5, 3, 7, 3.825}, 0.9948352},
        {"D6", {25, 20, 20, 4, 16, 280, 280, C}, {{"", 1000, 3000, 0, 0, 0}}, kStartup, 5,
         BarDesign::Outcome::NonePasses, {20, 2, 2, 4.2}, 10.37633, 5, 20, 0, 0, std::nullopt, 0.258389, std::nullopt, 0},
        {"D7", {25, 20, 50, 4, 16, 280, 280, C}, kExample1, {16, 20}, 16, BarDesign::Outcome::Designed, {16, 2, 5, 4},
         17.39528, 5, 19, 3, 2, std::nullopt, 1.006071, Arrangement{16, 3, 4, 4}, 0.9381022},
        {"D8", {25, 30, 30, 4, 16, 300, 300, C}, {{"", -300, 2000, 1000, 0, 0}, {"", 800, 1500, -1500, 1500, -1500}},
         kStartup, 16, BarDesign::Outcome::Designed, {20, 2, 2, 4.2}, 10.6846, 5, 20, 0, 0, SectionKind::Top, 1.424826,
         Arrangement{12.5, 3, 3, 3.825}, 0.7544339},
    };
    for (const auto& r : rows) {
        const MemberInput member = InputOf(r.member);
        const BarDesign design = DesignBars(member, r.combinations, r.diameters);
        EXPECT_EQ(design.candidates, r.candidates) << r.row;
        ASSERT_EQ(design.outcome, r.outcome) << r.row;
        ASSERT_TRUE(design.design) << r.row;
        const Arrangement& a = design.design->arrangement;
        EXPECT_EQ(std::tuple(a.fi, a.nx, a.ny), std::tuple(r.arrangement.fi, r.arrangement.nx, r.arrangement.ny)) << r.row;
        EXPECT_NEAR(a.dl, r.arrangement.dl, 1e-12) << r.row;
        const BarSteel& steel = design.design->steel;
        EXPECT_NEAR(steel.kgPerMetre, r.kgPerMetre, 1e-6 * r.kgPerMetre) << r.row;
        EXPECT_EQ(std::tuple(steel.stirrup, steel.spacing, steel.ties), std::tuple(r.stirrup, r.spacing, r.ties)) << r.row;
        ASSERT_TRUE(design.governing) << r.row;
        EXPECT_EQ(design.governing->combination, r.combination) << r.row;
        EXPECT_EQ(design.governing->section, r.section) << r.row;
        EXPECT_NEAR(design.governing->factor, r.factor, 2e-6 * r.factor) << r.row;
        if (r.lighter) {
            const double factor = GoverningFactor(member, *r.lighter, r.combinations);
            EXPECT_NEAR(factor, r.lighterFactor, 2e-6 * r.lighterFactor) << r.row;
            EXPECT_LT(SteelOf(WithBars(member, *r.lighter).section).kgPerMetre, steel.kgPerMetre) << r.row;
        }
    }
}

// The steel of one arrangement worked by hand: 6 φ10 (nx 2, ny 3) on 20 × 40 with d'
// 3,7 cm takes stirrups φ5 (10/4 is below 5) every 12 cm (12 φ), their axis
// a = 3,7 − 0,5 − 0,25 = 2,95 cm from the faces, Le = 2 · 14,1 + 2 · 34,1 + 10 = 106,4 cm;
// the middle bars of the 40 cm faces stand (40 − 7,4) / 2 = 16,3 cm from the corners,
// beyond 20 φt = 10 cm: a tie across the 20 cm side, 14,1 + 10 = 24,1 cm. With At =
// 0,1963495 cm²: m = 0,785 · (4,712389 + 0,1963495 · 130,5 / 12) = 5,375437 kg/m. 4 φ12,5
// (d' 3,825 cm) takes φ5 every 15 cm and no tie: 0,785 · (4,908739 + 0,1963495 · 106,4 / 15)
// = 4,946686 kg/m, lighter though its As is larger.
TEST(BarSteel, OneArrangementByHand) {
    const BarSteel six = SteelOf({25, 500, 1.4, 1.15, 20, 40, 3.7, 10, 2, 3});
    EXPECT_EQ(std::tuple(six.stirrup, six.spacing, six.ties), std::tuple(5.0, 12.0, 1));
    EXPECT_NEAR(six.stirrupLength, 106.4, 1e-12);
    EXPECT_NEAR(six.tiesLength, 24.1, 1e-12);
    EXPECT_NEAR(six.kgPerMetre, 5.375437, 1e-6);
    const BarSteel four = SteelOf({25, 500, 1.4, 1.15, 20, 40, 3.825, 12.5, 2, 2});
    EXPECT_EQ(std::tuple(four.stirrup, four.spacing, four.ties), std::tuple(5.0, 15.0, 0));
    EXPECT_NEAR(four.kgPerMetre, 4.946686, 1e-6);
    // The stirrups sold: φ25 takes 6,3 (25/4 = 6,25), φ32 takes 8; CA-25 spaces them at
    // 24 φ, and the smaller side bounds them.
    EXPECT_EQ(SteelOf({25, 500, 1.4, 1.15, 30, 60, 5, 25, 2, 3}).stirrup, 6.3);
    EXPECT_EQ(SteelOf({25, 500, 1.4, 1.15, 40, 60, 5, 32, 2, 3}).stirrup, 8);
    EXPECT_EQ(SteelOf({25, 250, 1.4, 1.15, 40, 60, 4, 10, 2, 3}).spacing, 20);  // 24 φ is 24 cm
    EXPECT_EQ(SteelOf({25, 250, 1.4, 1.15, 18, 60, 4, 10, 2, 3}).spacing, 18);
}

TEST(BarDesign, TheDiametersText) {
    const struct {
        const char* text;
        const char* separator;
        std::vector<double> diameters;  // none: refused
        const char* hint = "";          // after the rule, where the other separator was typed
    } cases[] = {
        {"10 12,5 16 20 25 32", ",", {10, 12.5, 16, 20, 25, 32}},
        {"10;12.5; 16\t20", ".", {10, 12.5, 16, 20}},
        {"16 16 20", ".", {16, 20}},
        {"12,55", ",", {}},
        {"4", ".", {}},
        {"41", ".", {}},
        {"1e1", ".", {}},
        {"12.5", ",", {}, " Use vírgula como separador decimal."},
        {"10 12,5", ".", {}, " Use ponto como separador decimal."},
        {"", ".", {}},
        {"5 6 7 8 9 10 11 12 13 14 15 16 17", ".", {}},
    };
    for (const auto& c : cases) {
        const auto read = ReadDiameters(c.text, c.separator);
        if (c.diameters.empty()) {
            EXPECT_EQ(std::get<std::string>(read), "Bitolas: use diâmetros de 5 a 40 mm, com até uma casa decimal, "
                                                   "separados por espaços ou ponto e vírgula." + std::string(c.hint))
                << c.text;
        } else {
            EXPECT_EQ(std::get<std::vector<double>>(read), c.diameters) << c.text;
        }
    }
}

// Dimensionar from the window's texts: the boxes to type and the box to show, for the
// start-up member (D1), the heaviest of D4, and the cases with no design.
TEST(DesignRun, TheBoxesToTypeAndTheMessage) {
    auto texts = [](std::initializer_list<std::pair<Box, const char*>> changes) {
        BoxTexts t;
        for (int i = 0; i < kBoxCount; ++i) {
            t[i] = window::StartupText(kInputs[i], ",");
        }
        for (const auto& [box, text] : changes) {
            t[static_cast<int>(box)] = text;
        }
        return t;
    };
    const DesignRun d1 = RunDesign(texts({{Box::nx, "3"}, {Box::ny, "4"}}), ",");
    ASSERT_TRUE(d1.typed);
    EXPECT_EQ(*d1.typed, (std::array<std::string, 4>{"16", "2", "5", "4"}));
    EXPECT_EQ(d1.message.icon, window::MessageIcon::Information);
    EXPECT_EQ(d1.message.text,
              "Arranjo de menor consumo de aço que atende às 3 combinações e às prescrições da armadura longitudinal "
              "(NBR 6118, 17.3.5.3 e 18.4.2):\n"
              "10 barras de 16 mm (nx = 2, ny = 5), d' = 4 cm, As = 20,11 cm² (2,01 % de Ac);\n"
              "estribos φ5 c/ 19 cm; 3 grampos φ5 c/ 19 cm (18.2.4); 17,40 kg/m.\n"
              "Mais desfavorável: ELU3, envoltória mínima, FS = 1,006.\n"
              "O que governa: a resistência.\n"
              "Outras opções: 18 φ12,5 (3, 8), 19,63 kg/m, FS 1,060; 18 φ12,5 (2, 9), 19,88 kg/m, FS 1,105.\n"
              "Antes: 10 barras de 16 mm, As = 20,11 cm², 17,20 kg/m.");
    const DesignRun d4 = RunDesign(texts({{Box::fck, "60"}, {Box::hx, "30"}, {Box::hy, "30"}, {Box::dl, "4,5"},
                                          {Box::fi, "20"}, {Box::nx, "3"}, {Box::ny, "3"}, {Box::lex, "650"},
                                          {Box::ley, "650"}, {Box::method, "Rigidez kapa aproximada"},
                                          {Box::combinations, "2500 5000 2500 -3000 -3000"}}),
                                   ",");
    EXPECT_FALSE(d4.typed);
    EXPECT_EQ(d4.message.icon, window::MessageIcon::Warning);
    EXPECT_EQ(d4.message.text,
              "Nenhum arranjo com as bitolas 10; 12,5; 16; 20; 25; 32 mm, com As até 4 % de Ac, atende à combinação.\n"
              "O mais pesado, 4 barras de 32 mm (nx = 2, ny = 2), As = 32,17 cm², dá FS = 0,536 em C1, seção "
              "intermediária.\nAumente a seção ou o fck.");
    const struct {
        std::initializer_list<std::pair<Box, const char*>> changes;
        const char* message;
        window::MessageIcon icon;
    } others[] = {
        {{{Box::hx, "14"}, {Box::hy, "80"}}, "Pilar-parede: o dimensionamento automático não se aplica (NBR 6118, 18.5).",
         window::MessageIcon::Warning},
        {{{Box::hx, "14"}, {Box::hy, "20"}},
         "Nenhum arranjo com as bitolas 10; 12,5; 16; 20; 25; 32 mm atende às prescrições da norma nesta seção.",
         window::MessageIcon::Warning},
        {{{Box::diameters, "10 12.5"}}, "Bitolas: use diâmetros de 5 a 40 mm, com até uma casa decimal, separados por "
                                        "espaços ou ponto e vírgula. Use vírgula como separador decimal.",
         window::MessageIcon::Critical},
        {{{Box::nx, "x"}, {Box::lex, "900"}}, "lambda de x = 155,8846 passa de 90: os métodos aproximados não se aplicam "
                                              "(NBR 6118, 15.8.3.3). Com lex = 900 cm, hx de no mínimo 34,7 cm.",
         window::MessageIcon::Critical},
    };
    for (const auto& c : others) {
        const DesignRun run = RunDesign(texts(c.changes), ",");
        EXPECT_FALSE(run.typed) << c.message;
        EXPECT_EQ(run.message.text, c.message);
        EXPECT_EQ(run.message.icon, c.icon) << c.message;
    }
}

// The steel per metre by the rule, written afresh: the least stirrup sold not below
// φ/4, its spacing the whole centimetres of min(20, b, 12 φ), a tie for each bar of a face
// farther than 20 φt from its corners, 5 cm hooks.
double SteelByTheRule(const column::ColumnInput& in) {
    const double stirrup = in.fi <= 20 ? 5 : in.fi <= 25.2 ? 6.3 : in.fi <= 32 ? 8 : 10;
    const double spacing = std::floor(std::min({20.0, std::min(in.hx, in.hy), 12 * in.fi / 10}) + 1e-9);
    const double a = in.dl - in.fi / 20 - stirrup / 20;
    double length = 2 * (in.hx - 2 * a) + 2 * (in.hy - 2 * a) + 10;
    auto ties = [&](int n, double face) {
        const double gap = (face - 2 * in.dl) / (n - 1);
        int count = 0;
        for (int k = 1; k + 1 < n; ++k) {
            count += std::min(k, n - 1 - k) * gap > 2 * stirrup + 1e-9;  // 20 φt: φt in mm, the gap in cm
        }
        return count;
    };
    length += ties(in.nx, in.hx) * (in.hy - 2 * a + 10) + ties(in.ny, in.hy) * (in.hx - 2 * a + 10);
    const double As = (2 * in.nx + 2 * in.ny - 4) * std::numbers::pi * in.fi * in.fi / 400;
    return 0.785 * (As + std::numbers::pi * stirrup * stirrup / 400 * length / spacing);
}

// The design by brute force: every admissible candidate, found without the search's
// shortcuts, checked whole; the first that passes in the design's order, or the heaviest.
struct Expected {
    std::size_t candidates = 0;
    std::optional<Arrangement> design;
    std::optional<Arrangement> heaviest;
    double factor = 0;
};

Expected BruteForce(const MemberInput& member, std::span<const Combination> combinations,
                    std::span<const double> diameters) {
    const column::ColumnInput& in = member.section;
    const double gammaN = nbr6118::GammaN(std::min(in.hx, in.hy));
    double largest = 0;
    for (const Combination& c : combinations) {
        largest = std::max(largest, c.NSd * gammaN);
    }
    struct Tried {
        Arrangement a;
        double steel;
        bool passes;
        double factor;
    };
    std::vector<Tried> tried;
    for (const double fi : diameters) {
        const double dl = CoverKeepingDl(in.dl, in.fi, fi);
        for (int nx = 2; nx <= 50; ++nx) {
            for (int ny = 2; ny <= 50; ++ny) {
                const Arrangement a{fi, nx, ny, dl};
                const double lapX = (in.hx - 2 * dl) / (nx - 1) - 2 * fi / 10;
                const double lapY = (in.hy - 2 * dl) / (ny - 1) - 2 * fi / 10;
                const double gap = std::max({2.0, fi / 10, 2.28});
                const bool laps = lapX >= gap - 1e-9 && lapY >= gap - 1e-9;
                const MemberInput m = WithBars(member, a);
                if (!laps || WallLike(in) || (in.hx == in.hy && nx != ny) ||
                    !(dl > 0 && dl < std::min(in.hx, in.hy) / 2 && fi / 20 <= dl)) {
                    continue;
                }
                const column::ColumnSection section(m.section);
                if (section.values().As > 0.04 * in.hx * in.hy * (1 + 1e-9) ||
                    column::BreaksAPrescription(column::DetailingNotes(section, largest, "."))) {
                    continue;
                }
                const MemberCheck check = CheckMember(section, m, combinations);
                tried.push_back({a, SteelByTheRule(m.section), check.adequate,
                                 check.governing ? check.governing->factor : 0});
            }
        }
    }
    Expected expected;
    expected.candidates = tried.size();
    auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(a, b); };
    auto better = [&](const Tried& a, const Tried& b) {  // in the design's order, a before b
        if (!same(a.steel, b.steel)) {
            return a.steel < b.steel;
        }
        if (a.a.AreaKey() != b.a.AreaKey()) {
            return a.a.AreaKey() < b.a.AreaKey();
        }
        if (a.a.Bars() != b.a.Bars()) {
            return a.a.Bars() < b.a.Bars();
        }
        if (a.factor > b.factor * (1 + 1e-9) || b.factor > a.factor * (1 + 1e-9)) {
            return a.factor > b.factor;
        }
        return a.a.nx < b.a.nx;
    };
    auto heavier = [&](const Tried& a, const Tried& b) {  // the heaviest's order, a before b
        if (!same(a.steel, b.steel)) {
            return a.steel > b.steel;
        }
        if (a.a.AreaKey() != b.a.AreaKey()) {
            return a.a.AreaKey() > b.a.AreaKey();
        }
        if (a.a.Bars() != b.a.Bars()) {
            return a.a.Bars() < b.a.Bars();
        }
        if (a.factor > b.factor * (1 + 1e-9) || b.factor > a.factor * (1 + 1e-9)) {
            return a.factor > b.factor;
        }
        return a.a.nx < b.a.nx;
    };
    const Tried* design = nullptr;
    const Tried* heaviest = nullptr;
    for (const Tried& t : tried) {
        if (t.passes && (design == nullptr || better(t, *design))) {
            design = &t;
        }
        if (heaviest == nullptr || heavier(t, *heaviest)) {
            heaviest = &t;
        }
    }
    if (design != nullptr) {
        expected.design = design->a;
        expected.factor = design->factor;
    } else if (heaviest != nullptr) {
        expected.heaviest = heaviest->a;
        expected.factor = heaviest->factor;
    }
    return expected;
}

// Random members weighted to the hard places: loads scaled so that some candidate stands
// at FS 1, diameters whose arrangements tie in As (4 φ20 and 16 φ10), sides below 19 cm
// (γn), tension, the envelope alone, and members no arrangement passes.
TEST(BarDesignProperty, TheSearchFindsWhatCheckingEveryCandidateFinds) {
    std::mt19937 random(20261213);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto pick = [&](auto... values) {
        const double all[] = {static_cast<double>(values)...};
        return all[std::uniform_int_distribution<std::size_t>(0, sizeof...(values) - 1)(random)];
    };
    const std::vector<std::vector<double>> lists = {{10, 12.5, 16, 20, 25, 32}, {10, 20}, {12.5, 25}, {16, 32},
                                                    {10, 16, 20}, {12.5, 16, 20, 25}};
    int designed = 0;
    int none = 0;
    for (int trial = 0; trial < 40; ++trial) {
        MemberInput member;
        const double hx = pick(14, 17, 20, 25, 30, 40);
        const double hy = pick(20, 25, 30, 40, 60);
        member.section = {pick(20, 25, 30, 40, 50, 70, 90), 500, 1.4, 1.15, hx, hy, uniform(3, 5), pick(10, 12.5, 16, 20),
                          2, 2};
        member.lex = uniform(0, 0.95) * 90 * hx / std::sqrt(12.0);
        member.ley = uniform(0, 0.95) * 90 * hy / std::sqrt(12.0);
        member.method = trial % 2 == 0 ? Method::Curvature : Method::Stiffness;
        std::vector<Combination> combinations;
        const int count = 1 + trial % 3;
        const double Ac = hx * hy;
        for (int k = 0; k < count; ++k) {
            const double NSd = trial % 7 == 3 && k == 0 ? uniform(-0.2, 0) * Ac : uniform(0.1, 1.4) * Ac;
            const bool envelopeAlone = trial % 5 == 1;
            combinations.push_back({"", NSd, envelopeAlone ? 0 : uniform(-1, 1) * NSd * hx / 6,
                                    envelopeAlone ? 0 : uniform(-1, 1) * NSd * hx / 6,
                                    envelopeAlone ? 0 : uniform(-1, 1) * NSd * hy / 6,
                                    envelopeAlone ? 0 : uniform(-1, 1) * NSd * hy / 6});
        }
        const std::vector<double>& diameters = lists[static_cast<std::size_t>(trial) % lists.size()];
        // Loads scaled to put a middling candidate at FS 1, where the design is decided.
        const std::vector<Candidate> candidates = Candidates(member, diameters, 0);
        if (trial % 3 != 2 && !candidates.empty()) {
            const Arrangement& middle = candidates[candidates.size() / 2].arrangement;
            const double factor = GoverningFactor(member, middle, combinations);
            if (factor > 0.05) {
                for (Combination& c : combinations) {
                    for (double* v : {&c.NSd, &c.MxTop, &c.MxBase, &c.MyTop, &c.MyBase}) {
                        *v *= factor;
                    }
                }
            }
        }
        const BarDesign design = DesignBars(member, combinations, diameters);
        const Expected expected = BruteForce(member, combinations, diameters);
        EXPECT_EQ(design.candidates, expected.candidates) << trial;
        if (expected.design) {
            ++designed;
            ASSERT_EQ(design.outcome, BarDesign::Outcome::Designed) << trial;
            EXPECT_EQ(design.design->arrangement, *expected.design) << trial;
            EXPECT_EQ(design.governing->factor, expected.factor) << trial;
        } else if (expected.heaviest) {
            ++none;
            ASSERT_EQ(design.outcome, BarDesign::Outcome::NonePasses) << trial;
            EXPECT_EQ(design.design->arrangement, *expected.heaviest) << trial;
        } else {
            EXPECT_NE(design.outcome, BarDesign::Outcome::Designed) << trial;
        }
    }
    EXPECT_GT(designed, 10);
    EXPECT_GT(none, 3);
}

}  // namespace
}  // namespace sarvo::lance
