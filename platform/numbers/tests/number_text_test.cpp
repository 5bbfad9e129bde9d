// The text of double-precision numbers in reports, messages and pictures.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/numbers/number_text.h"

namespace sarvo {
namespace {

// The texts of double precision values: C's "%.7g" for a report, and a fixed number of
// decimals, rounded or cut, for a message box; the separator may be several bytes.
struct DoubleCase {
    double value;
    const char* separator;
    const char* significant;
    const char* rounded;  // to one decimal
    const char* cut;      // to three decimals
};

void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.value; }

class DoubleText : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleText, Writes) {
    const DoubleCase& c = GetParam();
    EXPECT_EQ(numbers::SignificantText(c.value, c.separator), c.significant);
    EXPECT_EQ(numbers::RoundedText(c.value, 1, c.separator), c.rounded);
    EXPECT_EQ(numbers::CutText(c.value, 3, c.separator), c.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleText,
    ::testing::Values(DoubleCase{1.3265872, ".", "1.326587", "1.3", "1.326"},
                      DoubleCase{7959.5249, ",", "7959,525", "7959,5", "7959,524"},
                      DoubleCase{0.99999999, ",", "1", "1,0", "0,999"},  // never 1,000 below 1
                      DoubleCase{0.994941, ".", "0.994941", "1.0", "0.994"},
                      DoubleCase{-217.3913043, ".", "-217.3913", "-217.4", "-217.391"},
                      DoubleCase{-0.0, ".", "0", "0.0", "0.000"},
                      DoubleCase{-1e-9, ".", "-1e-09", "0.0", "0.000"},  // no minus on what shows as zero
                      DoubleCase{2.5e-6, ".", "2.5e-06", "0.0", "0.000"},
                      DoubleCase{0.0001234567, ".", "0.0001234567", "0.0", "0.000"},
                      DoubleCase{12345678.9, "\xD9\xAB", "1\xD9\xAB" "234568e+07", "12345678\xD9\xAB" "9", "12345678\xD9\xAB" "900"},
                      DoubleCase{1234567, ".", "1234567", "1234567.0", "1234567.000"},
                      DoubleCase{0.05, ".", "0.05", "0.1", "0.050"},   // 0.05 is a hair above
                      DoubleCase{0.25, ".", "0.25", "0.2", "0.250"},   // an exact tie goes to even
                      DoubleCase{2.0, ".", "2", "2.0", "2.000"}));

}  // namespace
}  // namespace sarvo
