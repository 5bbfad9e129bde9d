#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/column/column_model.h"

// The detailing notes of NBR 6118 on a column's bars and section, each one line, in
// order. A prescription is a limit of the standard the column breaks: it leaves the
// resistance verdict as it is, but the column then does not meet the standard's
// prescriptions; the other notes are reminders.

namespace sarvo::column {

struct DetailingNote {
    std::string text;
    bool prescription = false;
};

// The notes that apply to the section under an axial force NSd, with their limits
// written as the report writes numbers, with `decimalSeparator` (UTF-8).
// Where the program itself multiplies the forces by γn (`gammaNApplied`), its reminder
// says so instead of asking for it.
std::vector<DetailingNote> DetailingNotes(const ColumnSection& section, double NSd, std::string_view decimalSeparator,
                                          bool gammaNApplied = false);

// Whether any of the notes is a prescription broken.
bool BreaksAPrescription(const std::vector<DetailingNote>& notes);

}  // namespace sarvo::column
