#pragma once

#include <algorithm>
#include <cmath>

// NBR 6118:2023's concrete: its parameters from its class. Units: MPa for fck, percent
// for strains.

namespace sarvo::nbr6118 {

// Up to C50 (8.2.10.1 and 17.2.2): the rectangular block's stress factor αc and depth
// factor λ, the strains where the parabola meets the plateau (εc2) and of the ultimate
// shortening (εcu), and the parabola's exponent. Sarvo's whole table is of such a class.
inline constexpr double kAlphacUpToC50 = 0.85;
inline constexpr double kLambdaUpToC50 = 0.8;
inline constexpr double kEpc2UpToC50 = 0.2;   // %
inline constexpr double kEpcuUpToC50 = 0.35;  // %
inline constexpr double kExponentUpToC50 = 2;

// 8.2.10.1 (2023): above C40 the strength is reduced by ηc = (40 / fck)^(1/3).
inline constexpr double kEtacFromFck = 40;  // MPa

// 8.2.10.1: the parabola-rectangle's plateau, 0.85 fcd (times ηc from the 2023 edition).
inline constexpr double kPlateauFactor = 0.85;

struct ConcreteParameters {
    double alphac = 0;  // the rectangular block's stress factor
    double lambda = 0;  // the rectangular block's depth factor
    double Epc2 = 0;    // % : where the parabola meets the plateau
    double Epcu = 0;    // % : the ultimate shortening
    double n = 0;       // the parabola's exponent
    double etac = 0;    // the 2023 edition's factor on the strength above C40
};

// 8.2.10.1 (the parabola-rectangle diagram and ηc) and 17.2.2 (the block), from C20 to
// C90; εc2 never passes εcu.
inline ConcreteParameters ConcreteParametersOf(double fck) {
    ConcreteParameters p;
    if (fck <= 50) {
        p.alphac = kAlphacUpToC50;
        p.lambda = kLambdaUpToC50;
        p.Epc2 = kEpc2UpToC50;
        p.Epcu = kEpcuUpToC50;
        p.n = kExponentUpToC50;
    } else {
        const double past = std::pow((90 - fck) / 100, 4);
        p.alphac = kAlphacUpToC50 * (1 - (fck - 50) / 200);
        p.lambda = 0.8 - (fck - 50) / 400;
        p.Epcu = 0.26 + 3.5 * past;
        p.Epc2 = std::min(0.2 + 0.0085 * std::pow(fck - 50, 0.53), p.Epcu);
        p.n = 1.4 + 23.4 * past;
    }
    p.etac = fck <= kEtacFromFck ? 1 : std::cbrt(kEtacFromFck / fck);
    return p;
}

}  // namespace sarvo::nbr6118
