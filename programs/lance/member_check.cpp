/*
 * Checks a column member against its load combinations. Each combination's NSd and end moments are
 * first scaled by γn. Where NSd is positive, Direction works out each direction's first- and
 * second-order effects and its minimum envelope. A resisting contour built at that NSd then gives
 * FS at the top, at the base and, where second order applies, at an intermediate section, plus
 * FSmín for the envelope. CheckMember runs every combination, optionally through a CombinationMemo
 * tied to one member, and keeps the smallest factor as the governing one. SectionsChecked repeats
 * the moment derivation without the contour, returning the moments the check would test.
 */
#include "programs/lance/member_check.h"

#include <algorithm>
#include <cmath>

#include "platform/nbr6118/slenderness.h"

namespace sarvo::lance {

namespace {

// Md,tot of a direction whose reduced first-order moment is αb·|MA|, by the method.
double TotalMoment(Method method, double NSd, double le, double h, double nu, double alphaBMA,
                   std::optional<double>* curvature) {
    // The curvature method reports its curvature through the pointer when one is given and adds
    // the second-order moment to the reduced one; the stiffness method returns Md,tot directly.
    if (method == Method::Curvature) {
        const double r = nbr6118::ApproximateCurvature(h, nu);
        if (curvature != nullptr) {
            *curvature = r;
        }
        return alphaBMA + nbr6118::CurvatureSecondOrderMoment(NSd, le, r);
    }
    return nbr6118::StiffnessTotalMoment(NSd, le, h, alphaBMA);
}

// NSd divides the eccentricity |MA|/NSd, so callers reach this only with NSd > 0.
DirectionEffects Direction(const MemberInput& m, double NSd, double top, double base, double le, double h,
                           double lambda) {
    DirectionEffects d;
    d.M1dMin = nbr6118::MinimumMoment(NSd, h);
    const nbr6118::EndMoments ends = nbr6118::OrderEnds(top, base);
    d.MA = ends.A;
    d.MB = ends.B;
    d.alphaB = nbr6118::AlphaB(ends, d.M1dMin);
    d.lambda1 = nbr6118::Lambda1(std::fabs(d.MA) / NSd, h, d.alphaB);
    // A slenderness equal to λ1 already counts as second order.
    d.secondOrder = lambda >= d.lambda1;
    const double nu = nbr6118::RelativeForce(NSd, m.section.hx, m.section.hy, m.section.fck, m.section.Gmc);
    if (d.secondOrder) {
        d.nu = nu;
        const double reduced = d.alphaB * std::fabs(d.MA);
        const double total = TotalMoment(m.method, NSd, le, h, nu, reduced, &d.curvature);
        // M2d is only the part of Md,tot above the reduced moment αb·|MA|.
        d.M2d = total - reduced;
        // Never below the end moment (Md,tot ≥ M1d,A), with MA's sign (positive where MA = 0).
        d.MdTot = std::copysign(std::max(total, std::fabs(d.MA)), d.MA < 0 ? -1.0 : 1.0);
        d.intermediate = d.MdTot;
    } else {
        // Without second order, the intermediate moment keeps MA's own sign, scaled by αb.
        d.intermediate = d.alphaB * d.MA;
    }
    // The minimum envelope with second order (15.3.2).
    d.envelope = lambda < nbr6118::Lambda1OfTheMinimum(h)
                     ? d.M1dMin
                     : TotalMoment(m.method, NSd, le, h, nu, d.M1dMin, nullptr);
    return d;
}

SectionCheck Section(const column::ResistingContour& contour, SectionKind kind, double Mx, double My,
                     const std::vector<SectionCheck>& before) {
    // The top and the base often carry the same moments: one search for both.
    for (const SectionCheck& earlier : before) {
        if (earlier.Mx == Mx && earlier.My == My) {
            SectionCheck same = earlier;
            same.kind = kind;
            return same;
        }
    }
    // With NSd inside the range and both moments zero, FS stays empty; such a section counts as
    // passing in adequacy and is skipped by WeakestOf.
    SectionCheck s{kind, Mx, My, std::nullopt, std::nullopt};
    if (contour.range() == column::AxialRange::Outside) {
        s.FS = 0;  // null moments included
    } else if (Mx != 0 || My != 0) {
        column::ResistingContour::Resistance r = contour.Factor(Mx, My);
        s.FS = r.FS;
        s.resisting = std::move(r.resisting);
    }
    return s;
}

}  // namespace

// All five values are scaled by γn before anything else, so the stored factored combination is
// what every later step sees.
CombinationCheck CheckCombination(const column::ColumnSection& section, const MemberInput& member, double gammaN,
                                  const Combination& given) {
    const column::ColumnInput& in = section.input();
    CombinationCheck c;
    c.factored = given;
    for (double* value : {&c.factored.NSd, &c.factored.MxTop, &c.factored.MxBase, &c.factored.MyTop,
                          &c.factored.MyBase}) {
        *value *= gammaN;
    }
    const Combination& f = c.factored;
    // With NSd ≤ 0, c.x and c.y stay default-built, FSmín is not computed and no intermediate
    // section is added.
    c.envelopeApplies = f.NSd > 0;
    const column::ResistingContour contour(section, f.NSd);
    c.range = contour.range();

    // The envelope first: it hangs on NSd and the member alone, and the contour's searches
    // for it start from its samples alone, so that combinations of one NSd get the very
    // same FSmín, to the last bit, whatever their moments (a tie goes to the first).
    if (c.envelopeApplies) {
        c.x = Direction(member, f.NSd, f.MxTop, f.MxBase, member.lex, in.hx, nbr6118::Slenderness(member.lex, in.hx));
        c.y = Direction(member, f.NSd, f.MyTop, f.MyBase, member.ley, in.hy, nbr6118::Slenderness(member.ley, in.hy));
        c.Mxmin = c.x.envelope;
        c.Mymin = c.y.envelope;
        column::ResistingContour::EnvelopeTouch envelope = contour.EnvelopeFactorAndTouch(c.Mxmin, c.Mymin);
        c.FSmin = envelope.FSmin;
        c.envelopeTouch = std::move(envelope.touch);
    }
    c.sections.push_back(Section(contour, SectionKind::Top, f.MxTop, f.MyTop, c.sections));
    c.sections.push_back(Section(contour, SectionKind::Base, f.MxBase, f.MyBase, c.sections));
    // The intermediate section is searched only when some direction is second order and has a
    // non-zero intermediate moment; passing c.sections lets it reuse the top's or the base's
    // result.
    if (c.envelopeApplies && (c.x.secondOrder || c.y.secondOrder) && (c.x.intermediate != 0 || c.y.intermediate != 0)) {
        c.sections.push_back(Section(contour, SectionKind::Intermediate, c.x.intermediate, c.y.intermediate, c.sections));
    }
    // Adequacy needs an axial force inside the contour's range, every present FS at 1 or more and,
    // where the envelope applies, FSmín at 1 or more.
    c.adequate = c.range != column::AxialRange::Outside &&
                 std::all_of(c.sections.begin(), c.sections.end(),
                             [](const SectionCheck& s) { return !s.FS || *s.FS >= 1; }) &&
                 (!c.envelopeApplies || c.FSmin >= 1);
    return c;
}

std::vector<CheckedMoments> SectionsChecked(const MemberInput& member, double gammaN, const Combination& given) {
    const column::ColumnInput& in = member.section;
    const double NSd = given.NSd * gammaN;
    std::vector<CheckedMoments> sections{{NSd, given.MxTop * gammaN, given.MyTop * gammaN},
                                         {NSd, given.MxBase * gammaN, given.MyBase * gammaN}};
    if (NSd > 0) {
        const DirectionEffects x = Direction(member, NSd, given.MxTop * gammaN, given.MxBase * gammaN, member.lex, in.hx,
                                             nbr6118::Slenderness(member.lex, in.hx));
        const DirectionEffects y = Direction(member, NSd, given.MyTop * gammaN, given.MyBase * gammaN, member.ley, in.hy,
                                             nbr6118::Slenderness(member.ley, in.hy));
        if ((x.secondOrder || y.secondOrder) && (x.intermediate != 0 || y.intermediate != 0)) {
            sections.push_back({NSd, x.intermediate, y.intermediate});
        }
    }
    return sections;
}

std::optional<Weakest> WeakestOf(const CombinationCheck& c) {
    std::optional<Weakest> weakest;
    auto consider = [&](std::optional<SectionKind> kind, double factor) {
        // Only a strictly smaller factor replaces, so on a tie the earlier one wins: top, then
        // base, then intermediate, then the envelope, which has no section kind.
        if (!weakest || factor < weakest->factor) {
            weakest = Weakest{kind, factor};
        }
    };
    for (const SectionCheck& s : c.sections) {
        if (s.FS) {
            consider(s.kind, *s.FS);
        }
    }
    if (c.envelopeApplies) {
        consider(std::nullopt, c.FSmin);
    }
    return weakest;
}

const CombinationCheck* CombinationMemo::Find(const MemberInput& member, const Combination& combination) const {
    // The memo answers only for the member it last kept; any other member misses.
    if (member_ != member) {
        return nullptr;
    }
    const auto found = kept_.find(KeyOf(combination));
    return found == kept_.end() ? nullptr : &found->second;
}

void CombinationMemo::Keep(const MemberInput& member, const Combination& combination, const CombinationCheck& check) {
    // When the memo is full, or when the member changes, it is cleared whole before the new entry
    // goes in; emplace leaves an entry already under the same key as it is.
    constexpr std::size_t kMost = 4000;
    if (member_ != member || kept_.size() >= kMost) {
        member_ = member;
        kept_.clear();
    }
    kept_.emplace(KeyOf(combination), check);
}

MemberCheck CheckMember(const column::ColumnSection& section, const MemberInput& member,
                        std::span<const Combination> combinations, CombinationMemo* memo) {
    const column::ColumnInput& in = section.input();
    MemberCheck check;
    check.lambdaX = nbr6118::Slenderness(member.lex, in.hx);
    check.lambdaY = nbr6118::Slenderness(member.ley, in.hy);
    // γn follows the smaller side of the section.
    check.gammaN = nbr6118::GammaN(std::min(in.hx, in.hy));
    check.adequate = true;
    for (std::size_t k = 0; k < combinations.size(); ++k) {
        // A remembered check is copied, and only fresh checks are kept, so each combination is
        // computed at most once per member while the memo lasts.
        const CombinationCheck* known = memo != nullptr ? memo->Find(member, combinations[k]) : nullptr;
        CombinationCheck c = known != nullptr ? *known : CheckCombination(section, member, check.gammaN, combinations[k]);
        if (memo != nullptr && known == nullptr) {
            memo->Keep(member, combinations[k], c);
        }
        check.adequate = check.adequate && c.adequate;
        // The smallest of every FS and FSmín, the first where they tie.
        const std::optional<Weakest> weakest = WeakestOf(c);
        // A strictly smaller factor is needed to take over, so among equal factors the first
        // combination stays governing.
        if (weakest && (!check.governing || weakest->factor < check.governing->factor)) {
            check.governing = Governing{k, weakest->section, weakest->factor};
        }
        check.combinations.push_back(std::move(c));
    }
    return check;
}

}  // namespace sarvo::lance
