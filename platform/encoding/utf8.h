#pragma once

#include <cstddef>
#include <string_view>

namespace sarvo::encoding {

// Whether the bytes are well-formed UTF-8 (Unicode's table 3-7): no overlong form, no
// surrogate (ED A0 80 to ED BF BF), nothing past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// The characters of UTF-8 text: its bytes that start one.
std::size_t CharacterCount(std::string_view utf8);

}  // namespace sarvo::encoding
