#pragma once

#include <algorithm>
#include <cmath>

#include "platform/nbr6118/column_design.h"
#include "platform/nbr6118/design_strengths.h"

// The local second-order effects of a column held at both ends with no transverse load
// between them, by the standard-column methods of NBR 6118:2023 (15.8), one direction
// at a time. Lengths in cm, forces in kN, moments in kN·cm.

namespace sarvo::nbr6118 {

// 15.8.3.3 and 15.8.4: the approximate methods of the second order hold up to λ = 90.
inline constexpr double kLargestApproximateSlenderness = 90;

// The slenderness of a rectangular section of depth h under an effective length le (15.6).
inline double Slenderness(double le, double h) { return std::sqrt(12.0) * le / h; }

// The least depth whose slenderness under `le` is at most `lambda`, in whole millimetres
// upwards: the depth to type for a column past the approximate methods.
inline double LeastDepth(double le, double lambda) {
    const double least = std::sqrt(12.0) * le / lambda;
    double mm = std::ceil(least * 10);
    // The product is off by a rounding at most, so it passes a whole millimetre that holds
    // by one at most; one step down, never a loop (a huge length has no millimetres left).
    if (mm > 1 && Slenderness(le, (mm - 1) / 10) <= lambda) {
        mm -= 1;
    }
    return mm / 10;
}

// The end moments of a direction: A the larger in magnitude (the top where they are
// equal), B the other, with their signs.
struct EndMoments {
    double A = 0;
    double B = 0;
};

inline EndMoments OrderEnds(double top, double base) {
    return std::fabs(top) >= std::fabs(base) ? EndMoments{top, base} : EndMoments{base, top};
}

// αb of a column held at both ends (15.8.2 a), or 1 where |MA| is below the minimum
// first-order moment (15.8.2 d), the null moments included.
inline double AlphaB(const EndMoments& ends, double M1dMin) {
    if (!(std::fabs(ends.A) >= M1dMin) || ends.A == 0) {
        return 1;
    }
    return std::clamp(0.6 + 0.4 * ends.B / ends.A, 0.4, 1.0);
}

// λ1 of the eccentricity e1 = |MA| / NSd (15.8.2), kept within 35 and 90.
inline double Lambda1(double e1, double h, double alphaB) {
    return std::clamp((25 + 12.5 * e1 / h) / alphaB, 35.0, 90.0);
}

// λ1 of the minimum moment with αb = 1: where a direction's minimum envelope takes
// second-order effects (15.3.2).
inline double Lambda1OfTheMinimum(double h) { return Lambda1(MinimumEccentricity(h), h, 1); }

// ν = NSd / (Ac · fcd) with fcd = fck / γc as the methods take it (no 0.85, no ηc).
inline double RelativeForce(double NSd, double hx, double hy, double fck, double gammaC) {
    return NSd / (hx * hy * DesignConcreteStrength(fck, gammaC));
}

// The approximate curvature (15.8.3.3.2): 1/r = 0.005 / (h · (ν + 0.5)) ≤ 0.005 / h.
inline double ApproximateCurvature(double h, double nu) { return std::min(0.005 / (h * (nu + 0.5)), 0.005 / h); }

// M2d of the approximate curvature: NSd · le² / 10 · 1/r.
inline double CurvatureSecondOrderMoment(double NSd, double le, double curvature) {
    return NSd * le * le / 10 * curvature;
}

// Md,tot of the approximate stiffness κ (15.8.3.3.3), the positive root of
//   5·h·M² + (h²·NSd − NSd·le²/320 − 5·h·αb·|MA|)·M − NSd·h²·αb·|MA| = 0,
// the standard's κ/ν = 32·(1 + 5·Md,tot/(h·NSd)) in closed form. Where αb·|MA| = 0 the
// roots are 0 and NSd·(le²/(320·h) − h)/5, and the larger is taken: the limit as the
// moment tends to zero.
inline double StiffnessTotalMoment(double NSd, double le, double h, double alphaBMA) {
    const double a = 5 * h;
    const double b = h * h * NSd - NSd * le * le / 320 - 5 * h * alphaBMA;
    const double c = -NSd * h * h * alphaBMA;
    if (c == 0) {
        return std::max(0.0, -b / a);
    }
    // The positive root without cancellation: b and the root's square have opposite
    // signs when b > 0.
    const double root = std::sqrt(b * b - 4 * a * c);
    return b > 0 ? 2 * c / (-b - root) : (-b + root) / (2 * a);
}

}  // namespace sarvo::nbr6118
