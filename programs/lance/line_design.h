#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "programs/lance/bar_design.h"

// A column line's design: one line of bars from its lowest storey to its top, each
// storey's bars lapped into the storey above, and the least steel bought for the whole
// line.
//
// Going up, a storey's bars continue those below where its φ, nx and ny are none larger;
// else it takes starter bars ("arranques"), anchored in the storey below by lb and lapped
// above by l0. The line's steel, in grams: each storey's share, rounded to whole grams —
// its steel per metre over its height, the lap of its bars into the storey above
// (0,785 · As · l0), and its starter bars where it has them (0,785 · As · (lb + l0)) —
// the shares added as integers. The lap lies at the foot of the storey above, so both
// storeys set it (9.5.2): the bond of the weaker concrete, and compressed bars where both
// storeys keep them compressed, else tensioned bars all lapped at one section. The
// design: the least steel; then the fewer starter bars' steps; then the fewer changes of
// arrangement up the line; then, storey by storey from the bottom, the single-storey
// order.

namespace sarvo::lance {

// A storey ready for its line: its candidates (checked as far as the line's design needs),
// its height, and what its laps need.
struct Storey {
    CandidateChecks* candidates = nullptr;
    double height = 0;   // H, cm
    double fck = 0;      // MPa
    double Gmc = 0;
    double fyk = 0;      // MPa
    double Gms = 0;
    bool compressed = false;  // its bars stay compressed in every combination
};

// The lap at the foot of `above` of bars of `fi` from `below`: its lb and l0, cm.
struct Lap {
    double lb = 0;
    double l0 = 0;
    bool compressed = false;
};
Lap LapBetween(const Storey& below, const Storey& above, double fi);

struct StoreyChoice {
    std::size_t candidate = 0;  // in the storey's candidates
    bool starters = false;      // its bars do not continue those below
    std::optional<Lap> lap;     // of its bars into the storey above; none at the top
    std::optional<Lap> starterLap;  // the starter bars', where it has them
    long long grams = 0;        // its share of the line's steel
};

struct LineDesign {
    std::vector<StoreyChoice> storeys;
    long long grams = 0;
    int starterSteps = 0;
    int changes = 0;
};

// Whether bars of `above` continue those of `below`: none larger in φ, nx or ny.
bool Continues(const Arrangement& below, const Arrangement& above);

// The line's design over storeys from the bottom, each with a passing candidate at least
// (its first is `first[i]`, found already). Candidates are checked only as far as a
// choice needs: none whose own steel and lap already leave no chance of a line as light
// as the best found.
LineDesign DesignLine(std::span<const Storey> storeys, std::span<const std::size_t> first);

// The single-storey order among a storey's passing candidates: whether `a` comes before
// `b` (steel, As, bars; then the larger governing FS, the smaller nx).
bool SingleStoreyBefore(CandidateChecks& candidates, std::size_t a, std::size_t b);

}  // namespace sarvo::lance
