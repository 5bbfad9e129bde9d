/*
 * Forty seeded random columns each build a ColumnSection, sample its contour once through Contour
 * at kDirections angles, and hand the same samples to both brute-force helpers, which re-evaluate
 * single angles through At while they refine. The fixed seed draws the same columns on every run,
 * so a failing trial number can be reproduced.
 */
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pilar/column_check.h"
#include "tests/column_input.h"

// FS and FSmín against a brute-force search of the exact contour: thousands of
// directions, each sign change of the distance from the ray solved on θ, and the least
// envelope norm of the directions refined around the least sample. On random columns
// of every class, with the triple near the contour, the two agree, and FS is never
// above the brute force's.

namespace sarvo::pilar {
namespace {

// 3600 directions make a step of 360 / 3600 = 0.1 degree, the width of each interval that is
// bisected or searched below.
constexpr int kDirections = 3600;

// The contour point at angle theta for the section's own NSd; it dereferences PlaneAtN's result,
// so the NSd must be one for which a plane exists.
ContourPoint At(const ColumnSection& section, double theta) {
    const Direction direction = DirectionOf(section, theta);
    return {direction, *PlaneAtN(section, direction, section.input().NSd)};
}

// (rx, ry) is the unit vector of the applied moment; across is the cross product, the signed
// distance of a contour point from the line through that vector, and along is the projection on
// it. A crossing at along 4500 under an applied moment of length 3000 gives 4500 / 3000 = 1.5; no
// crossing on the ray gives 0.
double BruteForceFactor(const ColumnSection& section, const std::vector<ContourPoint>& contour) {
    const ColumnInput& in = section.input();
    const double length = std::hypot(in.MxSd, in.MySd);
    const double rx = in.MxSd / length;
    const double ry = in.MySd / length;
    auto across = [&](const ContourPoint& p) { return p.point.forces.Mx * ry - p.point.forces.My * rx; };
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < kDirections; ++i) {
        const ContourPoint& p = contour[i];
        const ContourPoint& q = contour[(i + 1) % kDirections];
        // A product of zero counts as a crossing, so a sample lying on the line is not skipped.
        if (across(p) * across(q) > 0) {
            continue;
        }
        double low = p.direction.theta;
        double high = low + 360.0 / kDirections;
        // The sign makes sign * across positive at the low end, so each halving keeps the crossing
        // between low and high; sixty halvings shrink the 0.1 degree interval far below double
        // precision.
        const double sign = across(p) < 0 ? -1 : 1;
        for (int k = 0; k < 60; ++k) {
            const double middle = (low + high) / 2;
            (sign * across(At(section, middle)) > 0 ? low : high) = middle;
        }
        const ContourPoint crossing = At(section, (low + high) / 2);
        const double along = crossing.point.forces.Mx * rx + crossing.point.forces.My * ry;
        // The line meets the contour on both sides of the origin; only the crossing on the applied
        // moment's side counts.
        if (along > 0) {
            nearest = std::min(nearest, along);
        }
    }
    return std::isinf(nearest) ? 0 : nearest / length;
}

// The norm scales Mx by Mxmin and My by Mymin, so a point on the envelope's ellipse has norm 1 and
// a point at (2·Mxmin, 0) has norm 2. The least sample is found first, then refined by a ternary
// search.
double BruteForceEnvelope(const ColumnSection& section, const std::vector<ContourPoint>& contour, double Mxmin,
                          double Mymin) {
    auto norm = [&](const ContourPoint& p) { return std::hypot(p.point.forces.Mx / Mxmin, p.point.forces.My / Mymin); };
    int best = 0;
    for (int i = 1; i < kDirections; ++i) {
        best = norm(contour[i]) < norm(contour[best]) ? i : best;
    }
    // Ternary search between the neighbours of the least sample.
    double low = contour[best].direction.theta - 360.0 / kDirections;
    double high = contour[best].direction.theta + 360.0 / kDirections;
    for (int k = 0; k < 100; ++k) {
        const double a = low + (high - low) / 3;
        const double b = high - (high - low) / 3;
        if (norm(At(section, a)) < norm(At(section, b))) {
            high = b;
        } else {
            low = a;
        }
    }
    // Taking the lesser of the sample and the refined point keeps the refinement from ever
    // returning more than the sampled minimum.
    return std::min(norm(contour[best]), norm(At(section, (low + high) / 2)));
}

TEST(CheckColumnProperty, AgreesWithABruteForceSearchOfTheExactContour) {
    // A fixed seed, so every run draws the same forty columns.
    std::mt19937_64 random(20261213);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int trial = 0; trial < 40; ++trial) {
        ColumnInput in = testing::StartupColumnInput();
        in.fck = uniform(20, 90);
        in.fyk = uniform(400, 600);
        in.hx = uniform(15, 80);
        in.hy = uniform(15, 80);
        in.dl = uniform(2.5, 5);
        in.fi = uniform(10, 25);
        in.nx = whole(2, 6);
        in.ny = whole(2, 6);
        // The probe section is built from the drawn geometry and materials only to read Nt and Nc
        // before NSd is chosen.
        const ColumnSection probe(in);
        // NSd is drawn between Nt and Nc and then scaled by 0.98 toward zero.
        in.NSd = uniform(probe.values().Nt, probe.values().Nc) * 0.98;
        // A triple near the contour, in a random direction.
        const ContourPoint onContour = At(ColumnSection(in), uniform(0, 360));
        const double scale = uniform(0.9, 1.1);
        in.MxSd = onContour.point.forces.Mx * scale * uniform(0.8, 1.2);
        in.MySd = onContour.point.forces.My * scale;

        const ColumnSection section(in);
        const ColumnCheck check = CheckColumn(section);
        std::vector<ContourPoint> contour = Contour(section, in.NSd, kDirections);
        const double FS = BruteForceFactor(section, contour);
        const std::string at = "trial " + std::to_string(trial);
        // FS may never exceed the brute force's value beyond a relative 1e-9, and must agree with
        // it within a relative 1e-8.
        EXPECT_LE(check.FS, FS * (1 + 1e-9)) << at;
        EXPECT_NEAR(check.FS, FS, 1e-8 * FS) << at;
        // FSmin is compared only when the check reports that the envelope applies, using the
        // check's own Mxmin and Mymin.
        if (check.envelopeApplies) {
            const double FSmin = BruteForceEnvelope(section, contour, check.Mxmin, check.Mymin);
            EXPECT_LE(check.FSmin, FSmin * (1 + 1e-9)) << at;
            EXPECT_NEAR(check.FSmin, FSmin, 1e-8 * FSmin) << at;
        }
    }
}

}  // namespace
}  // namespace sarvo::pilar
