/*
 * Keeps the separator where it encodes to one Windows-1252 byte, else a period; the returned view
 * aliases the argument.
 */
#include <optional>
#include <string>

#include "platform/encoding/windows1252.h"

namespace sarvo::encoding {

std::string_view ReportSeparator(std::string_view utf8) {
    const std::optional<std::string> encoded = EncodeWindows1252(utf8);
    return encoded && encoded->size() == 1 ? utf8 : std::string_view(".");
}

}  // namespace sarvo::encoding
