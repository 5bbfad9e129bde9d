#include "window/window_description.h"

namespace sarvo::design {

std::string StartupText(const InputDesign& input, std::string_view decimalSeparator) {
    // A name or a choice is not a number.
    if (input.kind == InputKind::Text || input.kind == InputKind::Choice) {
        return std::string(input.startupText);
    }
    std::string text;
    for (const char c : input.startupText) {
        if (c == '.') {
            text += decimalSeparator;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace sarvo::design
