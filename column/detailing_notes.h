#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "column/column_model.h"

// The detailing notes of NBR 6118 on a column's bars and section: not part of the
// verdict, listed in the report and shown under the picture, each one line, in order.

namespace sarvo::column {

// The notes that apply to the section under an axial force NSd, with their limits
// written as the report writes numbers, with `decimalSeparator` (UTF-8).
std::vector<std::string> DetailingNotes(const ColumnSection& section, double NSd, std::string_view decimalSeparator);

}  // namespace sarvo::column
