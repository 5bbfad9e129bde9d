#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "platform/column/detailing_notes.h"
#include "programs/lance/batch_file.h"
#include "programs/lance/csv_records.h"
#include "programs/lance/member_check.h"

// A batch's row: read into a member and a combination in the program's units (the
// header's units converted), checked, and its result columns made.

namespace sarvo::lance {

// The element a row belongs to: its Elemento and, where the file has the column, its
// Pavimento, as the file writes them.
struct ElementKey {
    std::string elemento;
    std::string pavimento;

    auto operator<=>(const ElementKey&) const = default;
};

ElementKey ElementOf(const CsvRecord& record, const FileColumns& columns);

struct RowInput {
    MemberInput member;
    Combination combination;
};

// The row's values, or the message of the first rule it breaks: its field count, the
// element's and the storey's names (the window's rule for Elemento), then the boxes'
// rules in their order and the combination's values.
// `designing`: the bars are the design's to give, so nx and ny are not read, and fi, where
// the file has no such column, is taken as 10 mm (the diameter its d' is for).
std::variant<RowInput, std::string> ReadRow(const CsvRecord& record, const FileColumns& columns, const Dialect& d,
                                            bool designing = false);

// What a checked row tells its element's summary.
struct CheckedRow {
    MemberInput member;
    std::string combination;  // its name as the file writes it
    double NSd = 0;  // times γn
    std::optional<Weakest> weakest;
    bool adequate = false;
};

struct RowOutcome {
    std::string fields;       // the result columns, each after a delimiter
    std::size_t missing = 0;  // input fields the row lacks, written empty so the results align
    std::optional<std::string> refusal;  // the rule the row broke (UTF-8)
    std::optional<CheckedRow> checked;
};

// The result columns' names, each after a delimiter; the moments' named with the input's unit.
std::string ResultColumnNames(const FileColumns& columns, const Dialect& d);

// Detailing notes as a field holds them: joined by " | ", a broken limit's prefixed
// "Prescrição: ".
std::string NotesField(const std::vector<column::DetailingNote>& notes);

// Reads and checks one row.
RowOutcome CheckRow(const CsvRecord& record, const FileColumns& columns, const Dialect& d);

// The outcome of a row that broke `message`: every result empty but Resultado.
RowOutcome RefusedRow(const std::string& message, const Dialect& d);

}  // namespace sarvo::lance
