#pragma once

// What NBR 6118:2023 asks of a column's design forces, besides its resistance. Lengths in
// cm, forces in kN, moments in kN·cm.

namespace sarvo::nbr6118 {

// The minimum first-order moment of a direction (11.3.3.4.3), NSd · (1.5 + 0.03 h), h the
// section's side in that direction: the eccentricity 1.5 cm and 0.03 of the side.
inline constexpr double kMinimumEccentricity = 1.5;           // cm
inline constexpr double kMinimumEccentricityPerDepth = 0.03;  // of h
inline double MinimumEccentricity(double h) { return kMinimumEccentricity + kMinimumEccentricityPerDepth * h; }
inline double MinimumMoment(double NSd, double h) { return NSd * MinimumEccentricity(h); }

// 17.2.5.2: the approximate check of oblique bending, (MxSd/MRdxx)^α + (MySd/MRdyy)^α ≤ 1
// with α = 1.2 for a rectangular section.
inline constexpr double kApproximateCheckExponent = 1.2;

// The factor on the design forces of a column whose smaller side b is below 19 cm
// (13.2.3, table 13.1); 1 from 19 cm up.
inline constexpr double kSideWithoutGammaN = 19;
inline double GammaN(double b) { return b < kSideWithoutGammaN ? 1.95 - 0.05 * b : 1; }

}  // namespace sarvo::nbr6118
