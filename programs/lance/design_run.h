#pragma once

#include <array>
#include <span>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/program_run.h"
#include "programs/lance/bar_design.h"
#include "programs/lance/lance_evaluation.h"

// "Dimensionar": the boxes read as Calcular reads them but for the bars (the typed fi and
// d' give the cover), the diameters of Bitolas, the design of the bars, and what the
// window is to do: type the design into its boxes and show its box. Nothing is written.

namespace sarvo::lance {

struct DesignRun {
    // The texts of fi, nx, ny and d', in that order, where a design was found.
    std::optional<std::array<std::string, 4>> typed;
    window::Message message;
};

// With `progress` (a window waiting on it), tells how far it has gone and stops when
// asked to: then nothing is typed and the message is empty.
DesignRun RunDesign(const BoxTexts& texts, std::string_view decimalSeparator, window::WorkProgress* progress = nullptr);

// The lines that say what a design found (its outcome's), each without a line end: the
// arrangement, its stirrups and ties, the governing case, what governs, the options.
std::vector<std::string> DesignLines(const BarDesign& design, const MemberInput& member,
                                     std::span<const Combination> combinations, std::span<const double> diameters,
                                     std::string_view decimalSeparator);

// "φ5 c/ 15 cm; 2 grampos φ5 c/ 15 cm (18.2.4)": the stirrups and the supplementary ties
// of the steel bought for the section's bars.
std::string StirrupsText(const column::ColumnInput& section, std::string_view decimalSeparator);

// "4 φ12,5": the arrangement's bars.
std::string ArrangementText(const Arrangement& a, std::string_view decimalSeparator);

// What governs, as the design's box and the schedule say it.
std::string_view GovernsText(Governs governs);

}  // namespace sarvo::lance
