/*
 * Turns a record of the batch into a checked row. ReadRow refuses headers, wrong field counts,
 * unfit names and ambiguous numbers, then builds the member from its boxes and the combination
 * from its five forces. CheckReadRow evaluates that member under that single combination and
 * writes its results in the order of kResultNames. RefusedRow gives a row of empty results with
 * its message under Resultado, and CheckRow joins reading and checking for one record.
 */
#include "programs/lance/batch/batch_rows.h"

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

// Index 12 of RowOutcome::values, where CheckReadRow writes the verdict and RefusedRow its
// message.
constexpr std::size_t kVerdictColumn = 12;  // Resultado among the results

std::string_view Field(const CsvRecord& record, const FileColumns& columns, Column c) {
    return record.Field(columns.At(c));
}

// The method as the file names it: "curvatura" or "kapa", in any case or accents.
std::string MethodText(std::string_view field) {
    const std::string plain = encoding::FoldedName(field);
    if (plain == "curvatura") {
        return std::string(kMethods[0]);
    }
    if (plain == "kapa") {
        return std::string(kMethods[1]);
    }
    // Any other text goes on as it is, for ReadMemberBoxes to judge.
    return std::string(field);
}

// A name's rule in the batch, as the file writes it: at most 40 characters, none a
// control, and none that shows nothing (two names alike to the eye are one element or
// refused). Its bytes are carried as they are, even one that is not of its encoding.
bool NameFits(std::string_view field, const Dialect& d) {
    const std::string name = Decoded(TrimmedName(field, d.utf8), d);
    // Characters are counted on the decoded text, so an accented letter counts once in
    // Windows-1252 as in UTF-8.
    if (encoding::CharacterCount(name) > kLongestElement || encoding::HoldsInvisibleCharacter(name)) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Only ASCII controls and DEL are caught here, since every byte of a multibyte UTF-8
        // character is 0x80 or above.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool Blank(std::string_view field) { return field.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

std::string NotesField(const std::vector<column::DetailingNote>& notes) {
    std::string text;
    for (const column::DetailingNote& note : notes) {
        // Example: a prescription followed by a plain note gives "Prescrição: first | second".
        text += (text.empty() ? "" : " | ") + std::string(note.prescription ? "Prescrição: " : "") + note.text;
    }
    return text;
}

std::variant<RowInput, std::string> ReadRow(const CsvRecord& record, const InputFile& file, bool designing) {
    const FileColumns& columns = file.columns;
    const Dialect& d = file.dialect;
    // Once a header in another order has been met, every row below it is refused, because its
    // fields would be read under the first header's columns.
    if (file.reorderedHeader && record.line > *file.reorderedHeader) {
        return "Linha depois do cabeçalho repetido da linha " + std::to_string(*file.reorderedHeader) +
               ", com as colunas em outra ordem.";
    }
    if (LooksLikeHeader(record)) {
        return record.line == file.reorderedHeader
                   ? std::string("Cabeçalho repetido, com as colunas em outra ordem: as linhas seguintes não são lidas.")
                   : std::string("Cabeçalho repetido.");
    }
    // A row whose field count differs from the header's is refused, so every column index below
    // lies within the record.
    if (record.FieldCount() != columns.count) {
        return "Linha com " + std::to_string(record.FieldCount()) + " campos; esperados " +
               std::to_string(columns.count) + ".";
    }
    if (!NameFits(Field(record, columns, Column::Elemento), d)) {
        return std::string("Elemento: use até 40 caracteres, sem símbolos fora do alfabeto latino.");
    }
    if (columns.pavimento && !NameFits(record.Field(*columns.pavimento), d)) {
        return std::string("Pavimento: use até 40 caracteres, sem símbolos fora do alfabeto latino.");
    }
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        // While designing, nx and ny are set by the design, so what the file holds there is not
        // checked.
        const bool designed = designing && (column == Column::nx || column == Column::ny);
        if (columns.at[c] && IsNumberColumn(column) && !designed) {
            if (std::optional<std::string> ambiguous = AmbiguousNumber(record.Field(*columns.at[c]), d, kColumnNames[c])) {
                return *ambiguous;
            }
        }
    }
    const std::string_view separator = ReadSeparator(d);
    BoxTexts texts;
    for (std::size_t c = static_cast<std::size_t>(Column::fck); c <= static_cast<std::size_t>(Column::ley); ++c) {
        // A box's index is its column's minus one, and a section column the file lacks reads "10".
        texts[c - 1] = columns.at[c] ? NumberText(record.Field(*columns.at[c]), d, columns.shift[c]) : "10";
    }
    if (designing) {
        // While designing, the bar counts read as 2 whatever the file holds.
        texts[static_cast<int>(Box::nx)] = "2";
        texts[static_cast<int>(Box::ny)] = "2";
        if (columns.Has(Column::fi) && Blank(Field(record, columns, Column::fi))) {
            texts[static_cast<int>(Box::fi)] = "10";  // an empty cell is no diameter: d' is for 10 mm
        }
    }
    texts[static_cast<int>(Box::method)] = MethodText(Field(record, columns, Column::Metodo));
    RowInput row;
    if (std::optional<std::string> broken = ReadMemberBoxes(texts, separator, row.member)) {
        return *broken;
    }
    std::array<double, 5> values{};
    for (std::size_t c = static_cast<std::size_t>(Column::NSd); c <= static_cast<std::size_t>(Column::MyBase); ++c) {
        // Each force is scaled by its unit's shift, like the section's numbers; a field that is no
        // number refuses the row.
        const std::optional<double> value =
            numbers::ReadNumber(NumberText(record.Field(*columns.at[c]), d, columns.shift[c]), separator);
        if (!value) {
            return "Valor inválido em " + std::string(kColumnNames[c]) + ".";
        }
        values[c - static_cast<std::size_t>(Column::NSd)] = *value;
    }
    row.combination = {std::string(Field(record, columns, Column::Combinacao)), values[0], values[1], values[2],
                       values[3], values[4]};
    return row;
}

