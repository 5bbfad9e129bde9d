#include <cfloat>
#include <cmath>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/numbers/number_reading.h"

// How the text of a field becomes a number: strictly, with the user's decimal
// separator, the same whatever platform shows the window.

namespace sarvo {
namespace {

struct ReadCase {
    const char* separator;
    const char* text;
    std::optional<double> number;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" with separator \"" << c.separator << '"';
}

class NumberReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberReading, ReadsStrictly) {
    EXPECT_EQ(numbers::ReadNumber(GetParam().text, GetParam().separator), GetParam().number);
}

constexpr std::nullopt_t kNotANumber = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Table, NumberReading,
    ::testing::Values(
        // plain numbers, blanks around them, signs
        ReadCase{".", "1.5", 1.5}, ReadCase{".", "20", 20}, ReadCase{".", "00012", 12},
        ReadCase{".", " 1.5 ", 1.5}, ReadCase{".", "\t1.5\n", 1.5}, ReadCase{".", "\xC2\xA0" "1.5", 1.5},
        ReadCase{".", "+1.5", 1.5}, ReadCase{".", "-1.5", -1.5}, ReadCase{".", "\xE2\x88\x92" "1.5", -1.5},
        ReadCase{".", "- 1.5", kNotANumber}, ReadCase{".", "--1", kNotANumber}, ReadCase{".", "+-1", kNotANumber},
        ReadCase{".", "1 0", kNotANumber},
        // a separator without digits on one side
        ReadCase{".", ".5", 0.5}, ReadCase{".", "5.", 5}, ReadCase{".", "-.5", -0.5},
        ReadCase{".", ".", kNotANumber}, ReadCase{".", "1..5", kNotANumber},
        // exponents
        ReadCase{".", "1e3", 1000}, ReadCase{".", "1E+3", 1000}, ReadCase{".", "1.5e-3", 0.0015},
        ReadCase{".", "1e0003", 1000}, ReadCase{".", "1e", kNotANumber}, ReadCase{".", "e3", kNotANumber},
        ReadCase{".", "1e3.5", kNotANumber},
        // beyond double precision's range; beyond single precision is the run's to refuse
        ReadCase{".", "1e39", 1e39}, ReadCase{".", "1e400", kNotANumber}, ReadCase{".", "1e-400", kNotANumber},
        // words, empty texts, other digits
        ReadCase{".", "inf", kNotANumber}, ReadCase{".", "-inf", kNotANumber}, ReadCase{".", "nan", kNotANumber},
        ReadCase{".", "Infinity", kNotANumber}, ReadCase{".", "0x10", kNotANumber}, ReadCase{".", "20MPa", kNotANumber},
        ReadCase{".", "", kNotANumber}, ReadCase{".", "   ", kNotANumber}, ReadCase{".", "-", kNotANumber},
        ReadCase{".", "\xEF\xBC\x91", kNotANumber},
        // digit grouping is refused, and the other separator is never read as another number
        ReadCase{".", "1,000", kNotANumber}, ReadCase{".", "1,5", kNotANumber},
        ReadCase{",", "1,4", 1.4}, ReadCase{",", ",5", 0.5}, ReadCase{",", "1,5e3", 1500},
        ReadCase{",", "1.4", kNotANumber}, ReadCase{",", "1.400", kNotANumber}, ReadCase{",", "1.5e3", kNotANumber},
        // a separator of more than one byte
        ReadCase{"\xD9\xAB", "1\xD9\xAB" "5", 1.5}, ReadCase{"\xD9\xAB", "1.5", kNotANumber},
        ReadCase{"\xD9\xAB", "1,5", kNotANumber}, ReadCase{"\xD9\xAB", "1\xD9", kNotANumber}));

}  // namespace
}  // namespace sarvo
