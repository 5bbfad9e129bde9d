#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sarvo::encoding {

// UTF-8 text in the Windows-1252 code page, or nothing when a character has no place
// in it (or the text is not valid UTF-8).
std::optional<std::string> EncodeWindows1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8 text; a byte the code page leaves without a character
// becomes U+FFFD.
std::string DecodeWindows1252(std::string_view bytes);

// The user's decimal separator (UTF-8) as a report can write it: itself where
// Windows-1252 holds it as one character, else a period.
std::string_view ReportSeparator(std::string_view utf8);

}  // namespace sarvo::encoding
