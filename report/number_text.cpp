#include "report/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace sarvo {

namespace {

constexpr double kPowersOfTen[] = {1, 10, 100};

char* ReplacePoint(char* begin, char* end, char separator) {
    std::replace(begin, end, '.', separator);
    return end;
}

}  // namespace

char* WriteFixed(char* out, float value, int decimals, char separator) {
    // A float has 24 significant bits and 100 needs 5, so the scaled value is exact in
    // double precision and one rounding to an integer gives the same digits as
    // formatting the float's exact value (ties go to the even digit).
    const double scaled = std::nearbyint(static_cast<double>(value) * kPowersOfTen[decimals]);
    if (!(std::fabs(scaled) < 0x1p53)) {
        // So large that the float is a whole number: no rounding happens.
        char* end = std::to_chars(out, out + kNumberTextCapacity, value, std::chars_format::fixed,
                                  decimals).ptr;
        return ReplacePoint(out, end, separator);
    }
    const auto units = static_cast<std::int64_t>(scaled);
    if (units < 0) {
        *out++ = '-';
    }
    char digits[24];
    const auto magnitude = static_cast<std::uint64_t>(units < 0 ? -units : units);
    const char* const last = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto count = static_cast<int>(last - digits);

    // Digit by digit: the pieces are a few bytes long, shorter than a call to memcpy.
    const char* digit = digits;
    if (count > decimals) {
        for (int i = count - decimals; i > 0; --i) {
            *out++ = *digit++;
        }
    } else {
        *out++ = '0';  // at least one integer digit: 5 hundredths are "0.05"
    }
    if (decimals > 0) {
        *out++ = separator;
        for (int i = count; i < decimals; ++i) {
            *out++ = '0';
        }
        while (digit != last) {
            *out++ = *digit++;
        }
    }
    return out;
}

char* WriteGeneral(char* out, float value, char separator) {
    if (value == 0) {
        value = 0;  // a negative zero is not negative
    }
    *out++ = value < 0 ? '-' : ' ';
    char* end = std::to_chars(out, out + kNumberTextCapacity - 1, std::fabs(value),
                              std::chars_format::general, 7).ptr;
    return ReplacePoint(out, end, separator);
}

}  // namespace sarvo
