// Sarvo's report numbers: single-precision values in fixed and general form, against
// the exact formatting of the float.

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "programs/sarvo/number_writers.h"

namespace sarvo::resistance {
namespace {

std::string Fixed(float value, int decimals, char separator = '.') {
    char text[kNumberTextCapacity];
    char* const end = decimals == 0   ? WriteFixed<0>(text, value, separator)
                      : decimals == 1 ? WriteFixed<1>(text, value, separator)
                                      : WriteFixed<2>(text, value, separator);
    return std::string(text, end);
}

std::string General(float value, char separator = '.') {
    char text[kNumberTextCapacity];
    return std::string(text, WriteGeneral(text, value, separator));
}

struct FixedCase {
    float value;
    int decimals;
    char separator;
    const char* text;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.value << " to " << c.decimals << " decimals, \"" << c.text << '"';
}

class FixedPattern : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedPattern, Writes) {
    EXPECT_EQ(Fixed(GetParam().value, GetParam().decimals, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedPattern,
    ::testing::Values(FixedCase{9.099998f, 1, '.', "9.1"}, FixedCase{9.099998f, 1, ',', "9,1"},
                      FixedCase{176.8f, 0, '.', "177"}, FixedCase{0.157692f, 2, '.', "0.16"},
                      FixedCase{38.204f, 2, ',', "38,20"}, FixedCase{0.00100247f, 2, '.', "0.00"},
                      FixedCase{0.05f, 2, '.', "0.05"}, FixedCase{-6.007f, 0, '.', "-6"},
                      FixedCase{-224.769f, 2, '.', "-224.77"}, FixedCase{0.21f, 1, '.', "0.2"},
                      // exact halfway values go to the even digit
                      FixedCase{0.125f, 2, '.', "0.12"}, FixedCase{0.375f, 2, '.', "0.38"},
                      FixedCase{2.5f, 0, '.', "2"}, FixedCase{-3.5f, 0, '.', "-4"}, FixedCase{0.25f, 1, '.', "0.2"},
                      // a negative value that rounds to zero, and a negative zero
                      FixedCase{-0.004f, 2, '.', "0.00"}, FixedCase{-0.0f, 0, '.', "0"},
                      // the integer part in full, beyond the pattern's digit places
                      FixedCase{123456792.0f, 0, '.', "123456792"},
                      FixedCase{12345.67f, 1, '.', "12345.7"},
                      FixedCase{-0x1p52f, 2, '.', "-4503599627370496.00"},
                      FixedCase{FLT_MAX, 0, '.', "340282346638528859811704183484516925440"}));

TEST(WriteFixed, AgreesWithExactFormattingOfTheFloat) {
    // Any magnitude, any decimals: the same digits as formatting the float's exact
    // value, but for exact halfway cases, which both round to even.
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        float value;
        const std::uint32_t b = bits(random);
        std::memcpy(&value, &b, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        for (int decimals = 0; decimals <= 2; ++decimals) {
            char exact[kNumberTextCapacity * 2];
            std::string expected(exact, std::to_chars(exact, exact + sizeof exact, value,
                                                      std::chars_format::fixed, decimals).ptr);
            if (expected.find_first_not_of("-0.") == std::string::npos && expected[0] == '-') {
                expected.erase(0, 1);  // no sign on a value shown as zero
            }
            ASSERT_EQ(Fixed(value, decimals), expected) << "decimals " << decimals;
        }
    }
}

struct GeneralCase {
    float value;
    char separator;
    const char* text;
};

void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.value << " as \"" << c.text << '"'; }

class GeneralForm : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralForm, Writes) {
    EXPECT_EQ(General(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralForm,
    ::testing::Values(GeneralCase{20.0f, '.', " 20"}, GeneralCase{1.15f, '.', " 1.15"},
                      GeneralCase{1.15f, ',', " 1,15"}, GeneralCase{0.1f, '.', " 0.1"},
                      GeneralCase{2.5f, ',', " 2,5"}, GeneralCase{-2.5f, '.', "-2.5"},
                      // seven significant digits, not the shortest round trip
                      GeneralCase{123456.78f, '.', " 123456.8"},
                      GeneralCase{-0.0f, '.', " 0"},
                      GeneralCase{12345678.0f, '.', " 1.234568e+07"}));

}  // namespace
}  // namespace sarvo::resistance
