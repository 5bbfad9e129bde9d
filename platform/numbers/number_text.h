#pragma once

#include <string>
#include <string_view>

// Numbers as text for reports, messages and pictures: locale-independent, with the
// user's decimal separator.

namespace sarvo::numbers {

// A double as C's "%.7g" writes it (seven significant digits, trailing zeros dropped,
// exponent form below 1e-5 and from 1e7), with `separator` (UTF-8) for the point; a
// zero, negative or not, is "0".
std::string SignificantText(double value, std::string_view separator);

// A double rounded to `decimals` places, no grouping; a value that rounds to zero has
// no minus sign.
std::string RoundedText(double value, int decimals, std::string_view separator);

// A double cut toward zero to `decimals` places, so that 0.9999 never reads 1.000; a
// value that shows as zero has no minus sign.
std::string CutText(double value, int decimals, std::string_view separator);

// A safety factor as a picture or a message box gives it after its name: "= 1,326",
// cut to three decimals; "> 9999" from 10000 on, where its digits would say nothing more.
std::string FactorRelation(double factor, std::string_view separator);

// The same without the relation where it is not "=": "1,326" or "> 9999".
std::string FactorText(double factor, std::string_view separator);

}  // namespace sarvo::numbers
