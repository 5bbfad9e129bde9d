#include "programs/lance/line_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

#include "platform/nbr6118/detailing_limits.h"
#include "platform/nbr6118/laps.h"

namespace sarvo::lance {

namespace {

// The lap at the joint of `lower` and `upper` of bars of `fi` of the storey `owner`
// (one of the two): its steel's fyd, the weaker concrete's bond.
Lap LapAt(const Storey& lower, const Storey& upper, const Storey& owner, double fi) {
    const double fctd = std::min(nbr6118::DesignTensileStrength(lower.fck, lower.Gmc),
                                 nbr6118::DesignTensileStrength(upper.fck, upper.Gmc));
    const double fbd = nbr6118::BondStrength(fctd, owner.fyk, fi);
    Lap lap;
    lap.lb = nbr6118::AnchorageLength(fi, owner.fyk / owner.Gms, fbd);
    lap.compressed = lower.compressed && upper.compressed;
    lap.l0 = lap.compressed ? nbr6118::CompressedLap(fi, lap.lb) : nbr6118::TensionedLap(fi, lap.lb);
    return lap;
}

// Kilograms of bars of `As` cm² over `length` cm.
double BarsKg(double As, double length) { return nbr6118::kSteelKgPerMetrePerCm2 * As * length / 100; }

long long Grams(double kg) { return std::llround(1000 * kg); }

// The best way to a choice of a storey: what the line weighs up to it, and the choice
// below it on that way.
struct Way {
    long long grams = 0;
    int starterSteps = 0;
    int changes = 0;
    std::size_t below = 0;  // in the storey below's considered candidates
    StoreyChoice choice;
};

class LineSearch {
public:
    explicit LineSearch(std::span<const Storey> storeys) : storeys_(storeys) {}

    // The share of storey i choosing `c` over `below` (none at the line's foot).
    StoreyChoice Choice(std::size_t i, std::optional<std::size_t> below, std::size_t c) const {
        const Storey& s = storeys_[i];
        const Candidate& candidate = (*s.candidates)[c];
        const double fi = candidate.arrangement.fi;
        StoreyChoice choice;
        choice.candidate = c;
        double kg = candidate.steel.kgPerMetre * s.height / 100;
        if (i + 1 < storeys_.size()) {
            choice.lap = LapAt(s, storeys_[i + 1], s, fi);
            kg += BarsKg(candidate.steel.As, choice.lap->l0);
        }
        if (below && !Continues((*storeys_[i - 1].candidates)[*below].arrangement, candidate.arrangement)) {
            choice.starters = true;
            choice.starterLap = LapAt(storeys_[i - 1], s, s, fi);
            kg += BarsKg(candidate.steel.As, choice.starterLap->lb + choice.starterLap->l0);
        }
        choice.grams = Grams(kg);
        return choice;
    }

    // What any choice of `c` at storey i weighs at least: no starter bars.
    long long LeastShare(std::size_t i, std::size_t c) const { return Choice(i, std::nullopt, c).grams; }

