#pragma once

#include <cstddef>
#include <string_view>

namespace sarvo::encoding {

// Whether the bytes are well-formed UTF-8 (Unicode's table 3-7): no overlong form, no
// surrogate (ED A0 80 to ED BF BF), nothing past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// The characters of UTF-8 text: its bytes that start one.
std::size_t CharacterCount(std::string_view utf8);

// Whether UTF-8 text holds a character that shows nothing yet makes two names that
// look alike differ: a C1 control (U+0080 to U+009F) or a format character of
// Unicode's class Cf (the soft hyphen, zero-width spaces and joiners, direction marks,
// the word joiner, the byte-order mark, and the like). Invalid bytes are not looked at.
bool HoldsInvisibleCharacter(std::string_view utf8);

}  // namespace sarvo::encoding
