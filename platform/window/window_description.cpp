/*
 * Derives a box's start-up text and decides whether a text fits a box's bounds. Numbers get the
 * user's decimal separator in place of the designed point. The whole-text bound is checked before
 * the per-line one.
 */
#include "platform/window/window_description.h"

namespace sarvo::window {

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

std::optional<std::string> BoxLimitMessage(std::u16string_view text, const BoxLimits& limits, bool manyLines) {
    if (manyLines && limits.longestText > 0 && text.size() > limits.longestText) {
        return "Texto longo demais: a caixa aceita até " + std::to_string(limits.longestText) +
               " caracteres. O texto não foi inserido.";
    }
    if (limits.longestLine == 0) {
        return std::nullopt;
    }
    std::size_t line = 0;
    for (const char16_t c : text) {
        // In a box of many lines, a line feed or carriage return restarts the count, so
        // "1234\r\n1234" passes a bound of 4. In a one-line box they count as characters.
        line = manyLines && (c == u'\n' || c == u'\r') ? 0 : line + 1;
        if (line > limits.longestLine) {
            return "Texto longo demais: a caixa aceita até " + std::to_string(limits.longestLine) +
                   (manyLines ? " caracteres por linha." : " caracteres.") + " O texto não foi inserido.";
        }
    }
    return std::nullopt;
}

}  // namespace sarvo::window
