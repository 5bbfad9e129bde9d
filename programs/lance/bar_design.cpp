/*
 * Chooses the longitudinal bars of a rectangular column section: diameters read from text are
 * expanded into each arrangement of bars per face that fits the section, lap and detailing rules,
 * and these candidates are sorted by steel mass, then steel area, bar count and nx.
 * CandidateChecks holds the member, its combinations and that sorted list, and lazily checks each
 * candidate against the combinations, caching a quick pass/fail and a whole trial per index, and
 * starting each quick check at the combination that failed last. DesignBars ties it together: it
 * builds the candidates and then, in the lightest rank that holds a passing arrangement, picks the
 * one with the largest safety factor, lists further passing options, and tells what keeps a
 * lighter arrangement out. When nothing passes, it reports the heaviest candidate instead.
 * Candidates must be built and sorted before CandidateChecks sees them, because ranks are read as
 * adjacent runs of that order.
 */
#include "programs/lance/bar_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "platform/column/detailing_notes.h"
#include "platform/column_boxes/section_rules.h"
#include "platform/nbr6118/column_design.h"
#include "platform/nbr6118/detailing_limits.h"
#include "platform/nbr6118/laps.h"
#include "platform/numbers/number_reading.h"
#include "platform/numbers/number_text.h"

namespace sarvo::lance {

namespace {

// The limits are always written with a comma, whichever separator the boxes use.
std::string DiametersRule() {
    return "Bitolas: use diâmetros de " + numbers::SignificantText(nbr6118::kThinnestBarSold, ",") + " a " +
           numbers::SignificantText(nbr6118::kThickestBarSold, ",") +
           " mm, com até uma casa decimal, separados por espaços ou ponto e vírgula.";
}

// A diameter's text: digits, and at most one decimal after the separator.
bool OneDecimalAtMost(std::string_view token, std::string_view separator) {
    // Accepts leading digits, optionally followed by exactly the separator and one digit. With
    // ",": "12" and "12,5" pass, while "12,50", "12," and ",5" fail. The separator may be longer
    // than one character, hence the size test on the rest.
    std::size_t i = 0;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') {
        ++i;
    }
    if (i == 0) {
        return false;
    }
    if (i == token.size()) {
        return true;
    }
    const std::string_view rest = token.substr(i);
    return rest.size() == separator.size() + 1 && rest.starts_with(separator) && rest.back() >= '0' &&
           rest.back() <= '9';
}

// The candidate's bars as the section rules see them, typed in tab order: d', fi, nx, ny.
bool FitsTheSection(const column::ColumnInput& in) {
    // Each of the four boxes is checked against the same full copy of the candidate's input, and
    // the first broken rule rejects it.
    column::ColumnInput before = in;
    const std::pair<column::SectionBox, double> boxes[] = {
        {column::SectionBox::dl, in.dl}, {column::SectionBox::fi, in.fi},
        {column::SectionBox::nx, in.nx}, {column::SectionBox::ny, in.ny}};
    for (const auto& [box, value] : boxes) {
        if (column::BrokenSectionRule(box, "", value, before)) {
            return false;
        }
    }
    return true;
}

// The governing factor of a trial, 0 where it has none.
double FactorOf(const Trial& t) { return t.governing ? t.governing->factor : 0; }

// Whether a trial's governing FS beats another's by more than rounding.
bool Larger(double a, double b) { return a > b * (1 + 1e-9); }

// Whether two masses per metre are one, but for rounding.
bool SameSteel(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

// Each arrangement of the diameters on the section whose faces' bars `fits` lets be
// (nx = ny in a square section; no φ over 32 mm where the bars are `lapped`), with its
// member: visit(arrangement, member).
template <typename Fits, typename Visit>
void EachArrangement(const MemberInput& member, std::span<const double> diameters, bool lapped, Fits fits,
                     Visit visit) {
    const column::ColumnInput& in = member.section;
    constexpr int kMostBarsAFace = 50;
    // Exact equality of the sides; only then are the two face counts tied together.
    const bool square = in.hx == in.hy;
    for (const double fi : diameters) {
        // Where bars are lapped, diameters above kLargestLappedBar are skipped whole.
        if (lapped && fi > nbr6118::kLargestLappedBar) {
            continue;
        }
        // d' is recomputed for each diameter so that the cover implied by the typed d', φ and
        // stirrup stays the same.
        const double dl = CoverKeepingDl(in.dl, in.fi, fi);
        // Each face holds at least 2 bars, the corners. The count grows until `fits` first fails
        // with the least ny of 2, and never passes 50.
        for (int nx = 2; nx <= kMostBarsAFace && fits(fi, dl, nx, 2); ++nx) {
            // In a square section ny starts at nx, and the break below leaves only ny = nx.
            for (int ny = square ? nx : 2; ny <= kMostBarsAFace && fits(fi, dl, nx, ny); ++ny) {
                const Arrangement a{fi, nx, ny, dl};
                const MemberInput m = WithBars(member, a);
                // Only arrangements that also pass the section rules reach `visit`.
                if (FitsTheSection(m.section)) {
                    visit(a, m);
                }
                if (square) {
                    break;
                }
            }
        }
    }
}

}  // namespace

// Splits on spaces, tabs and semicolons, reads each token with the given separator, drops repeats
// and returns the distinct diameters in typed order, or the rule text on any bad token. For
// example, "10 12,5;10" with "," gives {10, 12.5} when both lie within the sold range.
std::variant<std::vector<double>, std::string> ReadDiameters(std::string_view text, std::string_view separator) {
    std::vector<double> diameters;
    std::size_t i = 0;
    while (i < text.size()) {
        auto splits = [&](char c) { return c == ' ' || c == '\t' || c == ';'; };
        while (i < text.size() && splits(text[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && !splits(text[i])) {
            ++i;
        }
        // Only reached after trailing splitters, when no token is left.
        if (i == start) {
            break;
        }
        const std::string_view token = text.substr(start, i - start);
        const std::optional<double> value = numbers::ReadNumber(token, separator);
        // A token fails when it has more than one decimal, does not read as a number, or lies
        // outside the range of bars sold.
        if (!OneDecimalAtMost(token, separator) || !value || *value < nbr6118::kThinnestBarSold || *value > nbr6118::kThickestBarSold) {
            // "12.5" typed where the separator is a comma, or the reverse: say which to use.
            const bool comma = separator == ",";
            const std::string_view other = comma ? "." : ",";
            // The hint is added only when the token holds the other separator and reads correctly
            // with it. "12.5" under "," returns the rule plus " Use vírgula como separador
            // decimal."
            if ((comma || separator == ".") && token.find(other) != std::string_view::npos && OneDecimalAtMost(token, other) &&
                numbers::ReadNumber(token, other)) {
                return std::string(DiametersRule()) + (comma ? " Use vírgula" : " Use ponto") + " como separador decimal.";
            }
            return std::string(DiametersRule());
        }
        // Repeats are found by value, so "8" and "8,0" count once.
        if (std::find(diameters.begin(), diameters.end(), *value) == diameters.end()) {
            diameters.push_back(*value);
        }
    }
    // Empty text, or more distinct diameters than kMostDiameters, also yields the rule.
    if (diameters.empty() || diameters.size() > kMostDiameters) {
        return std::string(DiametersRule());
    }
    return diameters;
}

// Proportional to the steel area, and kept whole so that rounding cannot split a tie: 8 bars of
// φ12.5 give 8 × 125 × 125 = 125000.
long long Arrangement::AreaKey() const {
    const long long tenths = std::llround(fi * 10);
    return static_cast<long long>(Bars()) * tenths * tenths;
}

double CoverKeepingDl(double typedDl, double typedFi, double fi) {
    // d' moves by half the change in bar diameter divided by 10, plus the change in stirrup
    // diameter divided by 10. Typed d' 4 with φ16, moved to φ20 at an equal stirrup, gives 4 +
    // 4/20 = 4.2.
    const double dl = typedDl + (fi - typedFi) / 20 + (nbr6118::StirrupSold(fi) - nbr6118::StirrupSold(typedFi)) / 10;
    // As the box and the file write it, so that the arrangement typed is the one designed.
    return numbers::ReadNumber(numbers::SignificantText(dl, "."), ".").value_or(dl);
}

MemberInput WithBars(const MemberInput& member, const Arrangement& a) {
    // A copy of the member with only φ, nx, ny and d' replaced.
    MemberInput m = member;
    m.section.fi = a.fi;
    m.section.nx = a.nx;
    m.section.ny = a.ny;
    m.section.dl = a.dl;
    return m;
}

bool WallLike(const column::ColumnInput& section) {
    // Wall-like when the longer side exceeds kWallLikeRatio times the shorter one.
    const double b = std::min(section.hx, section.hy);
    return !nbr6118::MeetsMost(std::max(section.hx, section.hy), nbr6118::kWallLikeRatio * b);
}

bool SteelOrder(const Candidate& a, const Candidate& b) {
    // Masses equal but for rounding fall through to the smaller area key, then fewer bars, then
    // the smaller nx.
    if (!SameSteel(a.steel.kgPerMetre, b.steel.kgPerMetre)) {
        return a.steel.kgPerMetre < b.steel.kgPerMetre;
    }
    return std::tuple(a.arrangement.AreaKey(), a.arrangement.Bars(), a.arrangement.nx) <
           std::tuple(b.arrangement.AreaKey(), b.arrangement.Bars(), b.arrangement.nx);
}

bool SameRank(const Candidate& a, const Candidate& b) {
    // nx is left out, so arrangements that differ only in how the bars split between the faces
    // share a rank.
    return SameSteel(a.steel.kgPerMetre, b.steel.kgPerMetre) && a.arrangement.AreaKey() == b.arrangement.AreaKey() &&
           a.arrangement.Bars() == b.arrangement.Bars();
}

// An empty list for a wall-like section. Otherwise the list is sorted so that each rank is an
// adjacent run.
std::vector<Candidate> Candidates(const MemberInput& member, std::span<const double> diameters, double largestNSd,
                                  bool lapped) {
    std::vector<Candidate> candidates;
    if (WallLike(member.section)) {
        return candidates;
    }
    const column::ColumnInput& in = member.section;
    // Gross area, the base of the steel-ratio limit.
    const double Ac = in.hx * in.hy;
    // The lap gap bounds the bars a face may take where every bar is lapped at one section.
    auto lapGap = [&](double fi, double dl, int nx, int ny) {
        // The centre spacing along a face is the face less both covers, divided by the gaps: hx
        // 40, d' 5 and nx 4 give 30 / 3 = 10.
        return nbr6118::LapGapHolds((in.hx - 2 * dl) / (nx - 1), fi) && nbr6118::LapGapHolds((in.hy - 2 * dl) / (ny - 1), fi);
    };
    // An arrangement is kept when its section is finite, its steel stays within
    // kMostSteelRatioWithLaps times Ac, and its detailing notes break no prescription. The notes
    // are built with "." whatever separator the user has.
    EachArrangement(member, diameters, lapped, lapGap, [&](const Arrangement& a, const MemberInput& m) {
        const column::ColumnSection section(m.section);
        if (!section.Finite() || !nbr6118::MeetsMost(section.values().As, nbr6118::kMostSteelRatioWithLaps * Ac) ||
            column::BreaksAPrescription(column::DetailingNotes(section, largestNSd, "."))) {
            return;
        }
        candidates.push_back({a, SteelOf(m.section)});
    });
    // Sorted exactly, then each run of masses equal but for rounding sorted by the rest.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tuple(a.steel.kgPerMetre, a.arrangement.AreaKey(), a.arrangement.Bars(), a.arrangement.nx) <
               std::tuple(b.steel.kgPerMetre, b.arrangement.AreaKey(), b.arrangement.Bars(), b.arrangement.nx);
    });
    for (std::size_t start = 0; start < candidates.size();) {
        std::size_t end = start + 1;
        // A run extends while each mass matches the run's first mass within tolerance.
        while (end < candidates.size() &&
               SameSteel(candidates[end].steel.kgPerMetre, candidates[start].steel.kgPerMetre)) {
            ++end;
        }
        std::sort(candidates.begin() + static_cast<std::ptrdiff_t>(start),
                  candidates.begin() + static_cast<std::ptrdiff_t>(end), SteelOrder);
        start = end;
    }
    return candidates;
}

// The largest NSd scaled by gammaN, or 0 when there are no combinations or none is positive. Were
// gammaN 1.2, combinations of 300 and 500 would give 600.
double LargestNSd(const MemberInput& member, std::span<const Combination> combinations) {
    const double gammaN = nbr6118::GammaN(std::min(member.section.hx, member.section.hy));
    double largest = 0;
    for (const Combination& c : combinations) {
        largest = std::max(largest, c.NSd * gammaN);
    }
    return largest;
}

// gammaN_ comes from the shorter side, as in LargestNSd. passes_ and whole_ start empty, one slot
// per candidate, indexed like the candidates.
CandidateChecks::CandidateChecks(const MemberInput& member, std::vector<Combination> combinations,
                                 std::vector<Candidate> candidates)
    : member_(member),
      combinations_(std::move(combinations)),
      candidates_(std::move(candidates)),
      gammaN_(nbr6118::GammaN(std::min(member.section.hx, member.section.hy))),
      passes_(candidates_.size()),
      whole_(candidates_.size()) {}

// Checks the member with a candidate's bars under every combination. Where `whole` is
// false it stops at the first combination that fails, starting with the one that failed
// the candidate before.
Trial CandidateChecks::Check(std::size_t i, bool whole) {
    // Counts every check, quick or whole.
    ++checked_;
    const MemberInput member = WithBars(member_, candidates_[i].arrangement);
    const column::ColumnSection section(member.section);
    if (!section.Finite()) {
        return {};
    }
    const std::size_t count = combinations_.size();
    std::vector<std::optional<Weakest>> weakest(count);
    std::vector<CombinationCheck> checks(count);
    bool passes = true;
    for (std::size_t k = 0; k < count; ++k) {
        // Starts at firstToTry_ and wraps: with 3 combinations and firstToTry_ at 2, the order is
        // 2, 0, 1.
        const std::size_t c = (firstToTry_ + k) % count;
        // Results are stored at the combination's own index, so `checks` keeps the combinations'
        // order whatever order they ran in.
        const CombinationCheck& check = checks[c] = CheckCombination(section, member, gammaN_, combinations_[c]);
        weakest[c] = WeakestOf(check);
        if (!check.adequate) {
            // Only this call's first failure moves the start, so the next candidate tries first
            // the combination that failed here.
            if (passes) {
                firstToTry_ = c;
            }
            passes = false;
            if (!whole) {
                // The quick check returns an empty Trial, so Passes records a failure without
                // keeping a partial trial.
                return {};
            }
        }
    }
    Trial trial{passes, std::nullopt, std::move(checks)};
    for (std::size_t c = 0; c < count; ++c) {  // the first where they tie, in the combinations' order
        if (weakest[c] && (!trial.governing || weakest[c]->factor < trial.governing->factor)) {
            trial.governing = Governing{c, weakest[c]->section, weakest[c]->factor};
        }
    }
    return trial;
}

bool CandidateChecks::Passes(std::size_t i) {
    // A passing trial ran through every combination, so it doubles as the whole trial. A failing
    // one may have stopped early and is not kept.
    if (!passes_[i]) {
        Trial trial = Check(i, false);
        passes_[i] = trial.passes;
        if (trial.passes) {
            whole_[i] = std::move(trial);  // a candidate that passes was checked whole
        }
    }
    return *passes_[i];
}

const Trial& CandidateChecks::Whole(std::size_t i) {
    // Also settles the quick result, so Passes never re-checks this candidate.
    if (!whole_[i]) {
        whole_[i] = Check(i, true);
        passes_[i] = whole_[i]->passes;
    }
    return *whole_[i];
}

std::size_t CandidateChecks::EndOfRank(std::size_t i) const {
    // Ranks are adjacent runs, so the rank ends at the first candidate that differs from candidate
    // i.
    std::size_t end = i + 1;
    while (end < candidates_.size() && SameRank(candidates_[end], candidates_[i])) {
        ++end;
    }
    return end;
}

std::optional<std::size_t> CandidateChecks::FirstPassing(window::WorkProgress* progress) {
    // Ranks are taken lightest first. The first rank with any passing candidate decides, and the
    // pick is the one with the largest FS, the earlier kept on near-ties.
    for (std::size_t start = 0; start < candidates_.size();) {
        const std::size_t end = EndOfRank(start);
        std::optional<std::size_t> best;
        for (std::size_t i = start; i < end; ++i) {
            if (progress != nullptr) {
                if (progress->cancelled) {
                    return std::nullopt;
                }
                // Progress is the share of candidates reached: candidate 30 of 120 gives 25.
                progress->percent = static_cast<int>(100 * i / candidates_.size());
            }
            // Whole is only asked for once Passes is true, and Passes has already stored the whole
            // trial, so no second check runs.
            if (Passes(i) && (!best || Larger(FactorOf(Whole(i)), FactorOf(Whole(*best))))) {
                best = i;
            }
        }
        if (best) {
            return best;
        }
        start = end;
    }
    return std::nullopt;
}

std::vector<std::size_t> CandidateChecks::PassingAfter(std::size_t after, std::size_t count) {
    std::vector<std::size_t> found;
    std::size_t start = after;
    // Starts from the first member of the design's rank.
    while (start > 0 && SameRank(candidates_[start - 1], candidates_[after])) {
        --start;
    }
    // `first` is true only while the loop walks the design's own rank; the search stops once
    // `count` options are found or the candidates run out.
    for (bool first = true; start < candidates_.size() && found.size() < count; first = false) {
        const std::size_t end = EndOfRank(start);
        // A rank's passing candidates by the larger FS, then the smaller nx; in the
        // design's own rank, those after it.
        std::vector<std::size_t> rank;
        for (std::size_t i = start; i < end; ++i) {
            if (i != after && Passes(i)) {
                rank.push_back(i);
            }
        }
        // stable_sort keeps the candidates' sorted order, smaller nx first, among near-equal
        // factors.
        std::stable_sort(rank.begin(), rank.end(),
                         [&](std::size_t a, std::size_t b) { return Larger(FactorOf(Whole(a)), FactorOf(Whole(b))); });
        for (const std::size_t i : rank) {
            // In the design's rank, candidates whose FS exceeds the design's are left out.
            const bool beforeDesign = first && Larger(FactorOf(Whole(i)), FactorOf(Whole(after)));
            if (!beforeDesign && found.size() < count) {
                found.push_back(i);
            }
        }
        start = end;
    }
    return found;
}

std::size_t CandidateChecks::Heaviest() {
    // Used only when nothing passes, on a non-empty list. It prefers the greater mass, then the
    // greater area key, then fewer bars, then the larger FS, then the smaller nx. The FS ties run
    // whole checks.
    std::size_t heaviest = 0;
    for (std::size_t i = 1; i < candidates_.size(); ++i) {
        const Candidate& a = candidates_[i];
        const Candidate& h = candidates_[heaviest];
        if (!SameSteel(a.steel.kgPerMetre, h.steel.kgPerMetre)) {
            heaviest = a.steel.kgPerMetre > h.steel.kgPerMetre ? i : heaviest;
        } else if (a.arrangement.AreaKey() != h.arrangement.AreaKey()) {
            heaviest = a.arrangement.AreaKey() > h.arrangement.AreaKey() ? i : heaviest;
        } else if (a.arrangement.Bars() != h.arrangement.Bars()) {
            heaviest = a.arrangement.Bars() < h.arrangement.Bars() ? i : heaviest;
        } else if (Larger(FactorOf(Whole(i)), FactorOf(Whole(heaviest))) ||
                   (!Larger(FactorOf(Whole(heaviest)), FactorOf(Whole(i))) && a.arrangement.nx < h.arrangement.nx)) {
            heaviest = i;
        }
    }
    return heaviest;
}

Governs WhatGoverns(const CandidateChecks& checks, std::size_t design, std::span<const double> diameters,
                    double largestNSd) {
    // FirstPassing returns the first rank that holds a passing candidate, so any candidate before
    // the design's rank failed a combination.
    std::size_t start = design;
    while (start > 0 && SameRank(checks[start - 1], checks[design])) {
        --start;
    }
    if (start > 0) {
        return Governs::Resistance;  // a lighter admissible arrangement fails a combination
    }
    // The arrangement just lighter than the design, admissible or not: its bars weigh no
    // more than the design's steel.
    std::optional<Candidate> lighter;
    const MemberInput& member = checks.member();
    const Candidate& designed = checks[design];
    // The mass per metre of the arrangement: 2nx + 2ny − 4 bars, counting the corners once, each
    // of area π φ²/400 in cm² with φ in mm. Arrangements heavier than the design stop the loops
    // early.
    auto fewer = [&](double fi, double, int nx, int ny) {
        const double bar = nbr6118::kSteelKgPerMetrePerCm2 * std::numbers::pi * fi * fi / 400;
        return (2 * nx + 2 * ny - 4) * bar <= designed.steel.kgPerMetre;
    };
    // No lap limit, and no steel-ratio or detailing filter: every arrangement that fits the
    // section counts here.
    EachArrangement(member, diameters, false, fewer, [&](const Arrangement& a, const MemberInput& m) {
        const Candidate c{a, SteelOf(m.section)};
        // Keeps the heaviest of those strictly before the design and outside its rank.
        if (SteelOrder(c, designed) && !SameRank(c, designed) && (!lighter || SteelOrder(*lighter, c))) {
            lighter = c;
        }
    });
    if (!lighter) {
        return Governs::LeastDiameter;  // the fewest bars of the least diameter
    }
    const column::ColumnSection section(WithBars(member, lighter->arrangement).section);
    const column::ColumnInput& in = section.input();
    const double b = std::min(in.hx, in.hy);
    // The wider of the two faces' centre spacings.
    const double spacing = std::max((in.hx - 2 * in.dl) / (in.nx - 1), (in.hy - 2 * in.dl) / (in.ny - 1));
    // The lighter arrangement is tested for the least steel area first, then for too wide a
    // spacing; when it breaks neither rule, the least diameter is what keeps it out.
    if (!nbr6118::MeetsLeast(section.values().As,
                             nbr6118::LeastSteelArea(largestNSd, section.values().fyd, in.hx * in.hy))) {
        return Governs::LeastSteel;
    }
    if (!nbr6118::MeetsMost(spacing, nbr6118::LargestBarSpacing(b))) {
        return Governs::Spacing;
    }
    return Governs::LeastDiameter;
}

BarDesign DesignBars(const MemberInput& member, std::span<const Combination> combinations,
                     std::span<const double> diameters, std::size_t options, window::WorkProgress* progress) {
    BarDesign design;
    // A wall-like section gets no candidates and no checks.
    if (WallLike(member.section)) {
        design.outcome = BarDesign::Outcome::WallLike;
        return design;
    }
    const double largestNSd = LargestNSd(member, combinations);
    // The combinations are copied, so CandidateChecks owns them.
    CandidateChecks checks(member, std::vector<Combination>(combinations.begin(), combinations.end()),
                           Candidates(member, diameters, largestNSd));
    design.candidates = checks.size();
    if (checks.size() == 0) {
        design.outcome = BarDesign::Outcome::NoCandidate;
        return design;
    }
    const std::optional<std::size_t> first = checks.FirstPassing(progress);
    // FirstPassing returns nothing both on cancel and when nothing passes, so the progress flag
    // tells the two apart.
    if (progress != nullptr && progress->cancelled) {
        design.outcome = BarDesign::Outcome::Cancelled;
        return design;
    }
    if (first) {
        // Cached by FirstPassing, so no new check runs.
        const Trial& trial = checks.Whole(*first);
        design.outcome = BarDesign::Outcome::Designed;
        design.design = checks[*first];
        design.governing = trial.governing;
        design.checks = trial.checks;
        design.governs = WhatGoverns(checks, *first, diameters, largestNSd);
        // Each option is kept with its own FS.
        for (const std::size_t i : checks.PassingAfter(*first, options)) {
            design.options.emplace_back(checks[i], FactorOf(checks.Whole(i)));
        }
        return design;
    }
    // With nothing passing, the heaviest candidate and its governing combination are reported, but
    // not its checks.
    const std::size_t heaviest = checks.Heaviest();
    design.outcome = BarDesign::Outcome::NonePasses;
    design.design = checks[heaviest];
    design.governing = checks.Whole(heaviest).governing;
    return design;
}

}  // namespace sarvo::lance
