#include "platform/numbers/number_reading.h"

#include <string>

namespace sarvo::numbers {

namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The white-space characters a text may carry around its number: ASCII's, and the
// no-break and other Unicode spaces that a paste from another program brings along.
constexpr std::string_view kSpaces[] = {
    " ", "\t", "\n", "\v", "\f", "\r",
    "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80",                                   // U+0085, U+00A0, U+1680
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",  // U+2000 to U+200A
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",  // U+2028, U+2029, U+202F, U+205F, U+3000
};

// An ASCII character other than white space begins and ends none of those spaces.
bool EndsNoSpace(char c) { return static_cast<unsigned char>(c) < 0x80 && c != ' ' && !(c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    // Most texts have no space at either end, and are known so at a glance.
    if (!text.empty() && EndsNoSpace(text.front()) && EndsNoSpace(text.back())) {
        return text;
    }
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (const std::string_view space : kSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// Moves the digits at the front of `text` to the end of `out`; returns how many.
std::size_t TakeDigits(std::string_view& text, std::string& out) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    out.append(text.substr(0, count));
    text.remove_prefix(count);
    return count;
}

}  // namespace

std::optional<std::string> PlainNumberText(std::string_view utf8, std::string_view decimalSeparator) {
    std::string_view text = Trim(utf8);
    std::string plain;
    plain.reserve(text.size() + 1);
    if (text.starts_with('-') || text.starts_with(kMinusSign)) {
        plain += '-';
        text.remove_prefix(text.starts_with('-') ? 1 : kMinusSign.size());
    } else if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::size_t digits = TakeDigits(text, plain);
    if (!decimalSeparator.empty() && text.starts_with(decimalSeparator)) {
        text.remove_prefix(decimalSeparator.size());
        plain += '.';
        digits += TakeDigits(text, plain);
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        plain += 'e';
        if (text.starts_with('-') || text.starts_with('+')) {
            plain += text.front();
            text.remove_prefix(1);
        }
        if (TakeDigits(text, plain) == 0) {
            return std::nullopt;
        }
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return plain;
}

bool IsBlank(std::string_view utf8) { return Trim(utf8).empty(); }

std::optional<double> ReadNumber(std::string_view utf8, std::string_view decimalSeparator) {
    const std::optional<std::string> plain = PlainNumberText(utf8, decimalSeparator);
    return plain ? PlainNumberValue<double>(*plain) : std::nullopt;
}

}  // namespace sarvo::numbers
