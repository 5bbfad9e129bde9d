#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Sarvo's numbers as its report writes them, a row of eleven at a time: single-precision
// values in fixed or general form, locale-independent, with the decimal separator given
// as one byte of the report's code page. Made for speed: a long table has millions.

namespace sarvo::resistance {

// Room enough for any single-precision value in either form.
inline constexpr std::size_t kNumberTextCapacity = 64;

// The value rounded to `Decimals` places (0, 1 or 2): the integer part in full with
// at least one digit, a minus sign unless the value rounds to zero, no grouping. This
// is what the patterns "#0.0", "#0.00", "###0.0", "#####0" and "#########0" ask for.
// The decimals are known where it is called, so that the compiler sees through the
// whole of it: a row of the report makes eleven of these. Returns the end of what it
// wrote.
template <int Decimals>
char* WriteFixed(char* out, float value, char separator);

// The general form: a blank for a value that is not negative or a minus sign, then at
// most seven significant digits with no trailing zeros (exponent form for very large
// or very small magnitudes). Returns the end of what it wrote.
char* WriteGeneral(char* out, float value, char separator);

namespace number_text_detail {

// "00", "01", ..., "99": two digits at a time.
inline constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Adding and taking away 2^52 leaves a non-negative double below 2^52 rounded to a
// whole number, to even on a tie, as the processor rounds by default: no library call.
inline constexpr double kRoundingShift = 0x1p52;

inline int DigitCount(std::uint64_t v) {
    int count = 1;
    for (; v >= 10000; v /= 10000) {
        count += 4;
    }
    return count + (v >= 10) + (v >= 100) + (v >= 1000);
}

// The decimal digits of `v`, at least one; returns the end of what it wrote.
inline char* WriteDigits(char* out, std::uint64_t v) {
    char* const end = out + DigitCount(v);
    char* p = end;
    while (v >= 100) {
        p -= 2;
        std::memcpy(p, &kDigitPairs[2 * (v % 100)], 2);
        v /= 100;
    }
    if (v >= 10) {
        std::memcpy(p - 2, &kDigitPairs[2 * v], 2);
    } else {
        p[-1] = static_cast<char>('0' + v);
    }
    return end;
}

// Values whose scaled magnitude reaches 2^52: floats that are whole numbers already.
char* WriteLargeFixed(char* out, float value, int decimals, char separator);

}  // namespace number_text_detail

template <int Decimals>
char* WriteFixed(char* out, float value, char separator) {
    static_assert(Decimals >= 0 && Decimals <= 2);
    using namespace number_text_detail;
    constexpr std::uint32_t kUnit = Decimals == 0 ? 1 : Decimals == 1 ? 10 : 100;
    // A float has 24 significant bits and 100 needs 7, so the scaled value is exact in
    // double precision and one rounding to an integer gives the same digits as
    // formatting the float's exact value (ties go to the even digit).
    const double scaled = std::fabs(static_cast<double>(value)) * kUnit;
    if (!(scaled < kRoundingShift)) {
        return WriteLargeFixed(out, value, Decimals, separator);
    }
    const auto units = static_cast<std::uint64_t>((scaled + kRoundingShift) - kRoundingShift);
    if (value < 0 && units != 0) {
        *out++ = '-';  // a value shown as zero has no sign
    }
    out = WriteDigits(out, units / kUnit);
    if constexpr (Decimals > 0) {
        *out++ = separator;
        const auto fraction = static_cast<std::uint32_t>(units % kUnit);
        if constexpr (Decimals == 2) {
            std::memcpy(out, &kDigitPairs[2 * fraction], 2);
            out += 2;
        } else {
            *out++ = static_cast<char>('0' + fraction);
        }
    }
    return out;
}

}  // namespace sarvo::resistance
