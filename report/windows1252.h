#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sarvo {

// UTF-8 text in the Windows-1252 code page, or nothing when a character has no place
// in it (or the text is not valid UTF-8).
std::optional<std::string> EncodeWindows1252(std::string_view utf8);

}  // namespace sarvo
