#include "programs/lance/bar_design.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/column/detailing_notes.h"
#include "platform/column/section_rules.h"
#include "platform/nbr6118/column_design.h"
#include "platform/nbr6118/detailing_limits.h"
#include "platform/numbers/number_reading.h"
#include "platform/numbers/number_text.h"

namespace sarvo::lance {

namespace {

constexpr std::string_view kDiametersRule =
    "Bitolas: use diâmetros de 5 a 40 mm, com até uma casa decimal, separados por espaços ou ponto e vírgula.";

// A diameter's text: digits, and at most one decimal after the separator.
bool OneDecimalAtMost(std::string_view token, std::string_view separator) {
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

// What a candidate's check gives: whether it passes, where it is weakest, and, where
// it passes, each combination's check.
struct Trial {
    bool passes = false;
    std::optional<Governing> governing;
    std::vector<CombinationCheck> checks;
};

// Checks the member with a candidate's bars under every combination. Where `whole` is
// false it stops at the first combination that fails, starting with the one that failed
// the candidate before (`firstToTry`, which it updates).
Trial Check(const MemberInput& member, std::span<const Combination> combinations, double gammaN,
            std::size_t& firstToTry, bool whole) {
    const column::ColumnSection section(member.section);
    if (!section.Finite()) {
        return {};
    }
    const std::size_t count = combinations.size();
    std::vector<std::optional<Weakest>> weakest(count);
    std::vector<CombinationCheck> checks(count);
    bool passes = true;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t k = (firstToTry + i) % count;
        const CombinationCheck& c = checks[k] = CheckCombination(section, member, gammaN, combinations[k]);
        weakest[k] = WeakestOf(c);
        if (!c.adequate) {
            if (passes) {
                firstToTry = k;
            }
            passes = false;
            if (!whole) {
                return {};
            }
        }
    }
    Trial trial{passes, std::nullopt, passes ? std::move(checks) : std::vector<CombinationCheck>{}};
    for (std::size_t k = 0; k < count; ++k) {  // the first where they tie, in the combinations' order
        if (weakest[k] && (!trial.governing || weakest[k]->factor < trial.governing->factor)) {
            trial.governing = Governing{k, weakest[k]->section, weakest[k]->factor};
        }
    }
    return trial;
}

double FactorOf(const Trial& t) { return t.governing ? t.governing->factor : 0; }

// Whether a trial's governing FS beats another's by more than rounding.
bool Larger(double a, double b) { return a > b * (1 + 1e-9); }

}  // namespace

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
        if (i == start) {
            break;
        }
        const std::string_view token = text.substr(start, i - start);
        const std::optional<double> value = numbers::ReadNumber(token, separator);
        if (!OneDecimalAtMost(token, separator) || !value || *value < 5 || *value > 40) {
            // "12.5" typed where the separator is a comma, or the reverse: say which to use.
            const bool comma = separator == ",";
            const std::string_view other = comma ? "." : ",";
            if ((comma || separator == ".") && token.find(other) != std::string_view::npos && OneDecimalAtMost(token, other) &&
                numbers::ReadNumber(token, other)) {
                return std::string(kDiametersRule) + (comma ? " Use vírgula" : " Use ponto") + " como separador decimal.";
            }
            return std::string(kDiametersRule);
        }
        if (std::find(diameters.begin(), diameters.end(), *value) == diameters.end()) {
            diameters.push_back(*value);
        }
    }
    if (diameters.empty() || diameters.size() > kMostDiameters) {
        return std::string(kDiametersRule);
    }
    return diameters;
}

long long Arrangement::AreaKey() const {
    const long long tenths = std::llround(fi * 10);
    return static_cast<long long>(Bars()) * tenths * tenths;
}

double CoverKeepingDl(double typedDl, double typedFi, double fi) {
    const double dl = typedDl + (fi - typedFi) / 20 +
                      (nbr6118::LeastStirrupDiameter(fi) - nbr6118::LeastStirrupDiameter(typedFi)) / 10;
    // As the box and the file write it, so that the arrangement typed is the one designed.
    return numbers::ReadNumber(numbers::SignificantText(dl, "."), ".").value_or(dl);
}

MemberInput WithBars(const MemberInput& member, const Arrangement& a) {
    MemberInput m = member;
    m.section.fi = a.fi;
    m.section.nx = a.nx;
    m.section.ny = a.ny;
    m.section.dl = a.dl;
    return m;
}

bool WallLike(const column::ColumnInput& section) {
    const double b = std::min(section.hx, section.hy);
    return !nbr6118::MeetsMost(std::max(section.hx, section.hy), nbr6118::kWallLikeRatio * b);
}

