/*
 * Turns the texts of the boxes into an Evaluation and then into the "Calcular" result. Evaluate
 * clears the evaluation, reads the member (section boxes, lengths, method) and then the element
 * and the combinations. At the first broken rule it stores the message in brokenRule and keeps
 * whatever finite section it could read, so the picture still shows it. With no broken rule,
 * EvaluateMember runs CheckMember, turns any non-finite result into the out-of-range message, and
 * gathers the detailing notes. VerdictMessage and RunCalculation then take an evaluation and give
 * the message box and the two files.
 */
#include "programs/lance/lance_run.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/column_boxes/notes_verdict.h"
#include "platform/column_boxes/section_boxes.h"
#include "platform/window/family_design.h"
#include "platform/files/output_files.h"
#include "programs/lance/combinations_text.h"
#include "programs/lance/lance_report.h"
#include "platform/nbr6118/slenderness.h"
#include "platform/numbers/finite.h"
#include "platform/numbers/number_reading.h"
#include "platform/numbers/number_text.h"
#include "platform/window/message_texts.h"
#include "platform/report/report_bytes.h"

namespace sarvo::lance {

namespace {

// The caption comes from kInputs indexed by the Box value, so kInputs must be in the same order as
// Box.
std::string Label(Box box) { return std::string(kInputs[static_cast<int>(box)].caption); }

// "lambda de x = 96,99 passa de 90: ..." where the approximate methods stop, with the
// least depth that brings λ back to 90 under the same length.
std::optional<std::string> BrokenSlenderness(char direction, double le, double h, std::string_view separator) {
    // The negated comparison also treats a NaN slenderness as broken. The message gives the least
    // depth that brings λ back to the limit, rounded to one decimal.
    const double lambda = nbr6118::Slenderness(le, h);
    constexpr double kLargest = nbr6118::kLargestApproximateSlenderness;
    if (!(lambda <= kLargest)) {
        const std::string axis(1, direction);
        return "lambda de " + axis + " = " + numbers::SignificantText(lambda, separator) + " passa de " +
               numbers::SignificantText(kLargest, separator) +
               ": os métodos aproximados não se aplicam (NBR 6118, 15.8.3.3). Com le" + axis + " = " +
               numbers::SignificantText(le, separator) + " cm, h" + axis + " de no mínimo " +
               numbers::RoundedText(nbr6118::LeastDepth(le, kLargest), 1, separator) + " cm.";
    }
    return std::nullopt;
}

// The section's ten boxes and the two lengths, read and checked in tab order.
std::optional<std::string> ReadNumberBoxes(const BoxTexts& texts, std::string_view separator, MemberInput& member) {
    int read = 0;
    if (std::optional<std::string> broken = column::ReadSectionBoxes(texts, kInputs, separator, member.section, read)) {
        return broken;
    }
    // lex is read before ley, each checked against its box's rule and stored, then its slenderness
    // is checked against the depth of the same direction: hx for lex, hy for ley. The first
    // failure is returned.
    for (const Box box : {Box::lex, Box::ley}) {
        const int i = static_cast<int>(box);
        const std::optional<double> value = numbers::ReadNumber(texts[i], separator);
        if (!value) {
            return window::InvalidValueText(texts[i], Label(box), separator);
        }
        if (std::optional<std::string> broken = window::BrokenValueRule(kInputs[i], *value)) {
            return broken;
        }
        const bool x = box == Box::lex;
        (x ? member.lex : member.ley) = *value;
        if (std::optional<std::string> broken =
                BrokenSlenderness(x ? 'x' : 'y', *value, x ? member.section.hx : member.section.hy, separator)) {
            return broken;
        }
    }
    return std::nullopt;
}

// True only when every combination's forces, moments, envelopes and least factor are finite, and
// so are every section's moments and FS. A missing FS counts as 0, which passes. An empty list of
// combinations gives true.
bool CheckFinite(const MemberCheck& check) {
    return std::all_of(check.combinations.begin(), check.combinations.end(), [](const CombinationCheck& c) {
        const Combination& f = c.factored;
        bool finite = numbers::AllFinite({f.NSd, f.MxTop, f.MxBase, f.MyTop, f.MyBase, c.x.MdTot, c.y.MdTot, c.x.envelope,
                              c.y.envelope, c.x.intermediate, c.y.intermediate, c.Mxmin, c.Mymin, c.FSmin});
        for (const SectionCheck& s : c.sections) {
            finite = finite && numbers::AllFinite({s.Mx, s.My, s.FS.value_or(0)});
        }
        return finite;
    });
}

}  // namespace

// No kind means the minimum envelope. The empty string after the switch covers values outside the
// enumeration.
std::string_view SectionName(std::optional<SectionKind> kind) {
    if (!kind) {
        return "envoltória mínima";
    }
    switch (*kind) {
        case SectionKind::Top: return "Topo";
        case SectionKind::Base: return "Base";
        case SectionKind::Intermediate: return "Intermediária";
    }
    return "";
}

// Member and combinations are stored first, so the evaluation keeps them even when the section or
// the check comes out of range.
void EvaluateMember(const MemberInput& member, std::vector<Combination> combinations, std::string_view separator,
                    Evaluation& evaluation, CombinationMemo* memo) {
    evaluation.member = member;
    evaluation.combinations = std::move(combinations);
    const column::ColumnSection& section = evaluation.section.emplace(member.section);
    if (!section.Finite()) {
        evaluation.brokenRule = std::string(kOutOfRangeText);
        return;
    }
    evaluation.check = CheckMember(section, member, evaluation.combinations, memo);
    if (!CheckFinite(evaluation.check)) {
        evaluation.brokenRule = std::string(kOutOfRangeText);
        return;
    }
    // The least As of the largest force among the combinations, γn applied.
    double largest = 0;
    // The largest axial force among the combinations sets the least As: NSd 1200 and 900 give
    // 1200. Because the search starts at 0, all-negative forces or no combinations give 0.
    for (const CombinationCheck& c : evaluation.check.combinations) {
        largest = std::max(largest, c.factored.NSd);
    }
    evaluation.notes = column::DetailingNotes(section, largest, separator, true);
    // The reminder to compare with the κ method is added only under the curvature method, and only
    // when some combination has second order in both directions at once.
    const bool bothDirections = std::any_of(evaluation.check.combinations.begin(), evaluation.check.combinations.end(),
                                            [](const CombinationCheck& c) { return c.x.secondOrder && c.y.secondOrder; });
    if (member.method == Method::Curvature && bothDirections) {
        evaluation.notes.push_back({"Flexão oblíqua com 2ª ordem nas duas direções: a NBR 6118 (15.8.3.3.5) indica a "
                                    "rigidez kapa aproximada em cada direção; compare com esse método.",
                                    false});
    }
}

// Numbers first, in tab order; then the method box must match one of the two texts exactly. The
// first text maps to Curvature, the second to Stiffness.
std::optional<std::string> ReadMemberBoxes(const BoxTexts& texts, std::string_view separator, MemberInput& member) {
    if (std::optional<std::string> broken = ReadNumberBoxes(texts, separator, member)) {
        return broken;
    }
    const std::string& method = texts[static_cast<int>(Box::method)];
    if (method != kMethods[0] && method != kMethods[1]) {
        return "Valor inválido em " + Label(Box::method) + ".";
    }
    member.method = method == kMethods[0] ? Method::Curvature : Method::Stiffness;
    return std::nullopt;
}

void Evaluate(const BoxTexts& texts, std::string_view separator, Evaluation& evaluation, CombinationMemo* memo) {
    // Clearing first means no result from the previous keystroke survives into this one.
    evaluation = {};
    MemberInput member;
    // The assignment stores the message and tests it in one step; a broken rule ends the
    // evaluation here.
    if ((evaluation.brokenRule = ReadMemberBoxes(texts, separator, member))) {
        // A rule of the lengths or the method: the section read stays in the picture.
        int read = 0;
        column::ColumnInput section;
        // The section is read again on its own. If its boxes broke a rule nothing is placed, and a
        // section that was read but is not finite is removed, so only a finite section stays.
        if (!column::ReadSectionBoxes(texts, kInputs, separator, section, read) &&
            !evaluation.section.emplace(section).Finite()) {
            evaluation.section.reset();
        }
        return;
    }
    // The section stands whatever the element's name and the combinations say: the
    // picture keeps it while a line is being typed.
    if (!evaluation.section.emplace(member.section).Finite()) {
        evaluation.section.reset();
    }
    std::vector<Combination> combinations;
    if ((evaluation.brokenRule = ReadElementAndCombinations(texts, separator, evaluation.element, combinations))) {
        return;
    }
    EvaluateMember(member, std::move(combinations), separator, evaluation, memo);
}

// The element name must fit the report's limit; the combinations come back either as an error
// text, returned as the rule broken, or as the list.
std::optional<std::string> ReadElementAndCombinations(const BoxTexts& texts, std::string_view separator,
                                                      std::string& element, std::vector<Combination>& combinations) {
    element = texts[static_cast<int>(Box::element)];
    if (!FitsTheReport(element, kLongestElement)) {
        return "Elemento: use até 40 caracteres, sem símbolos fora do alfabeto latino.";
    }
    auto read = ReadCombinations(texts[static_cast<int>(Box::combinations)], separator);
    if (std::string* broken = std::get_if<std::string>(&read)) {
        return std::move(*broken);
    }
    combinations = std::move(std::get<std::vector<Combination>>(read));
    return std::nullopt;
}

// Expects a governing case; it is dereferenced without a check. The factor is written as a
// relation to 1 with the user's separator.
std::string GoverningLine(const MemberCheck& check, std::string_view separator) {
    const Governing& g = *check.governing;
    return "Mais desfavorável: " + check.combinations[g.combination].factored.name + ", " +
           std::string(SectionName(g.section)) + ", FS " + numbers::FactorRelation(g.factor, separator) + ".";
}

// Counts the failing combinations and picks singular or plural by the total: 3 combinations with 1
// failing read "em 1 das 3 combinações". The icon is Information only when the member is adequate
// and no note breaks a prescription.
Message VerdictMessage(const Evaluation& e, std::string_view separator, std::string_view folder) {
    const MemberCheck& check = e.check;
    const std::size_t total = check.combinations.size();
    const std::size_t failing = static_cast<std::size_t>(std::count_if(
        check.combinations.begin(), check.combinations.end(), [](const CombinationCheck& c) { return !c.adequate; }));
    const std::string count = std::to_string(total) + (total == 1 ? " combinação" : " combinações");
    std::string text = check.adequate ? "O pilar " + e.element + " é satisfatório quanto à resistência " +
                                            (total == 1 ? "na " : "nas ") + count + ".\n"
                                      : "O pilar " + e.element + " não é satisfatório quanto à resistência em " +
                                            std::to_string(failing) + " " + (total == 1 ? "da " : "das ") + count +
                                            ".\n";
    if (check.governing) {
        text += GoverningLine(check, separator) + "\n";
    }
    text += column::NotesVerdictLines(e.notes);
    const bool prescriptionBroken = column::BreaksAPrescription(e.notes);
    text += window::FilesWrittenText(kReportFileName, kPictureFileName, folder);
    return {text, check.adequate && !prescriptionBroken ? window::MessageIcon::Information : window::MessageIcon::Warning};
}

Message RunCalculation(const BoxTexts& texts, std::string_view separator, const report::ReportStamp& stamp,
                       const PictureMaker& picture) {
    // The evaluation lives until the return; the lambdas below refer to it, so it must outlive
    // WriteAndGiveVerdict.
    const auto evaluation = std::make_unique<Evaluation>();
    Evaluate(texts, separator, *evaluation);
    const Evaluation& e = *evaluation;
    // The broken rule, if any, comes first; then the report and the picture, in that order, each
    // made only when its turn comes; then the verdict, which names the folder.
    return window::WriteAndGiveVerdict(
        e.brokenRule,
        {
            {kReportFileName, [&] { return LanceReportBytes(e, separator, stamp); }},
            {kPictureFileName, [&] { return picture(e); }},
        },
        [&](std::string_view folder) { return VerdictMessage(e, separator, folder); });
}

}  // namespace sarvo::lance
