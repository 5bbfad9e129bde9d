#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "platform/numbers/number_text.h"

// The scales of the family's plots: round-number ticks that leave room for their
// labels, margins around what must show, and the labels' text.

namespace sarvo::drawing {

// About this many pixels a character of a tick label, and the least gap between labels.
inline constexpr double kCharacterWidth = 6.5;
inline constexpr double kLabelGap = 10;

// The smallest round step (1, 2 or 5 times a power of ten) at least `least` long.
inline double RoundStep(double least) {
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= least) {
            return factor * power;
        }
    }
    return 10 * power;
}

// A round step whose ticks along `pixels` for a range of `span` leave room for labels
// of up to `characters` characters, or `gap` pixels when that is more.
inline double TickStep(double span, double pixels, double characters, double gap) {
    const double room = std::max(gap, kCharacterWidth * characters + kLabelGap);
    return RoundStep(span * room / pixels);
}

// The characters of the longest label of a range, roughly: its integer digits and sign,
// and two more for a separator and a decimal where the range is small.
inline double LabelCharacters(double low, double high) {
    const double largest = std::max(std::fabs(low), std::fabs(high));
    return std::floor(std::log10(std::max(largest, 1.0))) + 1 + (low < 0 ? 1 : 0) + (largest < 10 ? 2 : 0);
}

// A range that holds `low` and `high` with a margin, never empty.
inline std::pair<double, double> Padded(double low, double high) {
    const double margin = high > low ? (high - low) * 0.06 : std::max(std::fabs(low), 1.0);
    return {low - margin, high + margin};
}

// A tick's label: fixed, to the step's decimals; in the short general form (1e+12,
// 5e-07) where fixed would run long.
inline std::string TickLabel(double value, double step, std::string_view separator) {
    constexpr double kLongestFixedStep = 1e6;
    constexpr double kShortestFixedStep = 1e-3;
    if (step >= kLongestFixedStep || step < kShortestFixedStep) {
        return numbers::SignificantText(value, separator);
    }
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    return numbers::RoundedText(value, decimals, separator);
}

}  // namespace sarvo::drawing
