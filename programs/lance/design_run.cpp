/*
 * Builds the Portuguese text of a bar design and runs the whole design action from the box texts.
 * RunDesign reads the member with two bars a face in place of the typed counts, then the element
 * and combinations, then the diameters, and refuses at the first broken rule. It then calls
 * DesignBars and renders the outcome through DesignLines. When a design is found, it returns the
 * four texts to type together with an information message. The helpers in the unnamed namespace
 * choose singular or plural and the names of sections.
 */
#include "programs/lance/design_run.h"

#include <algorithm>

#include "platform/column/column_model.h"
#include "platform/nbr6118/detailing_limits.h"
#include "platform/numbers/number_text.h"

namespace sarvo::lance {

namespace {

std::string BarsText(int bars, double fi, std::string_view sep) {
    return std::to_string(bars) + " barras de " + numbers::SignificantText(fi, sep) + " mm";
}

// 1 gives "à combinação" and 3 gives "às 3 combinações", to follow "atende".
std::string CombinationsText(std::size_t count) {
    return count == 1 ? "à combinação" : "às " + std::to_string(count) + " combinações";
}

std::string DiametersText(const std::vector<double>& diameters, std::string_view sep) {
    std::string text;
    for (const double d : diameters) {
        // Joined by "; ", so with a comma separator 12.5 and 16 read "12,5; 16".
        text += (text.empty() ? "" : "; ") + numbers::SignificantText(d, sep);
    }
    return text;
}

// Where the heaviest candidate is weakest, as the warning names it.
std::string WhereText(const Governing& g) {
    // No section means the minimum envelope, not a section's forces, gave the factor.
    if (!g.section) {
        return "envoltória mínima";
    }
    switch (*g.section) {
        case SectionKind::Top: return "seção do topo";
        case SectionKind::Base: return "seção da base";
        case SectionKind::Intermediate: return "seção intermediária";
    }
    // Reached only by a value outside the enum's three.
    return "";
}

// A failing factor to three decimals, never rounded up to 1.
std::string FailingFactorText(double factor, std::string_view sep) {
    // 0.9996 would round to 1,000; clamped to 0.999, it shows 0,999.
    return numbers::RoundedText(std::min(factor, 0.999), 3, sep);
}

}  // namespace

std::string StirrupsText(const column::ColumnInput& in, std::string_view sep) {
    const BarSteel steel = SteelOf(in);
    const std::string stirrup = "φ" + numbers::SignificantText(steel.stirrup, sep) + " c/ " +
                                numbers::SignificantText(steel.spacing, sep) + " cm";
    std::string text = stirrup;
    // Ties take the stirrup's diameter and spacing. 1 takes "grampo", more take "grampos", and
    // none drops the clause.
    if (steel.ties > 0) {
        text += "; " + std::to_string(steel.ties) + (steel.ties == 1 ? " grampo " : " grampos ") + stirrup + " (18.2.4)";
    }
    return text;
}

std::string ArrangementText(const Arrangement& a, std::string_view sep) {
    return std::to_string(a.Bars()) + " φ" + numbers::SignificantText(a.fi, sep);
}

std::string_view GovernsText(Governs governs) {
    switch (governs) {
        case Governs::Resistance: return "a resistência";
        case Governs::LeastSteel: return "a armadura mínima (17.3.5.3.1)";
        case Governs::Spacing: return "o espaçamento máximo (18.4.2.2)";
        case Governs::LeastDiameter: return "o diâmetro mínimo (18.4.2.1)";
    }
    return "";
}

std::vector<std::string> DesignLines(const BarDesign& design, const MemberInput& member,
                                     std::span<const Combination> combinations, std::span<const double> diameters,
                                     std::string_view sep) {
    const std::string count = CombinationsText(combinations.size());
    const std::vector<double> list(diameters.begin(), diameters.end());
    auto kg = [&](double kgPerMetre) { return numbers::RoundedText(kgPerMetre, 2, sep) + " kg/m"; };
    switch (design.outcome) {
        case BarDesign::Outcome::Cancelled:
            // Nothing is said; RunDesign also returns before calling this.
            return {};
        case BarDesign::Outcome::WallLike:
            return {"Pilar-parede: o dimensionamento automático não se aplica (NBR 6118, 18.5)."};
        case BarDesign::Outcome::NoCandidate:
            return {"Nenhum arranjo com as bitolas " + DiametersText(list, sep) +
                    " mm atende às prescrições da norma nesta seção."};
        // This case dereferences design and governing unchecked, so a NonePasses outcome must
        // carry both the heaviest candidate and its weakest case.
        case BarDesign::Outcome::NonePasses: {
            const Arrangement& a = design.design->arrangement;
            const Governing& g = *design.governing;
            return {"Nenhum arranjo com as bitolas " + DiametersText(list, sep) + " mm, com As até " +
                        numbers::SignificantText(100 * nbr6118::kMostSteelRatioWithLaps, sep) + " % de Ac, atende " +
                        count + ".",
                    "O mais pesado, " + BarsText(a.Bars(), a.fi, sep) + " (nx = " + std::to_string(a.nx) +
                        ", ny = " + std::to_string(a.ny) + "), As = " + numbers::RoundedText(design.design->steel.As, 2, sep) +
                        " cm², dá FS = " + FailingFactorText(g.factor, sep) + " em " + combinations[g.combination].name +
                        ", " + WhereText(g) + ".",
                    "Aumente a seção ou o fck."};
        }
        case BarDesign::Outcome::Designed:
            break;
    }
    const Candidate& c = *design.design;
    const Arrangement& a = c.arrangement;
    // The percentage uses the section with the chosen bars, hx·hy as Ac: As of 10 cm² on a 20 × 50
    // section gives 1,00 %.
    const MemberInput designed = WithBars(member, a);
    std::vector<std::string> lines{
        "Arranjo de menor consumo de aço que atende " + count +
            " e às prescrições da armadura longitudinal (NBR 6118, 17.3.5.3 e 18.4.2):",
        BarsText(a.Bars(), a.fi, sep) + " (nx = " + std::to_string(a.nx) + ", ny = " + std::to_string(a.ny) +
            "), d' = " + numbers::SignificantText(a.dl, sep) + " cm, As = " + numbers::RoundedText(c.steel.As, 2, sep) +
            " cm² (" + numbers::RoundedText(100 * c.steel.As / (designed.section.hx * designed.section.hy), 2, sep) +
            " % de Ac);",
        "estribos " + StirrupsText(designed.section, sep) + "; " + kg(c.steel.kgPerMetre) + "."};
    // The governing line appears only when the design names a governing case.
    if (design.governing) {
        const Governing& g = *design.governing;
        lines.push_back("Mais desfavorável: " + combinations[g.combination].name + ", " +
                        std::string(SectionName(g.section)) + ", FS " + numbers::FactorRelation(g.factor, sep) + ".");
    }
    lines.push_back("O que governa: " + std::string(GovernsText(design.governs)) + ".");
    if (!design.options.empty()) {
        std::string options;
        // Each option is written as bars, (nx, ny), kg/m and FS to three decimals, parted by "; ".
        for (const auto& [option, factor] : design.options) {
            const Arrangement& o = option.arrangement;
            options += (options.empty() ? "" : "; ") + ArrangementText(o, sep) + " (" + std::to_string(o.nx) + ", " +
                       std::to_string(o.ny) + "), " + kg(option.steel.kgPerMetre) + ", FS " +
                       numbers::RoundedText(factor, 3, sep);
        }
        lines.push_back("Outras opções: " + options + ".");
    }
    return lines;
}

DesignRun RunDesign(const BoxTexts& texts, std::string_view sep, window::WorkProgress* progress) {
    // A refusal types nothing and shows the rule's message as critical.
    auto refused = [](std::string message) { return DesignRun{std::nullopt, {std::move(message), window::MessageIcon::Critical}}; };
    // The bars are the design's to give: any two bars a face stand in for the typed ones.
    BoxTexts withoutBars = texts;
    withoutBars[static_cast<int>(Box::nx)] = std::string(1, '2');
    withoutBars[static_cast<int>(Box::ny)] = std::string(1, '2');
    MemberInput member;
    // A present optional holds the first broken rule's message.
    if (std::optional<std::string> broken = ReadMemberBoxes(withoutBars, sep, member)) {
        return refused(*broken);
    }
    std::string element;
    std::vector<Combination> combinations;
    // The original texts serve here, since withoutBars differs only in the bar boxes.
    if (std::optional<std::string> broken = ReadElementAndCombinations(texts, sep, element, combinations)) {
        return refused(*broken);
    }
    // ReadDiameters yields either the list or a message, and the message refuses the run.
    const auto diameters = ReadDiameters(texts[static_cast<int>(Box::diameters)], sep);
    if (const std::string* broken = std::get_if<std::string>(&diameters)) {
        return refused(*broken);
    }
    const std::vector<double>& list = std::get<std::vector<double>>(diameters);
    const BarDesign design = DesignBars(member, combinations, list, 2, progress);
    // A stopped run returns a default DesignRun before any text is built.
    if (design.outcome == BarDesign::Outcome::Cancelled) {
        return {};
    }
    const std::vector<std::string> lines = DesignLines(design, member, combinations, list, sep);
    std::string text;
    for (const std::string& line : lines) {
        // The lines are joined by "\n", with none after the last.
        text += (text.empty() ? "" : "\n") + line;
    }
    // Any outcome other than Designed is shown as a warning and types nothing.
    if (design.outcome != BarDesign::Outcome::Designed) {
        return {std::nullopt, {text, window::MessageIcon::Warning}};
    }
    const Arrangement& a = design.design->arrangement;
    // The arrangement the boxes held, where it was a valid one.
    MemberInput before;
    // An empty result means the typed boxes, bars included, form a valid member. Only then is the
    // former arrangement shown.
    if (!ReadMemberBoxes(texts, sep, before)) {
        const BarSteel steel = SteelOf(before.section);
        // This counts the perimeter bars with each corner once: nx = 3 and ny = 4 give 6 + 8 − 4 =
        // 10.
        text += "\nAntes: " + BarsText(2 * before.section.nx + 2 * before.section.ny - 4, before.section.fi, sep) +
                ", As = " + numbers::RoundedText(steel.As, 2, sep) + " cm², " +
                numbers::RoundedText(steel.kgPerMetre, 2, sep) + " kg/m.";
    }
    // The order fi, nx, ny, d' matches DesignRun::typed.
    return {std::array<std::string, 4>{numbers::SignificantText(a.fi, sep), std::to_string(a.nx),
                                       std::to_string(a.ny), numbers::SignificantText(a.dl, sep)},
            {text, window::MessageIcon::Information}};
}

}  // namespace sarvo::lance
