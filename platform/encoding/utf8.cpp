/*
 * Works on UTF-8 bytes directly. Validation reads each lead byte, narrows the range its first
 * continuation byte may take and checks the rest; counting keeps the bytes that are not
 * continuations; the invisible scan decodes each sequence to a code point and looks it up in a
 * range table.
 */
#include "platform/encoding/utf8.h"

namespace sarvo::encoding {

bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80) {
            continue;
        }
        int following = 0;
        unsigned char low = 0x80;  // the second byte's range, narrowed where the lead asks
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong form
            high = lead == 0xED ? 0x9F : 0xBF;  // no surrogate
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;  // up to U+10FFFF
        } else {
            return false;
        }
        // The length test comes first, so *p is never read past the end; only the first following
        // byte has a narrowed range, so E0 80 80 is refused because 80 is below A0.
        if (end - p < following || *p < low || *p > high) {
            return false;
        }
        for (int i = 1; i < following; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
        }
        p += following;
    }
    return true;
}

// Stray lead bytes of invalid text count too; "ø 10" is C3 B8 20 31 30, which gives four
// characters.
std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

namespace {

// Unicode's format characters (class Cf, Unicode 15) and the C1 controls, as ranges.
constexpr struct {
    char32_t first;
    char32_t last;
} kInvisible[] = {
    {0x0080, 0x009F}, {0x00AD, 0x00AD}, {0x0600, 0x0605}, {0x061C, 0x061C}, {0x06DD, 0x06DD},
    {0x070F, 0x070F}, {0x0890, 0x0891}, {0x08E2, 0x08E2}, {0x180E, 0x180E}, {0x200B, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

}  // namespace

bool HoldsInvisibleCharacter(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // Bytes 80 to C1 get a length of 2 here, but the test below skips them.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead < 0xC2 || lead > 0xF4 || i + length > utf8.size()) {
            ++i;  // ASCII, or a byte that starts nothing
            continue;
        }
        // 0x7F >> length keeps the lead byte's payload bits: for C2 AD the payload is 2, and 2 <<
        // 6 | 0x2D gives 0xAD.
        char32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        for (const auto& range : kInvisible) {
            if (code >= range.first && code <= range.last) {
                return true;
            }
        }
        i += length;
    }
    return false;
}

}  // namespace sarvo::encoding
