#pragma once

#include "platform/nbr6118/steel.h"

// The design strengths of NBR 6118:2023 (12.3.3, 12.3.1) and the steel's yield strain,
// as every program of the family computes them: fck and fyk in MPa, strengths in kN/cm²
// (one tenth of the MPa), strains in percent.

namespace sarvo::nbr6118 {

// The concrete classes the standard covers (8.2.1): up to C90.
inline constexpr double kLargestFck = 90;  // MPa

// The steels a column's check takes (8.3: CA-25 to CA-60, with room either way), and the
// steel's factor (12.4.1: 1.15, down to 1 in exceptional combinations): a value beyond
// is a slip of the unit (50 for CA-50's kN/cm²) or of the box, and would make the least
// steel's area of 17.3.5.3.1 pass any range.
inline constexpr double kLeastFyk = 150;     // MPa
inline constexpr double kLargestFyk = 1000;  // MPa
inline constexpr double kLeastGammaS = 1;
inline constexpr double kLargestGammaS = 2;

// fcd = fck / γc.
inline double DesignConcreteStrength(double fck, double gammaC) { return (fck / 10) / gammaC; }

// fyd = fyk / γs.
inline double DesignSteelStrength(double fyk, double gammaS) { return (fyk / 10) / gammaS; }

// εyd = fyd / Es, in percent.
inline double YieldStrain(double fyd) { return 100 * fyd / kSteelModulus; }

}  // namespace sarvo::nbr6118
