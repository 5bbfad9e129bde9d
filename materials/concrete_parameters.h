#pragma once

#include <algorithm>
#include <cmath>

// The materials of NBR 6118:2023 that the family's programs share: the concrete's
// parameters from its class, and the steel's elastic and perfectly plastic diagram.
// Units: MPa for fck, percent for strains, kN/cm² for stresses.

namespace sarvo::materials {

struct ConcreteParameters {
    double alphac = 0;  // the rectangular block's stress factor
    double lambda = 0;  // the rectangular block's depth factor
    double Epc2 = 0;    // % : where the parabola meets the plateau
    double Epcu = 0;    // % : the ultimate shortening
    double n = 0;       // the parabola's exponent
    double etac = 0;    // the 2023 edition's factor on the strength above C40
};

inline ConcreteParameters ConcreteParametersOf(double fck) {
    ConcreteParameters p;
    if (fck <= 50) {
        p.alphac = 0.85;
        p.lambda = 0.8;
        p.Epc2 = 0.2;
        p.Epcu = 0.35;
        p.n = 2;
    } else {
        const double past = std::pow((90 - fck) / 100, 4);
        p.alphac = 0.85 * (1 - (fck - 50) / 200);
        p.lambda = 0.8 - (fck - 50) / 400;
        p.Epcu = 0.26 + 3.5 * past;
        p.Epc2 = std::min(0.2 + 0.0085 * std::pow(fck - 50, 0.53), p.Epcu);
        p.n = 1.4 + 23.4 * past;
    }
    p.etac = fck <= 40 ? 1 : std::cbrt(40 / fck);
    return p;
}

inline constexpr double kSteelModulus = 21000;  // kN/cm²
inline constexpr double kSteelStrainLimit = 1;  // %

// Elastic and perfectly plastic, alike in tension and compression.
inline double SteelStress(double strain, double fyd, double Epyd) {
    if (std::fabs(strain) < Epyd) {
        return kSteelModulus * strain / 100;
    }
    return strain < 0 ? -fyd : fyd;
}

}  // namespace sarvo::materials
