/*
 * Designs the bars of a building's columns line by line. LinesOf groups elements by Elemento in
 * first-appearance order and, with levels, sorts storeys by Cota. DesignColumnLine runs each
 * storey's candidate checks and records why a storey has no design. It splits the line where a
 * storey lacks a design or is larger than the one below, and designs each part with DesignLine. It
 * then writes each storey's chosen candidate, governing text and notes into outcomes, indexed by
 * element. Storey values point into the StoreyWork vector, which must stay unresized while
 * DesignLine runs.
 */
#include "programs/lance/batch/building_design.h"

#include <algorithm>
#include <map>

#include "platform/nbr6118/column_design.h"
#include "platform/numbers/number_text.h"
#include "programs/lance/design_run.h"

namespace sarvo::lance {

namespace {

// Whether the bars stay compressed in every combination: at each section it checks, the
// gross section's elastic stress at the corner bars is a compression (the force within
// the core as far as the bars).
bool StaysCompressed(const MemberInput& member, std::span<const Combination> combinations) {
    const column::ColumnInput& in = member.section;
    const double gammaN = nbr6118::GammaN(std::min(in.hx, in.hy));
    const double Ac = in.hx * in.hy;
    // Wx is the second moment hy·hx³/12 over the centroid-to-bar distance hx/2 − dl, so the stress
    // is taken at the bars: hx = 40, hy = 20, dl = 4 gives 106666.7 / 16 ≈ 6666.7.
    const double Wx = in.hy * in.hx * in.hx * in.hx / 12 / (in.hx / 2 - in.dl);
    const double Wy = in.hx * in.hy * in.hy * in.hy / 12 / (in.hy / 2 - in.dl);
    for (const Combination& c : combinations) {
        for (const CheckedMoments& s : SectionsChecked(member, gammaN, c)) {
            // Written negated so that a NaN stress also counts as not compressed.
            if (!(s.NSd / Ac - std::fabs(s.Mx) / Wx - std::fabs(s.My) / Wy >= 0)) {
                return false;
            }
        }
    }
    return true;
}

// A storey of a line with what its design needs.
struct StoreyWork {
    std::size_t element = 0;
    std::optional<CandidateChecks> candidates;
    std::optional<std::size_t> first;  // its first passing candidate
    Storey storey;
};

}  // namespace

std::vector<ColumnLine> LinesOf(const std::vector<ElementInput>& elements, bool levels) {
    std::vector<ColumnLine> lines;
    std::map<std::string, std::size_t> index;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const auto [found, added] = index.try_emplace(elements[e].key.elemento, lines.size());
        if (added) {
            lines.push_back({elements[e].key.elemento, {}, 0});
        }
        lines[found->second].storeys.push_back(e);
    }
    if (levels) {
        for (ColumnLine& line : lines) {
            // The stable sort keeps first-row order among equal Cota values; a missing Cota sorts
            // as 0.
            std::stable_sort(line.storeys.begin(), line.storeys.end(), [&](std::size_t a, std::size_t b) {
                return elements[a].cota.value_or(0) < elements[b].cota.value_or(0);
            });
        }
    }
    return lines;
}