std::vector<std::string> ResultColumnNames(const FileColumns& columns) {
    const std::string unit = columns.momentUnit.empty() ? "" : " (" + columns.momentUnit + ")";
    std::vector<std::string> names;
    for (const std::string_view name : kResultNames) {
        names.push_back(std::string(name) + (name.starts_with('M') ? unit : ""));
    }
    return names;
}

RowOutcome RefusedRow(const std::string& message, const Dialect& d) {
    RowOutcome refused;
    // Every result is empty except the verdict, which holds the message encoded, while refusal
    // keeps it in UTF-8.
    refused.values.resize(kResultNames.size());
    refused.values[kVerdictColumn] = Encoded(message, d);
    refused.refusal = message;
    return refused;
}

RowOutcome CheckRow(const CsvRecord& record, const InputFile& file) {
    std::variant<RowInput, std::string> read = ReadRow(record, file);
    if (const std::string* broken = std::get_if<std::string>(&read)) {
        return RefusedRow(*broken, file.dialect);
    }
    return CheckReadRow(std::get<RowInput>(read), file.columns, file.dialect);
}

RowOutcome CheckReadRow(const RowInput& row, const FileColumns& columns, const Dialect& d,
                        const CombinationCheck* known) {
    Evaluation e;
    CombinationMemo memo;
    if (known != nullptr) {
        // A known check is kept in the memo, so the evaluation can take it for this combination.
        memo.Keep(row.member, row.combination, *known);
    }
    EvaluateMember(row.member, {row.combination}, d.outputSeparator, e, known != nullptr ? &memo : nullptr);
    if (e.brokenRule) {
        RowOutcome refused = RefusedRow(*e.brokenRule, d);
        refused.member = row.member;
        return refused;
    }
    const CombinationCheck& c = e.check.combinations[0];
    // A third section, where the check has one, gives the intermediate moments and factor; without
    // it they are empty.
    const SectionCheck* intermediate = c.sections.size() > 2 ? &c.sections[2] : nullptr;
    auto number = [&](std::optional<double> value) {
        return value ? numbers::SignificantText(*value, d.outputSeparator) : std::string();
    };
    // Moments back in the input's unit.
    const double momentScale = columns.shift[static_cast<std::size_t>(Column::MxTopo)] == 2 ? 100 : 1;
    auto moment = [&](std::optional<double> value) {
        return number(value ? std::optional(*value / momentScale) : std::nullopt);
    };
    auto factor = [&](std::optional<double> value) {
        return number(value ? std::optional(report::FactorAsWritten(*value)) : std::nullopt);
    };
    // Envelope values are empty where the envelope does not apply.
    auto when = [](bool applies, double value) { return applies ? std::optional<double>(value) : std::nullopt; };
    RowOutcome outcome;
    // The order is that of kResultNames: RefusedRow sizes its values by it, and kVerdictColumn
    // points at the verdict here.
    outcome.values = {
        number(e.check.lambdaX),
        number(e.check.lambdaY),
        moment(when(c.envelopeApplies, c.x.M2d)),
        moment(when(c.envelopeApplies, c.y.M2d)),
        moment(intermediate ? std::optional(intermediate->Mx) : std::nullopt),
        moment(intermediate ? std::optional(intermediate->My) : std::nullopt),
        factor(c.sections[0].FS),
        factor(c.sections[1].FS),
        factor(intermediate ? intermediate->FS : std::nullopt),
        moment(when(c.envelopeApplies, c.Mxmin)),
        moment(when(c.envelopeApplies, c.Mymin)),
        factor(when(c.envelopeApplies, c.FSmin)),
        Encoded(c.adequate ? "satisfatória" : "não satisfatória", d),
        number(e.check.gammaN),
        Encoded(column::BreaksAPrescription(e.notes) ? "não atende" : "atende", d),
        Encoded(NotesField(e.notes), d),
    };
    outcome.member = row.member;
    outcome.checked = CheckedRow{row.combination.name, c.factored.NSd, WeakestOf(c), c.adequate};
    return outcome;
}

}  // namespace sarvo::lance
