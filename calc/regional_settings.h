#pragma once

#include <optional>
#include <string>
#include <string_view>

// The user's regional settings as the calculation sees them: how numbers are read
// from the boxes and which decimal separator the report writes.

namespace sarvo {

class RegionalSettings {
public:
    virtual ~RegionalSettings() = default;

    // The number a text stands for in the user's locale, or nothing when it is not one.
    virtual std::optional<double> ParseNumber(std::string_view utf8) const = 0;

    // The decimal separator, in UTF-8.
    virtual std::string DecimalSeparator() const = 0;
};

}  // namespace sarvo
