/*
 * Checks a value read from a box against the rule its InputDesign carries and returns the message
 * to show, or nullopt when the value passes.
 */
#include "platform/window/family_design.h"

#include "platform/nbr6118/design_strengths.h"
#include "platform/numbers/number_text.h"

namespace sarvo::window {

std::optional<std::string> BrokenValueRule(const InputDesign& input, double value) {
    switch (input.rule) {
        case ValueRule::FckRange:
            // Written as a negated conjunction so that a NaN value also fails the range.
            if (!(value > 0 && value <= nbr6118::kLargestFck)) {
                return std::string(input.caption) + " deve ser maior que 0 e no máximo " +
                       numbers::SignificantText(nbr6118::kLargestFck, ",") + ".";
            }
            break;
        case ValueRule::Positive:
            if (!(value > 0)) {
                return std::string(input.caption) + " deve ser maior que 0.";
            }
            break;
        case ValueRule::NotNegative:
            // Zero passes here; only a negative value fails.
            if (value < 0) {
                return std::string(input.caption) + " não pode ser negativo.";
            }
            break;
        case ValueRule::None:
            break;
    }
    return std::nullopt;
}

}  // namespace sarvo::window
