#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/column/detailing_notes.h"
#include "programs/lance/batch/batch_file.h"
#include "programs/lance/batch/csv_records.h"
#include "programs/lance/member_check.h"

// A batch's row: read into a member and a combination in the program's units (the
// header's units converted), checked, and its result columns made.

namespace sarvo::lance {

struct RowInput {
    MemberInput member;
    Combination combination;
};

// The row's values, or the message of the first rule it breaks: where it stands after a
// header in another order, a header repeated, its field count, the element's and the
// storey's names (the window's rule for Elemento, and no invisible character), then the
// boxes' rules in their order and the combination's values, a number whose mark is
// ambiguous in the file among them.
// `designing`: the bars are the design's to give, so nx and ny are not read, and fi, where
// the file has no such column or the cell is empty, is taken as 10 mm (the diameter its
// d' is for).
std::variant<RowInput, std::string> ReadRow(const CsvRecord& record, const InputFile& file, bool designing = false);

// What a row gives its element's summary: its section where it could be read.
struct CheckedRow {
    std::string combination;  // its name as the file writes it
    double NSd = 0;  // times γn
    std::optional<Weakest> weakest;
    bool adequate = false;
};

struct RowOutcome {
    std::vector<std::string> values;     // the result columns, encoded, unquoted
    std::optional<std::string> refusal;  // the rule the row broke (UTF-8)
    std::optional<MemberInput> member;   // the row's member, where it was read
    std::optional<CheckedRow> checked;
};

// The result columns' names; the moments' named with the input's unit.
std::vector<std::string> ResultColumnNames(const FileColumns& columns);

// Detailing notes as a field holds them: joined by " | ", a broken limit's prefixed
// "Prescrição: ".
std::string NotesField(const std::vector<column::DetailingNote>& notes);

// Reads and checks one row.
RowOutcome CheckRow(const CsvRecord& record, const InputFile& file);

// The check of a row already read; with `known`, its combination's check made already
// (the design's), which it then takes.
RowOutcome CheckReadRow(const RowInput& row, const FileColumns& columns, const Dialect& d,
                        const CombinationCheck* known = nullptr);

// The outcome of a row that broke `message`: every result empty but Resultado.
RowOutcome RefusedRow(const std::string& message, const Dialect& d);

}  // namespace sarvo::lance
