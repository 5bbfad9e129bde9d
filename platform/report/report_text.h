#pragma once

#include <string>
#include <string_view>

#include "platform/numbers/number_text.h"

// The text of a report as the family writes it, before it is put in its code page:
// lines ended by CR LF, numbers as C's "%.7g" writes them with the user's separator.

namespace sarvo::report {

class ReportText {
public:
    explicit ReportText(std::string_view separator) : separator_(separator) {}

    void Line(std::string_view text) {
        text_ += text;
        text_ += kLineEnd;
    }

    void Number(std::string_view label, double value) {
        text_ += label;
        text_ += numbers::SignificantText(value, separator_);
    }

    void NumberLine(std::string_view label, double value) {
        Number(label, value);
        text_ += kLineEnd;
    }

    std::string& text() { return text_; }

private:
    static constexpr std::string_view kLineEnd = "\r\n";

    std::string_view separator_;
    std::string text_;
};

// A safety factor as a report writes it: "%.7g" rounds a factor just short of 1
// (0.99999996, say) up to "1", which the verdict under it would contradict; such a
// factor is written as the largest seven-digit value below 1 instead.
inline double FactorAsWritten(double factor) {
    constexpr double kLargestBelowOne = 0.9999999;
    return factor < 1 && factor > kLargestBelowOne ? kLargestBelowOne : factor;
}

}  // namespace sarvo::report
