#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/message_texts.h"
#include "programs/diagrama/design_check.h"
#include "programs/diagrama/diagrama_window.h"

// Sarvo Diagrama's evaluation of its eleven boxes: the rules box by box, and when none
// is broken the diagram and the check of the design pair.

namespace sarvo::diagrama {

using BoxTexts = std::array<std::string, kBoxCount>;

// Results whose magnitudes pass what a double holds: no diagram can be drawn.
using window::kOutOfRangeText;

struct Evaluation {
    std::optional<std::string> brokenRule;  // the message of the first rule broken
    DiagramInput input;
    DiagramValues values;
    InteractionDiagram diagram;
    DesignCheck check;
};

// Reads the boxes with the user's decimal separator (UTF-8) and Sarvo's strict reading,
// checks the rules box by box, and when none is broken builds the diagram and checks
// the design pair. Writes nothing.
void Evaluate(const BoxTexts& texts, std::string_view decimalSeparator, Evaluation& evaluation);

}  // namespace sarvo::diagrama
