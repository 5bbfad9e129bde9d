#include "programs/sarvo/number_writers.h"

#include <algorithm>
#include <charconv>

namespace sarvo::resistance {

namespace {

char* ReplacePoint(char* begin, char* end, char separator) {
    std::replace(begin, end, '.', separator);
    return end;
}

}  // namespace

namespace number_text_detail {

char* WriteLargeFixed(char* out, float value, int decimals, char separator) {
    // So large that the float is a whole number: no rounding happens.
    char* end = std::to_chars(out, out + kNumberTextCapacity, value, std::chars_format::fixed, decimals).ptr;
    return ReplacePoint(out, end, separator);
}

}  // namespace number_text_detail

char* WriteGeneral(char* out, float value, char separator) {
    if (value == 0) {
        value = 0;  // a negative zero is not negative
    }
    *out++ = value < 0 ? '-' : ' ';
    char* end = std::to_chars(out, out + kNumberTextCapacity - 1, std::fabs(value),
                              std::chars_format::general, 7).ptr;
    return ReplacePoint(out, end, separator);
}

}  // namespace sarvo::resistance
