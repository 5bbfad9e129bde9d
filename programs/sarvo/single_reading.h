#pragma once

#include <optional>
#include <string_view>

namespace sarvo::resistance {

// A field's text read as the family reads a number (numbers::ReadNumber's grammar) but
// straight into single precision, with one rounding from its digits (never through a
// double, whose rounding could move a halfway case): what Sarvo stores. A magnitude
// beyond single precision's largest is no number; one below its smallest rounds to zero
// or a subnormal.
std::optional<float> ReadSingle(std::string_view utf8, std::string_view decimalSeparator);

}  // namespace sarvo::resistance
