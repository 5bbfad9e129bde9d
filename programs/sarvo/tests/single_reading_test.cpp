// Sarvo's fields read straight into single precision.

#include <cfloat>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "programs/sarvo/single_reading.h"

namespace sarvo::resistance {
namespace {

constexpr std::nullopt_t kNotANumber = std::nullopt;

// Sarvo stores single precision: a text is rounded to it once, from its digits. Through
// a double, the first text would round to 1 + 2^-24 and then, a tie, to 1.
TEST(SingleReading, RoundsOnceFromTheDigits) {
    const struct {
        const char* text;
        std::optional<float> single;
    } cases[] = {
        {"1.00000005960464477539062500001", std::nextafter(1.0f, 2.0f)},  // just past halfway
        {"1.000000059604644775390625", 1.0f},                           // halfway: to even
        {"0,1", kNotANumber},                                           // the other separator
        {"1e-50", 0.0f},                  // below the smallest subnormal: zero, as ever
        {"1e-40", 1e-40f},                // a subnormal
        {"3.4028235e38", FLT_MAX},        // rounds down to the largest float
        {"1e39", kNotANumber},            // beyond single precision
        {"1e-400", kNotANumber},          // beyond double precision too: no number, as ever
        {"-2.5", -2.5f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSingle(c.text, "."), c.single) << c.text;
    }
}

}  // namespace
}  // namespace sarvo::resistance
