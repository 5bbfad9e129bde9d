#pragma once

#include "platform/section_sweep/records.h"

namespace sarvo::section_sweep {

// fckKN, fykKN, fcd, fyd, d and Epyd, in that order, each rounded to single precision.
// Throws ArithmeticError for Gmc or Gms equal to 0 or a value beyond the float range.
DesignValues DeriveDesignValues(const DesignInput& input);

}  // namespace sarvo::section_sweep
