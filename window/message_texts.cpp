/*
 * Joins lines with one line feed between each.
 */
#include "window/message_texts.h"

namespace sarvo {

std::string JoinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        // Empty leading lines leave no feed before the next.
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

}  // namespace sarvo
