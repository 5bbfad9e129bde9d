/*
 * Reads the eleven box texts in order into DiagramInput and stops at the first that is not a
 * number or breaks a rule. It then derives the values, builds the diagram and checks the design
 * pair. The evaluation is marked out of range when any result is not finite or its extent could
 * not be scaled. RunCalculation passes the evaluation to WriteAndGiveVerdict, with producers for
 * the report and the picture and a builder for the verdict box.
 */
#include "programs/diagrama/diagrama_run.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "programs/diagrama/diagrama_report.h"
#include "platform/files/output_files.h"
#include "platform/numbers/number_reading.h"
#include "platform/numbers/number_text.h"
#include "platform/window/message_texts.h"
#include "platform/report/report_bytes.h"

namespace sarvo::diagrama {

namespace {

// Indexed by box number; ReadBoxes stores box i through entry i, so this order must match the
// boxes and kInputs.
constexpr double DiagramInput::*kBoxFields[kBoxCount] = {
    &DiagramInput::fck, &DiagramInput::fyk, &DiagramInput::Gmc, &DiagramInput::Gms,
    &DiagramInput::bw,  &DiagramInput::h,   &DiagramInput::dl,  &DiagramInput::As1,
    &DiagramInput::As2, &DiagramInput::NSd, &DiagramInput::MSd,
};

// The rule a box's value breaks after it read as a number, given the boxes before it:
// the family's rule of a shared box, or this program's bound on d'.
std::optional<std::string> BrokenValueRule(Box box, double value, const DiagramInput& before) {
    // The family's rule for the box is checked before this program's own.
    if (std::optional<std::string> broken = window::BrokenValueRule(kInputs[static_cast<int>(box)], value)) {
        return broken;
    }
    // h is box 5 and dl box 6, so h has already been stored in `before`. With h 40, dl must lie
    // strictly between 0 and 20. The negated form also rejects a value that compares false both
    // ways.
    if (box == Box::dl && !(value > 0 && value < before.h / 2)) {
        return "d'(cm) deve ser maior que 0 e menor que h/2.";
    }
    return std::nullopt;
}

std::optional<std::string> ReadBoxes(const BoxTexts& texts, std::string_view separator, DiagramInput& input) {
    for (int i = 0; i < kBoxCount; ++i) {
        const std::optional<double> value = numbers::ReadNumber(texts[i], separator);
        if (!value) {
            return "Valor inválido em " + std::string(kInputs[i].caption) + ".";
        }
        if (std::optional<std::string> broken = BrokenValueRule(static_cast<Box>(i), *value, input)) {
            return broken;
        }
        // A value is stored only after it passes every rule; boxes after a failure keep the zeros
        // Evaluate set.
        input.*kBoxFields[i] = *value;
    }
    return std::nullopt;
}

// Checks the derived values, the check's three numbers, every pair of both sides and every plane.
bool AllFinite(const Evaluation& e) {
    const DiagramValues& v = e.values;
    for (const double value : {v.alphac, v.etac, v.lambda, v.Epc2, v.Epcu, v.fcd, v.Sgcd, v.fyd, v.Epyd,
                               e.check.FS, e.check.NRd, e.check.MRd}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    for (const auto* side : {&e.diagram.plus, &e.diagram.minus}) {
        for (const SectionForces& f : *side) {
            if (!std::isfinite(f.N) || !std::isfinite(f.M)) {
                return false;
            }
        }
    }
    for (const StrainPlane& p : e.diagram.planes) {
        if (!std::isfinite(p.top) || !std::isfinite(p.bottom)) {
            return false;
        }
    }
    return true;
}

// The picture maps the extent of the curve, the origin and the pair to a few hundred
// pixels, with a margin: an extent whose double or whose reciprocal passes what a double
// holds cannot be drawn, though each value can.
bool ExtentDrawable(const Evaluation& e) {
    double minM = std::min(0.0, e.input.MSd);
    double maxM = std::max(0.0, e.input.MSd);
    double minN = std::min(0.0, e.input.NSd);
    double maxN = std::max(0.0, e.input.NSd);
    for (const auto* side : {&e.diagram.plus, &e.diagram.minus}) {
        for (const SectionForces& f : *side) {
            minM = std::min(minM, f.M);
            maxM = std::max(maxM, f.M);
            minN = std::min(minN, f.N);
            maxN = std::max(maxN, f.N);
        }
    }
    // A span must survive doubling and, when positive, dividing this pixel count by it.
    constexpr double kPixels = 1e4;  // more than any picture has
    for (const double span : {maxM - minM, maxN - minN}) {
        // A span of 1e308 doubles to infinity, and a span of 1e-320 gives 1e4/1e-320, past a
        // double's range; a span of 0 is not divided.
        if (!std::isfinite(2 * span) || (span > 0 && !std::isfinite(kPixels / span))) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Evaluate(const BoxTexts& texts, std::string_view decimalSeparator, Evaluation& evaluation) {
    // Resets the input so that no field keeps a value from an earlier run.
    evaluation.input = {};
    evaluation.brokenRule = ReadBoxes(texts, decimalSeparator, evaluation.input);
    if (evaluation.brokenRule) {
        return;
    }
    evaluation.values = DeriveDiagramValues(evaluation.input);
    BuildInteractionDiagram(evaluation.input, evaluation.values, evaluation.diagram);
    evaluation.check = CheckDesignPair(evaluation.input, evaluation.values, evaluation.diagram);
    // Results past a double's range count as a broken rule, so they are handled the same way.
    if (!AllFinite(evaluation) || !ExtentDrawable(evaluation)) {
        evaluation.brokenRule = std::string(kOutOfRangeText);
    }
}

Message VerdictMessage(const Evaluation& evaluation, std::string_view separator, std::string_view folder) {
    const DesignCheck& check = evaluation.check;
    // Adequate holds for null forces, so their verdict reads as satisfactory.
    std::string text = check.Adequate() ? "O arranjo é satisfatório.\n" : "O arranjo não é satisfatório.\n";
    if (check.nullForces) {
        text += "Os esforços de cálculo são nulos.\n";
    } else {
        text += "NRd = " + numbers::RoundedText(check.NRd, 1, separator) + " kN e MRd = " + numbers::RoundedText(check.MRd, 1, separator) +
                " kN.cm na direção de NSd e MSd;\n";
        text += "Fator de segurança " + numbers::FactorRelation(check.FS, separator) + ".\n";
    }
    text += window::FilesWrittenText(kDiagramReportName, kPictureFileName, folder);
    return {text, check.Adequate() ? window::MessageIcon::Information : window::MessageIcon::Warning};
}

Message RunCalculation(const BoxTexts& texts, std::string_view decimalSeparator, const PictureMaker& picture) {
    // The diagram is some forty kilobytes: kept off the stack.
    const auto evaluation = std::make_unique<Evaluation>();
    Evaluate(texts, decimalSeparator, *evaluation);
    const Evaluation& e = *evaluation;
    // The lambdas capture e by reference; it outlives them because the unique_ptr lives until this
    // call returns.
    return window::WriteAndGiveVerdict(
        e.brokenRule,
        {
            {kDiagramReportName, [&] { return DiagramReportBytes(e.input, e.values, e.diagram, e.check, decimalSeparator); }},
            {kPictureFileName, [&] { return picture(e); }},
        },
        [&](std::string_view folder) { return VerdictMessage(e, decimalSeparator, folder); });
}

}  // namespace sarvo::diagrama
