/*
 * Turns the fifteen box texts into an Evaluation, and from it the message box and the two files.
 * Evaluate reads the boxes in tab order, stopping at the first broken rule, then builds the
 * section, runs the check, samples the report's contour rows and makes the detailing notes. Any
 * non-finite result becomes the out-of-range rule. VerdictMessage phrases the check for the
 * message box. RunCalculation passes the broken rule, producers for the report and picture bytes,
 * and the verdict to WriteAndGiveVerdict.
 */
#include "programs/pilar/pilar_run.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/files/output_files.h"
#include "platform/numbers/finite.h"
#include "platform/numbers/number_reading.h"
#include "platform/numbers/number_text.h"
#include "platform/window/message_texts.h"
#include "platform/column/detailing_notes.h"
#include "platform/column_boxes/notes_verdict.h"
#include "platform/column_boxes/section_boxes.h"
#include "platform/window/family_design.h"
#include "programs/pilar/pilar_report.h"
#include "platform/report/report_bytes.h"

namespace sarvo::pilar {

namespace {

std::string Label(Box box) { return std::string(kInputs[static_cast<int>(box)].caption); }

// Only the load boxes are stored here; any other box falls through unchanged, since the section's
// values go into the ColumnInput.
void Store(Box box, double value, ColumnLoads& loads) {
    switch (box) {
        case Box::NSd: loads.NSd = value; break;
        case Box::MxSd: loads.MxSd = value; break;
        case Box::MySd: loads.MySd = value; break;
        case Box::Mxmin: loads.Mxmin = value; break;
        case Box::Mymin: loads.Mymin = value; break;
        default: break;
    }
}

// Reads the boxes in tab order up to the first broken rule; `read` counts the boxes
// that passed.
std::optional<std::string> ReadBoxes(const BoxTexts& texts, std::string_view separator, ColumnInput& input,
                                     ColumnLoads& loads, int& read) {
    // After the section's boxes, `read` counts those that passed, and the loop below carries on
    // from there with the load boxes.
    if (std::optional<std::string> broken = column::ReadSectionBoxes(texts, kInputs, separator, input, read)) {
        return broken;
    }
    for (; read < kBoxCount; ++read) {
        const int i = read;
        const Box box = static_cast<Box>(i);
        // Only the two minimum moments may be blank; left unread, their optionals stay empty, and
        // the report writes a bare label for them.
        if ((box == Box::Mxmin || box == Box::Mymin) && numbers::IsBlank(texts[i])) {
            continue;  // the first-order minimum
        }
        const std::optional<double> value = numbers::ReadNumber(texts[i], separator);
        // Each failure returns before the increment, so `read` stays at the failing box's index.
        if (!value) {
            return window::InvalidValueText(texts[i], Label(box), separator);
        }
        if (std::optional<std::string> broken = window::BrokenValueRule(kInputs[i], *value)) {
            return broken;
        }
        Store(box, *value, loads);
    }
    return std::nullopt;
}

bool CheckFinite(const ColumnCheck& c, const std::vector<ContourPoint>& rows) {
    // An absent Aprox counts as finite through value_or(0).
    if (!numbers::AllFinite({c.FS, c.MxRd, c.MyRd, c.Mxmin, c.Mymin, c.FSmin, c.MRdxx, c.MRdyy, c.Aprox.value_or(0)})) {
        return false;
    }
    return std::all_of(rows.begin(), rows.end(), [](const ContourPoint& p) {
        return numbers::AllFinite({p.point.plane.top, p.point.plane.bottom, p.point.forces.N, p.point.forces.Mx,
                       p.point.forces.My});
    });
}

}  // namespace

void Evaluate(const BoxTexts& texts, std::string_view decimalSeparator, Evaluation& evaluation) {
    // Resetting first carries nothing over from an earlier call, as when the benchmark reuses one
    // Evaluation on every iteration.
    evaluation = {};
    int read = 0;
    evaluation.brokenRule = ReadBoxes(texts, decimalSeparator, evaluation.input, evaluation.loads, read);
    if (evaluation.brokenRule) {
        // Only a load broke a rule: the section can still be drawn.
        if (read >= static_cast<int>(Box::NSd) && !evaluation.section.emplace(evaluation.input).Finite()) {
            evaluation.section.reset();
        }
        return;
    }
    // From here on the section stays set, even when kOutOfRangeText is set below; the report and
    // the picture rely on it.
    const ColumnSection& section = evaluation.section.emplace(evaluation.input);
    if (!section.Finite()) {
        evaluation.brokenRule = std::string(kOutOfRangeText);
        return;
    }
    evaluation.check = column::CheckColumn(section, evaluation.loads);
    // Takes every (4·kQuarterSteps / kReportRows)-th direction of the mirrored quarter; 144
    // directions over 72 rows gives every second one, 5° apart.
    evaluation.reportRows = MirroredContour(evaluation.check.quarter, kQuarterSteps * 4 / kReportRows);
    if (!CheckFinite(evaluation.check, evaluation.reportRows)) {
        evaluation.brokenRule = std::string(kOutOfRangeText);
        return;
    }
    // Notes are made only after a finite check, and they carry the user's separator.
    evaluation.notes = column::DetailingNotes(section, evaluation.loads.NSd, decimalSeparator);
}

std::string AxialRangeText(const ColumnValues& values, std::string_view separator) {
    // The quantities' own minus sign, as the window writes negative values in words.
    auto signed_ = [&](double value) {
        std::string text = numbers::RoundedText(value, 1, separator);
        // A leading '-' becomes the UTF-8 minus sign U+2212, so a range reads "de −874,3 a 2331,9
        // kN".
        return text.starts_with('-') ? "\xE2\x88\x92" + text.substr(1) : text;
    };
    return "de " + signed_(values.Nt) + " a " + signed_(values.Nc) + " kN";
}

Message VerdictMessage(const Evaluation& evaluation, std::string_view separator, std::string_view folder) {
    const ColumnCheck& check = evaluation.check;
    // The first line gives only the resistance verdict. The icon also weighs the prescriptions:
    // Information when both pass, Warning otherwise.
    const bool adequate = check.Adequate();
    const bool prescriptionBroken = column::BreaksAPrescription(evaluation.notes);
    std::string text = adequate ? "O arranjo é satisfatório quanto à resistência.\n"
                                : "O arranjo não é satisfatório quanto à resistência.\n";
    // Outside the range there is no resisting point, so the range replaces the moments and
    // factors.
    if (check.range == AxialRange::Outside) {
        text += "NSd fora do intervalo resistente da seção, " + AxialRangeText(evaluation.section->values(), separator) +
                ".\n";
    } else {
        const std::string envelope =
            check.envelopeApplies ? numbers::FactorText(check.FSmin, separator) : std::string("não se aplica");
        if (check.nullMoments) {
            text += "Momentos de cálculo nulos; envoltória mínima: " + envelope + ".\n";
        } else {
            text += "MxRd = " + numbers::RoundedText(check.MxRd, 1, separator) + " kN.cm e MyRd = " +
                    numbers::RoundedText(check.MyRd, 1, separator) + " kN.cm na direção de MxSd e MySd, com NRd = NSd;\n";
            text += "Fator de segurança dos momentos " + numbers::FactorRelation(check.FS, separator) +
                    "; envoltória mínima: " + envelope + ".\n";
        }
    }
    text += column::NotesVerdictLines(evaluation.notes);
    text += window::FilesWrittenText(kReportFileName, kPictureFileName, folder);
    return {text, adequate && !prescriptionBroken ? window::MessageIcon::Information : window::MessageIcon::Warning};
}

Message RunCalculation(const BoxTexts& texts, std::string_view decimalSeparator, const report::ReportStamp& stamp,
                       const PictureMaker& picture) {
    const auto evaluation = std::make_unique<Evaluation>();
    Evaluate(texts, decimalSeparator, *evaluation);
    const Evaluation& e = *evaluation;
    // The producers capture e by reference and are called within this call, while the evaluation
    // lives. Whether they run is up to WriteAndGiveVerdict; the fuzzer checks that a broken rule
    // leaves an earlier report unchanged.
    return window::WriteAndGiveVerdict(
        e.brokenRule,
        {
            {kReportFileName, [&] { return PilarReportBytes(e, decimalSeparator, stamp); }},
            {kPictureFileName, [&] { return picture(e); }},
        },
        [&](std::string_view folder) { return VerdictMessage(e, decimalSeparator, folder); });
}

}  // namespace sarvo::pilar
