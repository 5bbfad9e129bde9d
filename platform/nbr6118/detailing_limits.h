#pragma once

#include <algorithm>
#include <cmath>

#include "platform/nbr6118/column_design.h"

// The limits NBR 6118:2023 sets on a column's section and its longitudinal bars, each
// with its clause: what the detailing notes check and the design of the bars keeps.
// Lengths in cm (bar diameters in mm where said), areas in cm², forces in kN,
// strengths in kN/cm².

namespace sarvo::nbr6118 {

// A limit met exactly is met. Lengths are typed to a hundredth of a millimetre at most,
// and what binary arithmetic makes of them is off by some 1e-16 of their size
// ((67.4 - 7.4) / 2 gives 30.000000000000004): a difference below a billionth of the
// quantities compared is that, never a real one.
inline constexpr double kLimitTolerance = 1e-9;
inline bool MeetsLeast(double value, double least) {
    return value >= least - kLimitTolerance * std::max({1.0, std::abs(value), std::abs(least)});
}
inline bool MeetsMost(double value, double most) { return MeetsLeast(most, value); }

// 13.2.3: the least column section, 14 cm and 360 cm²; below kSideWithoutGammaN, γn
// (column_design.h).
inline constexpr double kLeastColumnSide = 14;
inline constexpr double kLeastColumnArea = 360;

// 14.4.2.4 and 18.5: a column whose larger side passes 5 times the smaller is a wall.
inline constexpr double kWallLikeRatio = 5;

// 18.4.2.1: the bars' diameter at least 10 mm and at most 1/8 of the smaller side.
inline constexpr double kLeastBarDiameter = 10;  // mm
inline constexpr double kSidePerLargestBar = 8;
inline double LargestBarDiameter(double b) { return 10 * b / kSidePerLargestBar; }  // mm

// 17.3.5.3.1: the least steel, max(0.15 NSd / fyd, 0.4 % of Ac).
inline double LeastSteelArea(double NSd, double fyd, double Ac) { return std::max(0.15 * NSd / fyd, 0.004 * Ac); }

// 17.3.5.3.2: the most steel, 8 % of Ac laps included; 4 % where every bar is lapped at
// one section.
inline constexpr double kMostSteelRatio = 0.08;
inline constexpr double kMostSteelRatioWithLaps = 0.04;

// 18.4.2.2: the clear gap between bars at least 20 mm, the bar's diameter and 1.2 times
// the largest aggregate (19 mm taken: 2.28 cm); the centre spacing at most twice the
// smaller side and 40 cm.
inline constexpr double kLeastClearGap = 2;            // cm
inline constexpr double kLargestAggregate = 19;         // mm
inline constexpr double kAggregateGapFactor = 1.2;
inline constexpr double kLargestAggregateGap = 2.28;  // 1.2 · 19 mm, as typed (1.2 · 1.9 is not 2.28 in binary)
inline double LeastClearGap(double fi) {  // fi in mm
    return std::max({kLeastClearGap, fi / 10, kLargestAggregateGap});
}
inline double LargestBarSpacing(double b) { return std::min(2 * b, 40.0); }

// 18.4.2.2 where every bar is lapped at one section: two bars side by side at each lap,
// so the clear gap is the centre spacing less two diameters.
inline bool LapGapHolds(double centreSpacing, double fi) {  // fi in mm
    return MeetsLeast(centreSpacing - 2 * fi / 10, LeastClearGap(fi));
}

// 18.4.3: the stirrup's least diameter, a quarter of the bars' and at least 5 mm, and its
// largest spacing: 20 cm, the smaller side, 12 bar diameters (24 for CA-25, fyk ≤ 250).
inline double LeastStirrupDiameter(double fi) { return std::max(5.0, fi / 4); }  // mm
inline double LargestStirrupSpacing(double b, double fi, double fyk) {
    return std::min({20.0, b, (fyk <= 250 ? 24 : 12) * fi / 10});
}

// The bars and wires sold (NBR 7480), from 5 to 40 mm: the diameters a design may try.
inline constexpr double kThinnestBarSold = 5;   // mm
inline constexpr double kThickestBarSold = 40;  // mm

// The stirrups sold (NBR 7480's wire and bars up to 10 mm), and the one that bars of fi
// need: the least of them not below fi/4.
inline constexpr double kStirrupsSold[] = {5, 6.3, 8, 10};  // mm
inline double StirrupSold(double fi) {
    for (const double stirrup : kStirrupsSold) {
        if (MeetsLeast(stirrup, LeastStirrupDiameter(fi))) {
            return stirrup;
        }
    }
    return LeastStirrupDiameter(fi);
}

// The stirrups' spacing as the site takes it: the largest whole centimetre not above
// the largest spacing of 18.4.3.
inline double StirrupSpacing(double b, double fi, double fyk) {
    return std::floor(LargestStirrupSpacing(b, fi, fyk) + kLimitTolerance * 100);
}

// 18.2.4: a bar farther than 20 stirrup diameters from a corner, along its face, needs a
// supplementary tie against its buckling.
inline constexpr double kTieFreeReachInStirrups = 20;
inline double TieFreeReach(double stirrup) { return kTieFreeReachInStirrups * stirrup / 10; }  // stirrup in mm

// 9.4.6: a stirrup's hook, 5 stirrup diameters and at least 5 cm: 5 cm for the stirrups
// sold, each stirrup and tie with two.
inline double HooksLength(double stirrup) { return 2 * std::max(5.0, 5 * stirrup / 10); }  // stirrup in mm

// The mass of steel, 7850 kg/m³: kg per metre of bar for each cm² of its section.
inline constexpr double kSteelKgPerMetrePerCm2 = 0.785;

// 7.4.7.2: below this cover of the longitudinal bars (without the stirrup) the notes ask
// for the environment class's nominal cover to be checked.
inline constexpr double kCoverToCheck = 2.5;

}  // namespace sarvo::nbr6118
