/*
 * Reads the section's ten boxes in tab order and stops at the first that fails. Each text is
 * checked in turn as a number, against its design's own rule, and against the section rules that
 * compare it with boxes stored earlier.
 */
#include "platform/column_boxes/section_boxes.h"

#include "platform/column_boxes/section_rules.h"
#include "platform/numbers/number_reading.h"
#include "platform/window/family_design.h"
#include "platform/window/message_texts.h"

namespace sarvo::column {

std::optional<std::string> ReadSectionBoxes(std::span<const std::string> texts,
                                            std::span<const window::InputDesign> inputs,
                                            std::string_view decimalSeparator, ColumnInput& section, int& read) {
    // `read` is the loop counter itself, so on a failure it holds the failing box's index, which
    // equals the number of boxes that passed; on success it ends at kSectionBoxCount. Both spans
    // must hold at least ten items, since indexing is unchecked.
    for (read = 0; read < kSectionBoxCount; ++read) {
        const window::InputDesign& input = inputs[static_cast<std::size_t>(read)];
        const std::string& text = texts[static_cast<std::size_t>(read)];
        const std::optional<double> value = numbers::ReadNumber(text, decimalSeparator);
        if (!value) {
            return window::InvalidValueText(text, input.caption, decimalSeparator);
        }
        if (std::optional<std::string> broken = window::BrokenValueRule(input, *value)) {
            return broken;
        }
        // Casting the index requires texts and inputs to be in SectionBox order.
        const auto box = static_cast<SectionBox>(read);
        if (std::optional<std::string> broken = BrokenSectionRule(box, input.caption, *value, section)) {
            return broken;
        }
        // A value is stored only after it passes, so later boxes' rules see it; for example, fi is
        // checked against the d' just stored.
        StoreSectionValue(box, *value, section);
    }
    return std::nullopt;
}

}  // namespace sarvo::column
