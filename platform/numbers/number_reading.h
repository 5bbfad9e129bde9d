#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace sarvo::numbers {

// The number a field's text stands for, read strictly with the user's decimal
// separator (UTF-8, one or more bytes), the same on every platform: blanks around it,
// a sign (+, - or the minus sign U+2212), digits with at most one separator, and an
// exponent (e or E, a sign, digits). Digit grouping, the other locale's separator,
// words such as "inf" and "nan", and magnitudes beyond double precision's range, large
// or small, are not numbers.
std::optional<double> ReadNumber(std::string_view utf8, std::string_view decimalSeparator);

// The same text checked against that grammar and rewritten with a point and no blanks,
// for std::from_chars to convert into any type with one rounding; none where the text
// breaks the grammar.
std::optional<std::string> PlainNumberText(std::string_view utf8, std::string_view decimalSeparator);

// A plain number's value in type T, rounded once from its digits; none beyond T's range,
// large or small.
template <typename T>
std::optional<T> PlainNumberValue(const std::string& plain) {
    T value = 0;
    const char* const end = plain.data() + plain.size();
    const std::from_chars_result result = std::from_chars(plain.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Whether a field's text is empty or blanks alone (the blanks a number may carry around
// it), for the boxes that may be left empty.
bool IsBlank(std::string_view utf8);

}  // namespace sarvo::numbers
