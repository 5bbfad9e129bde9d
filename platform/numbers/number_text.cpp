#include "platform/numbers/number_text.h"

#include <charconv>
#include <string>

namespace sarvo::numbers {

namespace {

// Room enough for any double in the general form.
constexpr std::size_t kGeneralCapacity = 64;


// Plain digits with a point and perhaps a minus sign: the sign dropped where every digit
// is zero, the point replaced by the separator.
std::string WithSeparator(std::string_view plain, std::string_view separator) {
    if (plain.starts_with('-') && plain.find_first_of("123456789") == std::string_view::npos) {
        plain.remove_prefix(1);
    }
    std::string text;
    for (const char c : plain) {
        if (c == '.') {
            text += separator;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string SignificantText(double value, std::string_view separator) {
    char digits[kGeneralCapacity];
    const char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 7).ptr;
    return WithSeparator({digits, static_cast<std::size_t>(end - digits)}, separator);
}

std::string RoundedText(double value, int decimals, std::string_view separator) {
    // Fixed notation of a double can need over 300 digits before the point.
    char digits[400];
    const char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
    return WithSeparator({digits, static_cast<std::size_t>(end - digits)}, separator);
}

namespace {

constexpr double kLargestFactorShown = 9999;

}  // namespace

std::string FactorRelation(double factor, std::string_view separator) {
    return factor >= kLargestFactorShown + 1 ? FactorText(factor, separator) : "= " + FactorText(factor, separator);
}

std::string FactorText(double factor, std::string_view separator) {
    return factor >= kLargestFactorShown + 1 ? "> 9999" : CutText(factor, 3, separator);
}

std::string CutText(double value, int decimals, std::string_view separator) {
    // The shortest text that reads back as the value holds its exact digits as far as
    // they go; cutting it never rounds up.
    char digits[400];
    const char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
    std::string plain(static_cast<const char*>(digits), end);
    std::size_t point = plain.find('.');
    if (point == std::string::npos) {
        point = plain.size();
        plain += '.';
    }
    plain.resize(point + 1 + static_cast<std::size_t>(decimals), '0');
    if (decimals == 0) {
        plain.pop_back();
    }
    return WithSeparator(plain, separator);
}

}  // namespace sarvo::numbers
