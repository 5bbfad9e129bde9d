#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pilar/column_model.h"

// The detailing notes of NBR 6118 on a column's bars and section: not part of the
// verdict, listed in the report and shown under the picture, each one line, in order.

namespace sarvo::pilar {

// The notes that apply, with their limits written as the report writes numbers, with
// `decimalSeparator` (UTF-8).
std::vector<std::string> DetailingNotes(const ColumnSection& section, std::string_view decimalSeparator);

}  // namespace sarvo::pilar