void DesignColumnLine(ColumnLine& line, const std::vector<ElementInput>& elements, std::vector<ElementOutcome>& outcomes,
                      std::string_view sep) {
    const bool lapped = line.storeys.size() > 1;
    std::vector<StoreyWork> work(line.storeys.size());
    for (std::size_t k = 0; k < line.storeys.size(); ++k) {
        StoreyWork& w = work[k];
        w.element = line.storeys[k];
        const ElementInput& in = elements[w.element];
        ElementOutcome& out = outcomes[w.element];
        out.lapped = lapped;
        if (in.why) {
            out.why = in.why;
            continue;
        }
        const MemberInput& member = *in.member;
        out.largestNSd = LargestNSd(member, in.combinations);
        // Negated so that a NaN height is also refused.
        if (!(in.height > 0)) {
            out.why = "Elemento " + in.name + ": sem altura; dê a coluna Altura.";
            continue;
        }
        w.candidates.emplace(member, in.combinations, Candidates(member, in.diameters, out.largestNSd, lapped));
        w.first = w.candidates->FirstPassing();
        if (!w.first) {
            BarDesign design;
            // Without a passing candidate, the order is: wall-like section first, then no
            // candidate at all, else none passes.
            design.outcome = WallLike(member.section)          ? BarDesign::Outcome::WallLike
                             : w.candidates->size() == 0 ? BarDesign::Outcome::NoCandidate
                                                              : BarDesign::Outcome::NonePasses;
            if (design.outcome == BarDesign::Outcome::NonePasses) {
                // When candidates exist but fail, the message reports the heaviest one and its
                // governing check.
                const std::size_t heaviest = w.candidates->Heaviest();
                design.design = (*w.candidates)[heaviest];
                design.governing = w.candidates->Whole(heaviest).governing;
            }
            std::string why;
            for (const std::string& text : DesignLines(design, member, in.combinations, in.diameters, sep)) {
                why += (why.empty() ? "" : " ") + text;
            }
            out.why = why;
            continue;
        }
        const column::ColumnInput& s = member.section;
        // The Storey keeps a pointer to w.candidates; work is not resized afterwards, so it stays
        // valid for DesignLine.
        w.storey = {&*w.candidates, in.height, s.fck, s.Gmc, s.fyk, s.Gms, StaysCompressed(member, in.combinations)};
    }
    // The parts of the line: storeys with a design, the section none larger than below.
    std::vector<std::vector<std::size_t>> parts;
    for (std::size_t k = 0; k < work.size(); ++k) {
        ElementOutcome& out = outcomes[work[k].element];
        if (!work[k].first) {
            continue;
        }
        // A gap in designed storeys (the previous part's last storey is not k − 1) starts a new
        // part.
        bool split = parts.empty() || parts.back().back() + 1 != k;
        if (k > 0 && !work[k - 1].first && !out.why) {
            out.notes.push_back("pavimento abaixo sem dimensionamento: linha dividida");
        }
        // The size check needs the storey below to have a read member; it can add a second note
        // when a gap already split the line.
        if (k > 0 && elements[work[k - 1].element].member) {
            const column::ColumnInput& below = elements[work[k - 1].element].member->section;
            const column::ColumnInput& here = elements[work[k].element].member->section;
            if (here.hx > below.hx || here.hy > below.hy) {
                out.notes.push_back("seção maior que a do pavimento abaixo: linha dividida");
                split = true;
            }
        }
        if (split) {
            parts.emplace_back();
        }
        parts.back().push_back(k);
    }
    // The line's steel is the sum of its parts' steel.
    line.grams = 0;
    for (const std::vector<std::size_t>& part : parts) {
        std::vector<Storey> storeys;
        std::vector<std::size_t> firsts;
        for (const std::size_t k : part) {
            storeys.push_back(work[k].storey);
            firsts.push_back(*work[k].first);
        }
        const LineDesign design = DesignLine(storeys, firsts);
        line.grams += design.grams;
        for (std::size_t j = 0; j < part.size(); ++j) {
            StoreyWork& w = work[part[j]];
            ElementOutcome& out = outcomes[w.element];
            const ElementInput& in = elements[w.element];
            const StoreyChoice& choice = design.storeys[j];
            out.choice = choice;
            out.design = (*w.candidates)[choice.candidate];
            out.trial = w.candidates->Whole(choice.candidate);
            // If the line kept this storey's own first passing candidate, the governing check is
            // reported; otherwise continuity and laps chose a different candidate.
            out.governs = choice.candidate == *w.first
                              ? std::string(GovernsText(WhatGoverns(*w.candidates, *w.first, in.diameters, out.largestNSd)))
                              : "a linha: continuidade e emendas";
            if (choice.starters) {
                out.notes.push_back("arranques: lb = " + numbers::RoundedText(choice.starterLap->lb, 0, sep) +
                                    " cm no pavimento abaixo, emenda de " +
                                    numbers::RoundedText(choice.starterLap->l0, 0, sep) + " cm");
            }
        }
    }
}

}  // namespace sarvo::lance
