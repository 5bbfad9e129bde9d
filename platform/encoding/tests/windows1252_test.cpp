#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/encoding/windows1252.h"

// The report's code page, whichever platform converts to it: every character it has
// becomes its one byte, and a character it lacks is refused, never replaced by a
// look-alike.

namespace sarvo {
namespace {

struct EncodeCase {
    const char* utf8;
    std::optional<std::string> bytes;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << '"' << c.utf8 << '"'; }

class Windows1252 : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Windows1252, EncodesOrRefuses) { EXPECT_EQ(encoding::EncodeWindows1252(GetParam().utf8), GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252,
    ::testing::Values(EncodeCase{"", ""}, EncodeCase{" Dados\r\n", " Dados\r\n"},
                      EncodeCase{"Flexão Cálculo Domínios", "Flex\xE3o C\xE1lculo Dom\xEDnios"},
                      EncodeCase{"As1(cm²)=", "As1(cm\xB2)="}, EncodeCase{"ç à é ü Ñ", "\xE7 \xE0 \xE9 \xFC \xD1"},
                      EncodeCase{"€ – ‰", "\x80 \x96 \x89"},
                      // not in the code page: a Czech letter, the Arabic separator, an emoji
                      EncodeCase{"\xC5\x99", std::nullopt}, EncodeCase{"1\xD9\xAB" "5", std::nullopt},
                      EncodeCase{"\xF0\x9F\x99\x82", std::nullopt},
                      // broken UTF-8
                      EncodeCase{"\xC3", std::nullopt}, EncodeCase{"a\xC3(", std::nullopt}));

}  // namespace
}  // namespace sarvo
