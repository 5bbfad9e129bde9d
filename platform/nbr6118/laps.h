#pragma once

#include <algorithm>
#include <cmath>

#include "platform/nbr6118/design_strengths.h"

// The laps of a column's bars (9.3.2, 9.4.2.4, 9.5.2): the bond strength of a vertical
// bar, its basic anchorage length, and the lap of compressed or of tensioned bars all
// lapped at one section. fck and fyk in MPa, φ in mm, lengths in cm.

namespace sarvo::nbr6118 {

// 8.2.5: the concrete's mean tensile strength, in MPa.
inline double MeanTensileStrength(double fck) {
    return fck <= 50 ? 0.3 * std::cbrt(fck * fck) : 2.12 * std::log(1 + 0.11 * fck);
}

// fctd = fctk,inf / γc, fctk,inf = 0.7 · fct,m (8.2.5, 12.3.2), in MPa.
inline double DesignTensileStrength(double fck, double gammaC) { return 0.7 * MeanTensileStrength(fck) / gammaC; }

// 9.3.2.1: fbd = η1 · η2 · η3 · fctd, in MPa: ribbed bars (η1 = 2.25; smooth CA-25,
// fyk ≤ 250, 1), good bond as a vertical bar has (η2 = 1), η3 = 1 below 32 mm and
// (132 − φ)/100 from there.
inline double BondStrength(double fctd, double fyk, double fi) {
    const double eta1 = fyk <= 250 ? 1.0 : 2.25;
    const double eta3 = fi < 32 ? 1.0 : (132 - fi) / 100;
    return eta1 * eta3 * fctd;
}

// 9.4.2.4: the basic anchorage length lb = (φ/4) · fyd / fbd, at least 25 φ, in cm.
inline double AnchorageLength(double fi, double fyd, double fbd) {
    return std::max(fi / 40 * fyd / fbd, 25 * fi / 10);
}

// 9.5.2.3: the lap of compressed bars, l0 = lb (As,calc / As,ef = 1), at least 15 φ and
// 20 cm.
inline double CompressedLap(double fi, double lb) { return std::max({lb, 15 * fi / 10, 20.0}); }

// 9.5.2.2.1: the lap of tensioned bars all lapped at one section (α0t = 2), at least
// 15 φ and 20 cm.
inline double TensionedLap(double fi, double lb) { return std::max({2 * lb, 15 * fi / 10, 20.0}); }

// 9.5.2: no lap of bars over 32 mm.
inline constexpr double kLargestLappedBar = 32;  // mm

}  // namespace sarvo::nbr6118
