#pragma once

#include <array>

// The rectangle |x| ≤ A, |y| ≤ B seen across a unit direction u = (ux, uy): s = x·ux +
// y·uy along it, t = −x·uy + y·ux across. Its corners' s in increasing order, and on
// each of the three stretches between them the chord's width and its first moment in t,
// as polynomials of the distance r from the stretch's start: all that the integral of a
// stress depending on s alone needs, found once for every plane of that direction.

namespace sarvo::column {

struct RectangleAcross {
    double ux = 1;
    double uy = 0;
    std::array<double, 4> s{};  // the corners' s, in increasing order
    // On stretch k, from s[k] to s[k + 1]: the width t2 − t1 = w0 + w1·r, and
    // (t2² − t1²) / 2 = m0 + m1·r + m2·r².
    std::array<std::array<double, 2>, 3> width{};
    std::array<std::array<double, 3>, 3> moment{};
};

RectangleAcross AcrossRectangle(double A, double B, double ux, double uy);

}  // namespace sarvo::column
