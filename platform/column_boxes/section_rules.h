#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/column/column_model.h"

// The rules of a column section's boxes that the family's rules of a box (positive, fck's
// range) leave: d' and the bars against the sides typed before them. The column
// programs read the same ten boxes in the same order.

namespace sarvo::column {

// The section's boxes, in their tab order.
enum class SectionBox { fck, fyk, Gmc, Gms, hx, hy, dl, fi, nx, ny };
inline constexpr int kSectionBoxCount = 10;

// The rule a box's value breaks, given the boxes before it (in `before`), or none;
// `label` is the box's label as the messages name it.
std::optional<std::string> BrokenSectionRule(SectionBox box, std::string_view label, double value,
                                             const ColumnInput& before);

// The value read from a section box, stored in the section.
void StoreSectionValue(SectionBox box, double value, ColumnInput& section);

}  // namespace sarvo::column
