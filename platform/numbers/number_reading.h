#pragma once

#include <optional>
#include <string_view>

namespace sarvo {

// The number a field's text stands for, read strictly with the user's decimal
// separator (UTF-8, one or more bytes), the same on every platform: blanks around it,
// a sign (+, - or the minus sign U+2212), digits with at most one separator, and an
// exponent (e or E, a sign, digits). Digit grouping, the other locale's separator,
// words such as "inf" and "nan", and magnitudes beyond double precision's range, large
// or small, are not numbers.
std::optional<double> ReadNumber(std::string_view utf8, std::string_view decimalSeparator);

// The same text read straight into single precision, with one rounding from its digits
// (never through a double, whose rounding could move a halfway case): what Sarvo stores.
// A magnitude beyond single precision's largest is no number; one below its smallest
// rounds to zero or a subnormal.
std::optional<float> ReadSingle(std::string_view utf8, std::string_view decimalSeparator);

// Whether a field's text is empty or blanks alone (the blanks a number may carry around
// it), for the boxes that may be left empty.
bool IsBlank(std::string_view utf8);

}  // namespace sarvo
