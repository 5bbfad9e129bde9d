#pragma once

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/file_bytes.h"

namespace sarvo::testing {

// A report's lines with their numbers taken out, and the numbers: the text must match
// to the letter and the numbers within seven significant digits, since another order of
// the same operations (another platform's library) may move the seventh.
struct Skeleton {
    std::vector<std::string> lines;
    std::vector<double> numbers;
};

inline Skeleton SkeletonOf(const std::string& bytes, char separator) {
    Skeleton s;
    for (const std::string& line : SplitCrLfLines(bytes)) {
        std::string text;
        for (std::size_t i = 0; i < line.size();) {
            const bool starts = std::isdigit(static_cast<unsigned char>(line[i])) ||
                                (line[i] == '-' && i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])));
            // Digits right after a letter are part of a name (Epc2, NBR-6118).
            if (!starts || (i > 0 && (std::isalpha(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == '-'))) {
                text += line[i++];
                continue;
            }
            std::string number;
            while (i < line.size() && (std::isdigit(static_cast<unsigned char>(line[i])) || line[i] == separator ||
                                       line[i] == '-' || line[i] == 'e' || line[i] == '+')) {
                number += line[i] == separator ? '.' : line[i];
                ++i;
            }
            s.numbers.push_back(std::stod(number));
            text += '#';
        }
        s.lines.push_back(text);
    }
    return s;
}

inline void ExpectReportMatches(const std::string& actual, const std::string& expected, char separator) {
    const Skeleton a = SkeletonOf(actual, separator);
    const Skeleton e = SkeletonOf(expected, separator);
    ASSERT_EQ(a.lines, e.lines);
    ASSERT_EQ(a.numbers.size(), e.numbers.size());
    for (std::size_t i = 0; i < a.numbers.size(); ++i) {
        EXPECT_NEAR(a.numbers[i], e.numbers[i], 1.5e-6 * std::fabs(e.numbers[i]) + 1e-12) << "number " << i;
    }
}

}  // namespace sarvo::testing
