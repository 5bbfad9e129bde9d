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
#include "platform/column/section_rules.h"
#include "programs/pilar/pilar_report.h"
#include "platform/report/report_bytes.h"

namespace sarvo::pilar {

namespace {

std::string Label(Box box) { return std::string(kInputs[static_cast<int>(box)].caption); }

// The rule a box's value breaks after it read as a number, given the boxes before it:
// the family's rule the box carries, then the section's.
std::optional<std::string> BrokenValueRule(Box box, double value, const ColumnInput& before) {
    if (std::optional<std::string> broken = window::BrokenValueRule(kInputs[static_cast<int>(box)], value)) {
        return broken;
    }
    if (static_cast<int>(box) < column::kSectionBoxCount) {
        return column::BrokenSectionRule(static_cast<column::SectionBox>(box), Label(box), value, before);
    }
    return std::nullopt;
}

void Store(Box box, double value, ColumnInput& in, ColumnLoads& loads) {
    switch (box) {
        case Box::NSd: loads.NSd = value; break;
        case Box::MxSd: loads.MxSd = value; break;
        case Box::MySd: loads.MySd = value; break;
        case Box::Mxmin: loads.Mxmin = value; break;
        case Box::Mymin: loads.Mymin = value; break;
        default: column::StoreSectionValue(static_cast<column::SectionBox>(box), value, in); break;
    }
}

// Reads the boxes in tab order up to the first broken rule; `read` counts the boxes
// that passed.
std::optional<std::string> ReadBoxes(const BoxTexts& texts, std::string_view separator, ColumnInput& input,
                                     ColumnLoads& loads, int& read) {
    for (read = 0; read < kBoxCount; ++read) {
        const int i = read;
        const Box box = static_cast<Box>(i);
        if ((box == Box::Mxmin || box == Box::Mymin) && numbers::IsBlank(texts[i])) {
            continue;  // the first-order minimum
        }
        const std::optional<double> value = numbers::ReadNumber(texts[i], separator);
        if (!value) {
            return window::InvalidValueText(texts[i], Label(box), separator);
        }
        if (std::optional<std::string> broken = BrokenValueRule(box, *value, input)) {
            return broken;
        }
        Store(box, *value, input, loads);
    }
    return std::nullopt;
}

bool CheckFinite(const ColumnCheck& c) {
    if (!numbers::AllFinite({c.FS, c.MxRd, c.MyRd, c.Mxmin, c.Mymin, c.FSmin, c.MRdxx, c.MRdyy, c.Aprox.value_or(0)})) {
        return false;
    }
    return std::all_of(c.contour.begin(), c.contour.end(), [](const ContourPoint& p) {
        return numbers::AllFinite({p.point.plane.top, p.point.plane.bottom, p.point.forces.N, p.point.forces.Mx,
                       p.point.forces.My});
    });
}

}  // namespace

BoxTexts ReadBoxTexts(window::RunWindow& window) {
    BoxTexts texts;
    for (int i = 0; i < kBoxCount; ++i) {
        texts[i] = window.ReadFieldText(i);
    }
    return texts;
}

void Evaluate(const BoxTexts& texts, std::string_view decimalSeparator, Evaluation& evaluation) {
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
    const ColumnSection& section = evaluation.section.emplace(evaluation.input);
    if (!section.Finite()) {
        evaluation.brokenRule = std::string(kOutOfRangeMessage);
        return;
    }
    evaluation.check = column::CheckColumn(section, evaluation.loads);
    if (!CheckFinite(evaluation.check)) {
        evaluation.brokenRule = std::string(kOutOfRangeMessage);
        return;
    }
    evaluation.notes = column::DetailingNotes(section, evaluation.loads.NSd, decimalSeparator);
}

std::string AxialRangeText(const ColumnValues& values, std::string_view separator) {
    // The quantities' own minus sign, as the window writes negative values in words.
    auto signed_ = [&](double value) {
        std::string text = numbers::RoundedText(value, 1, separator);
        return text.starts_with('-') ? "\xE2\x88\x92" + text.substr(1) : text;
    };
    return "de " + signed_(values.Nt) + " a " + signed_(values.Nc) + " kN";
}

Message VerdictMessage(const Evaluation& evaluation, std::string_view separator, std::string_view folder) {
    const ColumnCheck& check = evaluation.check;
    const bool adequate = check.Adequate();
    const bool prescriptionBroken = column::BreaksAPrescription(evaluation.notes);
    std::string text = adequate ? "O arranjo é satisfatório quanto à resistência.\n"
                                : "O arranjo não é satisfatório quanto à resistência.\n";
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
    const std::size_t notes = evaluation.notes.size();
    if (notes == 1) {
        text += "Há 1 observação de detalhamento no relatório.\n";
    } else if (notes > 1) {
        text += "Há " + std::to_string(notes) + " observações de detalhamento no relatório.\n";
    }
    if (prescriptionBroken) {
        text += "O pilar não atende às prescrições da norma: veja as observações.\n";
    }
    text += window::FilesWrittenText(kReportFileName, kPictureFileName, folder);
    return {text, adequate && !prescriptionBroken ? window::MessageIcon::Information : window::MessageIcon::Warning};
}

Message RunCalculation(const BoxTexts& texts, std::string_view decimalSeparator, const report::ReportStamp& stamp,
                       const PictureMaker& picture) {
    const auto evaluation = std::make_unique<Evaluation>();
    Evaluate(texts, decimalSeparator, *evaluation);
    if (evaluation->brokenRule) {
        return {*evaluation->brokenRule, window::MessageIcon::Critical};
    }
    const Evaluation& e = *evaluation;
    const std::optional<std::string> failed = files::WriteOutputFiles({
        {kReportFileName, [&] { return PilarReportBytes(e, decimalSeparator, stamp); }},
        {kPictureFileName, [&] { return picture(e); }},
    });
    if (failed) {
        return {window::CouldNotWriteText(*failed, files::CurrentFolderText()), window::MessageIcon::Critical};
    }
    return VerdictMessage(e, decimalSeparator, files::CurrentFolderText());
}

}  // namespace sarvo::pilar
