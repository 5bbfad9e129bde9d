#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace sarvo::numbers {

// Whether every value is finite: what a calculation checks of what it stored, rather
// than hoping for a trap.
inline bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace sarvo::numbers
