#pragma once

#include <cstddef>

// Numbers as the report writes them, locale-independent, with the decimal separator
// given as one byte of the report's code page.

namespace sarvo {

// Room enough for any single-precision value in either form.
inline constexpr std::size_t kNumberTextCapacity = 64;

// The value rounded to `decimals` places (0, 1 or 2): the integer part in full with
// at least one digit, a minus sign unless the value rounds to zero, no grouping. This
// is what the patterns "#0.0", "#0.00", "###0.0", "#####0" and "#########0" ask for.
// Returns the end of what it wrote.
char* WriteFixed(char* out, float value, int decimals, char separator);

// The general form: a blank for a value that is not negative or a minus sign, then at
// most seven significant digits with no trailing zeros (exponent form for very large
// or very small magnitudes). Returns the end of what it wrote.
char* WriteGeneral(char* out, float value, char separator);

}  // namespace sarvo