std::vector<Arrangement> Candidates(const MemberInput& member, std::span<const double> diameters, double largestNSd) {
    const column::ColumnInput& in = member.section;
    std::vector<Arrangement> candidates;
    if (WallLike(in)) {
        return candidates;
    }
    const double Ac = in.hx * in.hy;
    constexpr int kMostBarsAFace = 50;
    for (const double fi : diameters) {
        const double dl = CoverKeepingDl(in.dl, in.fi, fi);
        for (int nx = 2; nx <= kMostBarsAFace && nbr6118::LapGapHolds((in.hx - 2 * dl) / (nx - 1), fi); ++nx) {
            for (int ny = 2; ny <= kMostBarsAFace && nbr6118::LapGapHolds((in.hy - 2 * dl) / (ny - 1), fi); ++ny) {
                const Arrangement a{fi, nx, ny, dl};
                const MemberInput m = WithBars(member, a);
                if (!FitsTheSection(m.section)) {
                    continue;
                }
                const column::ColumnSection section(m.section);
                if (!section.Finite() || !nbr6118::MeetsMost(section.values().As, nbr6118::kMostSteelRatioWithLaps * Ac) ||
                    column::BreaksAPrescription(column::DetailingNotes(section, largestNSd, "."))) {
                    continue;
                }
                candidates.push_back(a);
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Arrangement& a, const Arrangement& b) {
        return std::tuple(a.AreaKey(), a.Bars(), a.nx) < std::tuple(b.AreaKey(), b.Bars(), b.nx);
    });
    return candidates;
}

BarDesign DesignBars(const MemberInput& member, std::span<const Combination> combinations,
                     std::span<const double> diameters, window::WorkProgress* progress) {
    BarDesign design;
    if (WallLike(member.section)) {
        design.outcome = BarDesign::Outcome::WallLike;
        return design;
    }
    const double gammaN = nbr6118::GammaN(std::min(member.section.hx, member.section.hy));
    double largestNSd = 0;
    for (const Combination& c : combinations) {
        largestNSd = std::max(largestNSd, c.NSd * gammaN);
    }
    const std::vector<Arrangement> candidates = Candidates(member, diameters, largestNSd);
    design.candidates = candidates.size();
    if (candidates.empty()) {
        design.outcome = BarDesign::Outcome::NoCandidate;
        return design;
    }
    std::size_t firstToTry = 0;
    // Group by group of equal As and bars, lightest first: the first group where some
    // candidate passes holds the design.
    for (std::size_t start = 0; start < candidates.size();) {
        std::size_t end = start;
        while (end < candidates.size() && candidates[end].AreaKey() == candidates[start].AreaKey() &&
               candidates[end].Bars() == candidates[start].Bars()) {
            ++end;
        }
        std::optional<std::pair<Arrangement, Trial>> best;
        for (std::size_t i = start; i < end; ++i) {
            if (progress != nullptr) {
                if (progress->cancelled) {
                    design.outcome = BarDesign::Outcome::Cancelled;
                    return design;
                }
                progress->percent = static_cast<int>(100 * i / candidates.size());
            }
            const Trial trial = Check(WithBars(member, candidates[i]), combinations, gammaN, firstToTry, false);
            if (trial.passes && (!best || Larger(FactorOf(trial), FactorOf(best->second)))) {
                best = {candidates[i], trial};
            }
        }
        if (best) {
            design.outcome = BarDesign::Outcome::Designed;
            design.arrangement = best->first;
            design.governing = best->second.governing;
            design.checks = std::move(best->second.checks);
            return design;
        }
        start = end;
    }
    // None passes: the heaviest, the largest As, then fewer bars, the larger governing FS
    // and the smaller nx.
    const long long heaviest = candidates.back().AreaKey();
    int fewest = candidates.back().Bars();
    for (const Arrangement& a : candidates) {
        if (a.AreaKey() == heaviest) {
            fewest = std::min(fewest, a.Bars());
        }
    }
    std::optional<std::pair<Arrangement, Trial>> best;
    for (const Arrangement& a : candidates) {
        if (a.AreaKey() == heaviest && a.Bars() == fewest) {
            const Trial trial = Check(WithBars(member, a), combinations, gammaN, firstToTry, true);
            if (!best || Larger(FactorOf(trial), FactorOf(best->second))) {
                best = {a, trial};
            }
        }
    }
    design.outcome = BarDesign::Outcome::NonePasses;
    design.arrangement = best->first;
    design.governing = best->second.governing;
    return design;
}

}  // namespace sarvo::lance
