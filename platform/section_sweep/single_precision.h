#pragma once

#include <cfloat>
#include <cmath>

#include "platform/section_sweep/calculation_error.h"

// The numeric rule of the calculation: each right-hand side is evaluated in double
// precision from stored single-precision values, left to right, and rounded to single
// precision once, when it is stored. Errors are found by looking at what is stored,
// not by floating-point traps.

namespace sarvo::section_sweep {

// Rounds a double-precision result to the single precision it is stored in. A value
// that is not finite, or beyond the largest single-precision magnitude, overflows.
inline float Store(double value) {
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) {
        throw ArithmeticError("value beyond the single-precision range");
    }
    return static_cast<float>(value);
}

// A quotient in double precision; a zero divisor is an error, whatever the dividend.
inline double Divide(double dividend, double divisor) {
    if (divisor == 0) {
        throw ArithmeticError("division by zero");
    }
    return dividend / divisor;
}

}  // namespace sarvo::section_sweep
