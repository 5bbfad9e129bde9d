#pragma once

#include <stdexcept>

// Every error of a calculation ends it through one failure path; these types only
// tell the tests which road led there. The user sees the same message for all.

namespace sarvo::section_sweep {

struct CalculationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A division by zero, a non-finite value or one beyond the single-precision range,
// or a sweep that would never end.
struct ArithmeticError : CalculationError {
    using CalculationError::CalculationError;
};

}  // namespace sarvo::section_sweep