    // The best line over the candidates `considered` of each storey, from the bottom:
    // each choice's best way from the one below, compared by the line's order, the
    // single-storey order walked down the ways where all else ties.
    LineDesign Best(const std::vector<std::vector<std::size_t>>& considered) const {
        std::vector<std::vector<Way>> ways(storeys_.size());
        // Whether way x of storey i comes before way y of it.
        auto before = [&](std::size_t i, std::size_t x, std::size_t y) {
            const Way& a = ways[i][x];
            const Way& b = ways[i][y];
            if (std::tie(a.grams, a.starterSteps, a.changes) != std::tie(b.grams, b.starterSteps, b.changes)) {
                return std::tie(a.grams, a.starterSteps, a.changes) < std::tie(b.grams, b.starterSteps, b.changes);
            }
            // Storey by storey from the bottom: the first where they part.
            std::vector<std::pair<std::size_t, std::size_t>> down;
            for (std::size_t j = i + 1, p = x, q = y; j-- > 0;) {
                down.emplace_back(considered[j][p], considered[j][q]);
                if (j > 0) {
                    p = ways[j][p].below;
                    q = ways[j][q].below;
                }
            }
            for (std::size_t j = 0; j < down.size(); ++j) {
                const auto [cx, cy] = down[down.size() - 1 - j];
                if (cx != cy) {
                    return SingleStoreyBefore(*storeys_[j].candidates, cx, cy);
                }
            }
            return false;
        };
        for (std::size_t i = 0; i < storeys_.size(); ++i) {
            for (const std::size_t c : considered[i]) {
                Way best;
                bool found = false;
                if (i == 0) {
                    best.choice = Choice(0, std::nullopt, c);
                    best.grams = best.choice.grams;
                    found = true;
                }
                for (std::size_t k = 0; i > 0 && k < ways[i - 1].size(); ++k) {
                    const std::size_t b = considered[i - 1][k];
                    const Way& from = ways[i - 1][k];
                    Way way;
                    way.choice = Choice(i, b, c);
                    const Arrangement& below = (*storeys_[i - 1].candidates)[b].arrangement;
                    const Arrangement& here = (*storeys_[i].candidates)[c].arrangement;
                    way.grams = from.grams + way.choice.grams;
                    way.starterSteps = from.starterSteps + way.choice.starters;
                    way.changes = from.changes + !(below.fi == here.fi && below.nx == here.nx && below.ny == here.ny);
                    way.below = k;
                    if (!found) {
                        best = way;
                        found = true;
                        continue;
                    }
                    // Compared as ways of this storey: put both in place in turn.
                    ways[i].push_back(best);
                    ways[i].push_back(way);
                    const bool better = before(i, ways[i].size() - 1, ways[i].size() - 2);
                    ways[i].pop_back();
                    ways[i].pop_back();
                    if (better) {
                        best = way;
                    }
                }
                ways[i].push_back(best);
            }
        }
        const std::size_t top = storeys_.size() - 1;
        std::size_t end = 0;
        for (std::size_t k = 1; k < ways[top].size(); ++k) {
            end = before(top, k, end) ? k : end;
        }
        LineDesign design;
        design.grams = ways[top][end].grams;
        design.starterSteps = ways[top][end].starterSteps;
        design.changes = ways[top][end].changes;
        design.storeys.resize(storeys_.size());
        for (std::size_t i = storeys_.size(), k = end; i-- > 0;) {
            design.storeys[i] = ways[i][k].choice;
            k = ways[i][k].below;
        }
        return design;
    }

private:
    std::span<const Storey> storeys_;
};

// Where the rank of candidate i starts: candidates before it rank lighter.
std::size_t RankStart(const CandidateChecks& candidates, std::size_t i) {
    while (i > 0 && SameRank(candidates[i - 1], candidates[i])) {
        --i;
    }
    return i;
}

}  // namespace

Lap LapBetween(const Storey& below, const Storey& above, double fi) { return LapAt(below, above, below, fi); }

bool Continues(const Arrangement& below, const Arrangement& above) {
    return above.fi <= below.fi && above.nx <= below.nx && above.ny <= below.ny;
}

bool SingleStoreyBefore(CandidateChecks& candidates, std::size_t a, std::size_t b) {
    if (!SameRank(candidates[a], candidates[b])) {
        return SteelOrder(candidates[a], candidates[b]);
    }
    auto factor = [&](std::size_t i) {
        const Trial& t = candidates.Whole(i);
        return t.governing ? t.governing->factor : 0.0;
    };
    const double fa = factor(a);
    const double fb = factor(b);
    if (fa > fb * (1 + 1e-9) || fb > fa * (1 + 1e-9)) {
        return fa > fb;
    }
    return candidates[a].arrangement.nx < candidates[b].arrangement.nx;
}

LineDesign DesignLine(std::span<const Storey> storeys, std::span<const std::size_t> first) {
    const LineSearch search(storeys);
    const std::size_t count = storeys.size();
    std::vector<std::size_t> start(count);
    std::vector<long long> leastShare(count, std::numeric_limits<long long>::max());
    std::vector<std::vector<std::size_t>> known(count);  // passing, each storey's
    for (std::size_t i = 0; i < count; ++i) {
        const CandidateChecks& candidates = *storeys[i].candidates;
        known[i].push_back(first[i]);
        // Candidates of a rank lighter than the first passing one's failed; those from
        // its rank on may pass.
        start[i] = RankStart(candidates, first[i]);
        for (std::size_t c = start[i]; c < candidates.size(); ++c) {
            leastShare[i] = std::min(leastShare[i], search.LeastShare(i, c));
        }
    }
    const long long leastLine = std::accumulate(leastShare.begin(), leastShare.end(), 0LL);
    // The best line over candidates known to pass bounds every other: a candidate whose
    // own least share leaves no room under it is never part of the design. The best line
    // over the others, those not yet checked taken to pass, is the design once every
    // choice of it is known to pass; until then, its unchecked choices are checked.
    for (;;) {
        const LineDesign incumbent = search.Best(known);
        std::vector<std::vector<std::size_t>> hopeful(count);
        for (std::size_t i = 0; i < count; ++i) {
            CandidateChecks& candidates = *storeys[i].candidates;
            const long long room = incumbent.grams - (leastLine - leastShare[i]);
            for (std::size_t c = start[i]; c < candidates.size(); ++c) {
                if (search.LeastShare(i, c) <= room && !candidates.Failed(c)) {
                    hopeful[i].push_back(c);
                }
            }
        }
        LineDesign best = search.Best(hopeful);
        bool checked = false;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t c = best.storeys[i].candidate;
            CandidateChecks& candidates = *storeys[i].candidates;
            if (!candidates.Known(c)) {
                checked = true;
                if (candidates.Passes(c)) {
                    known[i].push_back(c);
                }
            }
        }
        if (!checked) {
            return best;
        }
    }
}

}  // namespace sarvo::lance
