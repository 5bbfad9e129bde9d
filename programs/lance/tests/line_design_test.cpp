// A column line's design: the lap of 9.4.2.4 and 9.5.2 in its two branches worked by
// hand, and the design held against every choice of passing arrangements on small lines.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "programs/lance/line_design.h"

namespace sarvo::lance {
namespace {

Storey StoreyOf(double fck, bool compressed) { return {nullptr, 300, fck, 1.4, 500, 1.15, compressed}; }

// fck 30: fct,m = 0,3 · 30^(2/3) = 2,896468 MPa, fctd = 0,7 · 2,896468 / 1,4 = 1,448234,
// fbd = 2,25 · 1,448234 = 3,258527; fyd = 500 / 1,15 = 434,7826; φ16: lb = (16 / 40) ·
// 434,7826 / 3,258527 = 53,37168 cm (25 φ is 40). Compressed in both storeys, l0 = lb;
// else 2 lb. Over fck 25 the weaker concrete sets the bond: fctd 1,282482, lb 60,26961.
TEST(Laps, CompressedAndTensionedBarsByHand) {
    const Lap compressed = LapBetween(StoreyOf(30, true), StoreyOf(30, true), 16);
    EXPECT_NEAR(compressed.lb, 53.37168, 1e-5);
    EXPECT_NEAR(compressed.l0, 53.37168, 1e-5);
    EXPECT_TRUE(compressed.compressed);
    const Lap tensioned = LapBetween(StoreyOf(30, true), StoreyOf(30, false), 16);
    EXPECT_FALSE(tensioned.compressed);
    EXPECT_NEAR(tensioned.l0, 2 * 53.37168, 2e-5);
    EXPECT_NEAR(LapBetween(StoreyOf(30, true), StoreyOf(25, true), 16).lb, 60.26961, 1e-5);
    // φ10 over C50: lb = 0,25 · 434,7826 / (2,25 · 0,7 · 4,071626 / 1,4) = 23,72 < 25 φ.
    EXPECT_NEAR(LapBetween(StoreyOf(50, true), StoreyOf(50, true), 10).lb, 25, 1e-12);
    // The least laps: 15 φ and 20 cm.
    EXPECT_GE(LapBetween(StoreyOf(90, true), StoreyOf(90, true), 5).l0, 20);
}

// Every choice of a passing candidate per storey, weighed by the rule: each storey's
// share rounded to grams, then the starter steps, the changes, the single-storey order
// from the bottom.
struct Choice {
    long long grams = 0;
    int starters = 0;
    int changes = 0;
    std::vector<std::size_t> picks;
};

Choice EveryChoice(std::span<const Storey> storeys) {
    std::vector<std::vector<std::size_t>> passing(storeys.size());
    for (std::size_t i = 0; i < storeys.size(); ++i) {
        for (std::size_t c = 0; c < storeys[i].candidates->size(); ++c) {
            if (storeys[i].candidates->Passes(c)) {
                passing[i].push_back(c);
            }
        }
    }
    std::optional<Choice> best;
    std::vector<std::size_t> picks(storeys.size());
    auto weigh = [&] {
        Choice choice;
        choice.picks = picks;
        for (std::size_t i = 0; i < storeys.size(); ++i) {
            const Candidate& c = (*storeys[i].candidates)[picks[i]];
            double kg = c.steel.kgPerMetre * storeys[i].height / 100;
            if (i + 1 < storeys.size()) {
                kg += 0.785 * c.steel.As * LapBetween(storeys[i], storeys[i + 1], c.arrangement.fi).l0 / 100;
            }
            if (i > 0) {
                const Arrangement& b = (*storeys[i - 1].candidates)[picks[i - 1]].arrangement;
                const Arrangement& a = c.arrangement;
                if (a.fi > b.fi || a.nx > b.nx || a.ny > b.ny) {
                    ++choice.starters;
                    // The starter bars: this storey's bars at the joint below.
                    Storey owner = storeys[i];
                    Storey lower = storeys[i - 1];
                    lower.fyk = owner.fyk;
                    lower.Gms = owner.Gms;
                    const Lap lap = LapBetween(lower, owner, a.fi);
                    kg += 0.785 * c.steel.As * (lap.lb + lap.l0) / 100;
                }
                choice.changes += !(a.fi == b.fi && a.nx == b.nx && a.ny == b.ny);
            }
            choice.grams += std::llround(1000 * kg);
        }
        auto key = [](const Choice& x) { return std::tuple(x.grams, x.starters, x.changes); };
        bool better = !best || key(choice) < key(*best);
        if (best && key(choice) == key(*best)) {
            for (std::size_t i = 0; i < storeys.size(); ++i) {
                if (choice.picks[i] != best->picks[i]) {
                    better = SingleStoreyBefore(*storeys[i].candidates, choice.picks[i], best->picks[i]);
                    break;
                }
            }
        }
        if (better) {
            best = choice;
        }
    };
    std::function<void(std::size_t)> pick = [&](std::size_t i) {
        if (i == storeys.size()) {
            weigh();
            return;
        }
        for (const std::size_t c : passing[i]) {
            picks[i] = c;
            pick(i + 1);
        }
    };
    pick(0);
    return *best;
}

// Lines of two to four storeys with loads that grow or fall up the line, some storey
// taking more than the one below: the design is what weighing every choice gives.
TEST(LineDesignProperty, TheDesignIsTheBestOfEveryChoice) {
    std::mt19937 random(20261214);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    const std::vector<double> diameters = {10, 12.5, 16};
    int withStarters = 0;
    int heavierBelow = 0;
    for (int trial = 0; trial < 8; ++trial) {
        const std::size_t count = 2 + trial % 3;
        std::vector<std::optional<CandidateChecks>> checks(count);
        std::vector<Storey> storeys;
        std::vector<std::size_t> first;
        const double hx = trial % 2 == 0 ? 20 : 25;
        for (std::size_t i = 0; i < count; ++i) {
            MemberInput member;
            member.section = {25 + 5.0 * (trial % 3), 500, 1.4, 1.15, hx, 40, 4, 10, 2, 2};
            member.lex = member.ley = 280;
            // Half the lines take more force up the line: a storey above needs more bars.
            const double NSd = hx * 40 * (trial % 2 == 1 ? 0.5 + 0.45 * static_cast<double>(i) : uniform(0.5, 1.4));
            const std::vector<Combination> combinations = {
                {"C1", NSd, uniform(0.1, 0.3) * NSd * hx, uniform(-0.1, 0.1) * NSd * hx, uniform(0, 0.1) * NSd * 40, 0},
                {"C2", NSd * 0.8, 0, 0, uniform(0.1, 0.3) * NSd * 40, uniform(-0.1, 0.1) * NSd * 40}};
            checks[i].emplace(member, combinations, Candidates(member, diameters, LargestNSd(member, combinations), true));
            const std::optional<std::size_t> passing = checks[i]->FirstPassing();
            if (!passing) {
                break;
            }
            // A tall storey below one that needs more bars: starter bars cost less than
            // the tall storey's heavier bars.
            const double height = trial % 2 == 1 && i == 0 ? 900 : 250 + 20.0 * static_cast<double>(i);
            storeys.push_back({&*checks[i], height, member.section.fck, 1.4, 500, 1.15, trial % 4 != 1});
            first.push_back(*passing);
        }
        if (storeys.size() < 2) {
            continue;
        }
        const LineDesign design = DesignLine(storeys, first);
        const Choice expected = EveryChoice(storeys);
        withStarters += design.starterSteps > 0;
        for (std::size_t i = 0; i < storeys.size(); ++i) {
            heavierBelow += design.storeys[i].candidate != first[i];
        }
        EXPECT_EQ(design.grams, expected.grams) << trial;
        EXPECT_EQ(design.starterSteps, expected.starters) << trial;
        EXPECT_EQ(design.changes, expected.changes) << trial;
        for (std::size_t i = 0; i < storeys.size(); ++i) {
            EXPECT_EQ(design.storeys[i].candidate, expected.picks[i]) << trial << " storey " << i;
        }
    }
    // The lines cover starter bars, and storeys made heavier so that the bars above continue.
    EXPECT_GT(withStarters, 0);
    EXPECT_GT(heavierBelow, 0);
}

}  // namespace
}  // namespace sarvo::lance
