/*
 * Turns one record of a batch file into a member and a load combination, checks it, and writes the
 * sixteen result columns that follow the row's input fields. ReadRow tests the field count, the
 * two names, the member boxes and the five load values in that order, stopping at the first broken
 * rule. CheckRow evaluates the read row with its single combination and formats the check. When
 * reading or evaluation fails, RefusedRow instead makes a row whose only filled result is
 * Resultado. ResultColumnNames writes the header for the same sixteen columns, so its order must
 * match the order CheckRow appends fields.
 */
#include "programs/lance/batch_rows.h"

#include <algorithm>
#include <array>

#include "platform/column/detailing_notes.h"
#include "platform/encoding/name_folding.h"
#include "platform/encoding/utf8.h"
#include "platform/numbers/number_reading.h"
#include "platform/numbers/number_text.h"
#include "platform/report/report_text.h"
#include "programs/lance/combinations_text.h"
#include "programs/lance/lance_evaluation.h"

namespace sarvo::lance {

namespace {

// Lambdax to Resultado, then gaman, Prescricoes and Observacoes.
constexpr std::size_t kResultCount = 16;
// Zero-based position of Resultado among the result columns, counting lambdax as 0; RefusedRow
// writes its message there.
constexpr std::size_t kVerdictColumn = 12;  // Resultado

const std::string& Field(const CsvRecord& record, const FileColumns& columns, Column c) {
    return record.fields[columns.At(c)];
}

// The method as the file names it: "curvatura" or "kapa", in any case or accents.
std::string MethodText(const std::string& field) {
    // Folding lets "Curvatura" or "KAPA" match; any other text is passed on as written for
    // ReadMemberBoxes to judge.
    const std::string plain = encoding::FoldedName(field);
    if (plain == "curvatura") {
        return std::string(kMethods[0]);
    }
    if (plain == "kapa") {
        return std::string(kMethods[1]);
    }
    return field;
}

// A name's rule in the batch, as the file writes it: at most 40 characters and none a
// control (its bytes are carried as they are, even one that is not of its encoding).
bool NameFits(const std::string& field, const Dialect& d) {
    // A UTF-8 file's limit counts characters, any other file's counts bytes, so an accented letter
    // counts once in UTF-8 but as its bytes otherwise.
    if ((d.utf8 ? encoding::CharacterCount(field) : field.size()) > kLongestElement) {
        return false;
    }
    // Only C0 control bytes and DEL are refused; every byte from 0x80 up passes.
    return std::none_of(field.begin(), field.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace

std::string NotesField(const std::vector<column::DetailingNote>& notes) {
    std::string text;
    for (const column::DetailingNote& note : notes) {
        // Notes {prescription "A"} and {"B"} give "Prescrição: A | B"; the separator goes only
        // between notes, and no notes give an empty field.
        text += (text.empty() ? "" : " | ") + std::string(note.prescription ? "Prescrição: " : "") + note.text;
    }
    return text;
}

ElementKey ElementOf(const CsvRecord& record, const FileColumns& columns) {
    // Without a Pavimento column the storey is empty, so keys compare by Elemento alone.
    return {Field(record, columns, Column::Elemento),
            columns.pavimento ? record.fields[*columns.pavimento] : std::string()};
}

std::variant<RowInput, std::string> ReadRow(const CsvRecord& record, const FileColumns& columns, const Dialect& d,
                                            bool designing) {
    // The count is checked first so that every later index into record.fields lies within the
    // record.
    if (record.fields.size() != columns.count) {
        return "Linha com " + std::to_string(record.fields.size()) + " campos; esperados " +
               std::to_string(columns.count) + ".";
    }
    if (!NameFits(Field(record, columns, Column::Elemento), d)) {
        return std::string("Elemento: use até 40 caracteres, sem símbolos fora do alfabeto latino.");
    }
    if (columns.pavimento && !NameFits(record.fields[*columns.pavimento], d)) {
        return std::string("Pavimento: use até 40 caracteres, sem símbolos fora do alfabeto latino.");
    }
    const std::string_view separator = ReadSeparator(d);
    BoxTexts texts;
    // Columns fck through ley feed the boxes one to one, the box index being the column index less
    // one; a column the file lacks gives the text "10".
    for (std::size_t c = static_cast<std::size_t>(Column::fck); c <= static_cast<std::size_t>(Column::ley); ++c) {
        texts[c - 1] = columns.at[c] ? NumberText(record.fields[*columns.at[c]], d, columns.shift[c]) : "10";
    }
    if (designing) {
        // In design, nx and ny are set to "2" in place of whatever the file holds.
        texts[static_cast<int>(Box::nx)] = "2";
        texts[static_cast<int>(Box::ny)] = "2";
    }
    texts[static_cast<int>(Box::method)] = MethodText(Field(record, columns, Column::Metodo));
    RowInput row;
    // ReadMemberBoxes fills row.member or returns the first box rule broken, which becomes the
    // row's message.
    if (std::optional<std::string> broken = ReadMemberBoxes(texts, separator, row.member)) {
        return *broken;
    }
    std::array<double, 5> values{};
    // The five load columns are indexed without a presence check, so FileColumns must map every
    // one from NSd to MyBase; each is read through NumberText with its column's shift.
    for (std::size_t c = static_cast<std::size_t>(Column::NSd); c <= static_cast<std::size_t>(Column::MyBase); ++c) {
        const std::optional<double> value =
            numbers::ReadNumber(NumberText(record.fields[*columns.at[c]], d, columns.shift[c]), separator);
        if (!value) {
            return "Valor inválido em " + std::string(kColumnNames[c]) + ".";
        }
        // values is indexed from NSd, so NSd lands at 0 and MyBase at 4, the order the Combination
        // below takes them in.
        values[c - static_cast<std::size_t>(Column::NSd)] = *value;
    }
    row.combination = {Field(record, columns, Column::Combinacao), values[0], values[1], values[2], values[3],
                       values[4]};
    return row;
}

std::string ResultColumnNames(const FileColumns& columns, const Dialect& d) {
    // A momentUnit of "kN.m" turns "M2dx" into "M2dx (kN.m)"; with no unit the names stay bare.
    const std::string unit = columns.momentUnit.empty() ? "" : " (" + columns.momentUnit + ")";
    std::string names;
    for (const std::string_view name : {"lambdax", "lambday", "M2dx", "M2dy", "Mxint", "Myint", "FSTopo", "FSBase",
                                        "FSInt", "Mxmin", "Mymin", "FSmin", "Resultado", "gaman", "Prescricoes",
                                        "Observacoes"}) {
        // The names starting with M are the six moments: M2dx, M2dy, Mxint, Myint, Mxmin and
        // Mymin.
        const bool moment = name.starts_with('M');
        names += d.delimiter + QuotedField(std::string(name) + (moment ? unit : ""), d.delimiter);
    }
    return names;
}

RowOutcome RefusedRow(const std::string& message, const Dialect& d) {
    RowOutcome refused;
    // Sixteen delimiters keep a refused row as wide as a checked one; the message follows the
    // thirteenth, quoted and in the file's encoding.
    for (std::size_t i = 0; i < kResultCount; ++i) {
        refused.fields += d.delimiter;
        if (i == kVerdictColumn) {
            refused.fields += QuotedField(Encoded(message, d), d.delimiter);
        }
    }
    // refusal keeps the message as given, before the file's encoding is applied.
    refused.refusal = message;
    return refused;
}

RowOutcome CheckRow(const CsvRecord& record, const FileColumns& columns, const Dialect& d) {
    std::variant<RowInput, std::string> read = ReadRow(record, columns, d);
    if (const std::string* broken = std::get_if<std::string>(&read)) {
        RowOutcome refused = RefusedRow(*broken, d);
        // A short row's lacking fields are counted so its results can be aligned; a row with too
        // many fields gives 0.
        refused.missing = columns.count > record.fields.size() ? columns.count - record.fields.size() : 0;
        return refused;
    }
    const RowInput& row = std::get<RowInput>(read);
    Evaluation e;
    EvaluateMember(row.member, {row.combination}, d.outputSeparator, e);
    if (e.brokenRule) {
        // A rule broken during evaluation refuses the row too, with missing left at 0 since the
        // field count was right.
        return RefusedRow(*e.brokenRule, d);
    }
    const CombinationCheck& c = e.check.combinations[0];
    // Sections 0 and 1 give FSTopo and FSBase; a third, when present, is the intermediate one,
    // whose columns stay empty otherwise.
    const SectionCheck* intermediate = c.sections.size() > 2 ? &c.sections[2] : nullptr;
    const std::string delimiter(1, d.delimiter);
    auto number = [&](std::optional<double> value) {
        // An absent value writes the delimiter alone, leaving an empty field.
        return delimiter + (value ? QuotedField(numbers::SignificantText(*value, d.outputSeparator), d.delimiter) : "");
    };
    // Moments back in the input's unit.
    const double momentScale = columns.shift[static_cast<std::size_t>(Column::MxTopo)] == 2 ? 100 : 1;
    // With a shift of 2 on MxTopo the computed moments are divided by 100, so 1500 is written as
    // 15; the same scale serves every moment column.
    auto moment = [&](std::optional<double> value) {
        return number(value ? std::optional(*value / momentScale) : std::nullopt);
    };
    auto factor = [&](std::optional<double> value) {
        return number(value ? std::optional(report::FactorAsWritten(*value)) : std::nullopt);
    };
    // when leaves the M2d and minimum fields empty for a combination whose envelope does not
    // apply.
    auto when = [](bool applies, double value) { return applies ? std::optional<double>(value) : std::nullopt; };
    RowOutcome outcome;
    std::string& f = outcome.fields;
    // The appends follow ResultColumnNames' order, sixteen fields from lambdax to Observacoes.
    f += number(e.check.lambdaX) + number(e.check.lambdaY);
    f += moment(when(c.envelopeApplies, c.x.M2d)) + moment(when(c.envelopeApplies, c.y.M2d));
    f += moment(intermediate ? std::optional(intermediate->Mx) : std::nullopt);
    f += moment(intermediate ? std::optional(intermediate->My) : std::nullopt);
    f += factor(c.sections[0].FS) + factor(c.sections[1].FS);
    f += factor(intermediate ? intermediate->FS : std::nullopt);
    f += moment(when(c.envelopeApplies, c.Mxmin)) + moment(when(c.envelopeApplies, c.Mymin));
    f += factor(when(c.envelopeApplies, c.FSmin));
    f += delimiter + Encoded(c.adequate ? "satisfatória" : "não satisfatória", d);
    f += number(e.check.gammaN);
    f += delimiter + Encoded(column::BreaksAPrescription(e.notes) ? "não atende" : "atende", d);
    f += delimiter + QuotedField(Encoded(NotesField(e.notes), d), d.delimiter);
    // NSd is taken from the factored combination, as CheckedRow's field notes.
    outcome.checked = CheckedRow{row.member, row.combination.name, c.factored.NSd, WeakestOf(c), c.adequate};
    return outcome;
}

}  // namespace sarvo::lance
