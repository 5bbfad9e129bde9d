#pragma once

#include <cmath>

// NBR 6118:2023's reinforcing steel (8.3.5, 8.3.6): elastic and perfectly plastic, alike
// in tension and compression, stretched at most 1 % at the ultimate limit state (17.2.2).
// Units: kN/cm² for stresses, percent for strains.

namespace sarvo::nbr6118 {

inline constexpr double kSteelModulus = 21000;  // kN/cm²
inline constexpr double kSteelStrainLimit = 1;  // %

inline double SteelStress(double strain, double fyd, double Epyd) {
    if (std::fabs(strain) < Epyd) {
        return kSteelModulus * strain / 100;
    }
    return strain < 0 ? -fyd : fyd;
}

}  // namespace sarvo::nbr6118
