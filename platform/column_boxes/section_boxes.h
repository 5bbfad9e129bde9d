#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/column/column_model.h"
#include "platform/window/window_description.h"

// The column programs' ten section boxes, read as they do it: in tab order, each text a
// number read strictly with the user's separator, then the family's rule its box
// carries, then the section's own rules against the boxes before it.

namespace sarvo::column {

// Reads the section's boxes from the first ten of `texts`, designed as the first ten of
// `inputs`, into `section`, up to the first rule broken: its message, or none. `read`
// counts the boxes that passed.
std::optional<std::string> ReadSectionBoxes(std::span<const std::string> texts,
                                            std::span<const window::InputDesign> inputs,
                                            std::string_view decimalSeparator, ColumnInput& section, int& read);

}  // namespace sarvo::column
