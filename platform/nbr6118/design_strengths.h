#pragma once

#include "platform/nbr6118/steel.h"

// The design strengths of NBR 6118:2023 (12.3.3, 12.3.1) and the steel's yield strain,
// as every program of the family computes them: fck and fyk in MPa, strengths in kN/cm²
// (one tenth of the MPa), strains in percent.

namespace sarvo::nbr6118 {

// The concrete classes the standard covers (8.2.1): up to C90.
inline constexpr double kLargestFck = 90;  // MPa

// fcd = fck / γc.
inline double DesignConcreteStrength(double fck, double gammaC) { return (fck / 10) / gammaC; }

// fyd = fyk / γs.
inline double DesignSteelStrength(double fyk, double gammaS) { return (fyk / 10) / gammaS; }

// εyd = fyd / Es, in percent.
inline double YieldStrain(double fyd) { return 100 * fyd / kSteelModulus; }

}  // namespace sarvo::nbr6118
