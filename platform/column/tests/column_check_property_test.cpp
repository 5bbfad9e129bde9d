#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/column/column_check.h"
#include "tests/support/column_input.h"

// FS and FSmín against a brute-force search of the exact contour, each plane found
// afresh for its own direction all round (no symmetry assumed): thousands of directions,
// denser near the axes, where the section's depth across the neutral axis has a corner;
// every sign change of the distance from the ray solved on θ; every local minimum of the
// envelope norm refined by golden sections. On random columns, FS and FSmín are never
// above the brute force's, and agree with it.

namespace sarvo::column {
namespace {

using testing::ColumnCase;

// The directions of the brute force: every 0.1°, and every 0.01° within 1.5° of each axis.
std::vector<double> BruteForceDirections() {
    std::vector<double> thetas;
    for (int i = 0; i < 3600; ++i) {
        thetas.push_back(0.1 * i);
    }
    for (const double axis : {0.0, 90.0, 180.0, 270.0, 360.0}) {
        for (int i = -150; i <= 150; ++i) {
            const double theta = axis + 0.01 * i;
            if (theta >= 0 && theta < 360) {
                thetas.push_back(theta);
            }
        }
    }
    std::sort(thetas.begin(), thetas.end());
    thetas.erase(std::unique(thetas.begin(), thetas.end(), [](double a, double b) { return b - a < 1e-9; }),
                 thetas.end());
    return thetas;
}

class BruteForce {
public:
    BruteForce(const ColumnSection& section, const ColumnLoads& loads) : section_(section), loads_(loads) {
        for (const double theta : BruteForceDirections()) {
            const Direction direction = DirectionOf(section_, theta);
            const PathPoint* hint = contour_.empty() ? nullptr : &contour_.back().point;
            contour_.push_back({direction, *PlaneAtN(section_, direction, loads_.NSd, hint)});
        }
    }

    // The nearest crossing of the ray with the contour, in units of the triple.
    double Factor() const {
        const double length = std::hypot(loads_.MxSd, loads_.MySd);
        const double rx = loads_.MxSd / length;
        const double ry = loads_.MySd / length;
        auto across = [&](const ContourPoint& p) { return p.point.forces.Mx * ry - p.point.forces.My * rx; };
        double nearest = std::numeric_limits<double>::infinity();
        const std::size_t count = contour_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const ContourPoint& p = contour_[i];
            const ContourPoint& q = contour_[(i + 1) % count];
            if (across(p) * across(q) > 0) {
                continue;
            }
            double low = p.direction.theta;
            double high = i + 1 < count ? q.direction.theta : 360;
            const double sign = across(p) < 0 ? -1 : 1;
            for (int k = 0; k < 60; ++k) {
                const double middle = (low + high) / 2;
                (sign * across(At(middle)) > 0 ? low : high) = middle;
            }
            const ContourPoint crossing = At((low + high) / 2);
            const double along = crossing.point.forces.Mx * rx + crossing.point.forces.My * ry;
            if (along > 0) {
                nearest = std::min(nearest, along);
            }
        }
        return std::isinf(nearest) ? 0 : nearest / length;
    }

    // The least envelope norm: every sampled local minimum refined between its neighbours.
    double Envelope(double Mxmin, double Mymin) const {
        auto norm = [&](const ContourPoint& p) { return std::hypot(p.point.forces.Mx / Mxmin, p.point.forces.My / Mymin); };
        const std::size_t count = contour_.size();
        double least = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < count; ++i) {
            const ContourPoint& before = contour_[(i + count - 1) % count];
            const ContourPoint& after = contour_[(i + 1) % count];
            const double here = norm(contour_[i]);
            least = std::min(least, here);
            if (here > norm(before) || here > norm(after)) {
                continue;
            }
            double low = contour_[i].direction.theta - std::fmod(contour_[i].direction.theta - before.direction.theta + 360, 360);
            double high = contour_[i].direction.theta + std::fmod(after.direction.theta - contour_[i].direction.theta + 360, 360);
            constexpr double kGolden = 0.6180339887498949;
            double a = high - kGolden * (high - low);
            double b = low + kGolden * (high - low);
            double fa = norm(At(a));
            double fb = norm(At(b));
            for (int k = 0; k < 80; ++k) {
                if (fa < fb) {
                    high = b;
                    b = a;
                    fb = fa;
                    a = high - kGolden * (high - low);
                    fa = norm(At(a));
                } else {
                    low = a;
                    a = b;
                    fa = fb;
                    b = low + kGolden * (high - low);
                    fb = norm(At(b));
                }
            }
            least = std::min({least, fa, fb});
        }
        return least;
    }

private:
    ContourPoint At(double theta) const {
        const Direction direction = DirectionOf(section_, theta);
        return {direction, *PlaneAtN(section_, direction, loads_.NSd)};
    }

    const ColumnSection& section_;
    const ColumnLoads& loads_;
    std::vector<ContourPoint> contour_;
};

void ExpectAgreement(const ColumnCase& in, const std::string& at) {
    const ColumnSection section(in);
    const ColumnCheck check = CheckColumn(section, in);
    const BruteForce brute(section, in);
    if (!check.nullMoments) {
        const double FS = brute.Factor();
        EXPECT_LE(check.FS, FS * (1 + 1e-9)) << at;
        EXPECT_NEAR(check.FS, FS, 1e-8 * FS) << at;
    }
    if (check.envelopeApplies) {
        const double FSmin = brute.Envelope(check.Mxmin, check.Mymin);
        EXPECT_LE(check.FSmin, FSmin * (1 + 1e-9)) << at;
        EXPECT_NEAR(check.FSmin, FSmin, 1e-8 * FSmin) << at;
    }
}

TEST(CheckColumnProperty, AgreesWithABruteForceSearchOfTheExactContour) {
    std::mt19937_64 random(20261213);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int trial = 0; trial < 30; ++trial) {
        ColumnCase in = testing::StartupColumnInput();
        in.fck = uniform(20, 90);
        in.fyk = uniform(400, 600);
        in.hx = uniform(15, 80);
        in.hy = uniform(15, 80);
        in.dl = uniform(2.5, 5);
        in.fi = uniform(10, 25);
        in.nx = whole(2, 6);
        in.ny = whole(2, 6);
        const ColumnSection probe(in);
        in.NSd = uniform(probe.values().Nt, probe.values().Nc) * 0.98;
        // A triple near the contour, in a random direction.
        const Direction direction = DirectionOf(probe, uniform(0, 360));
        const ColumnForces onContour = PlaneAtN(ColumnSection(in), direction, in.NSd)->forces;
        const double scale = uniform(0.9, 1.1);
        in.MxSd = onContour.Mx * scale * uniform(0.8, 1.2);
        in.MySd = onContour.My * scale;
        ExpectAgreement(in, "trial " + std::to_string(trial));
    }
}

// Where FSmín hides between sampled directions: NSd high on few heavy bars in unequal
// sides, with domain 5 near the axes, where the envelope norm has corners (domain
// changes, bars yielding, the axes) and several dips between them. Sampling every 5°
// and refining the least samples misses three of these.
TEST(CheckColumnProperty, EnvelopeFactorInTheNotchesAgreesWithABruteForce) {
    std::mt19937_64 random(3);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int trial = 0; trial < 100; ++trial) {
        ColumnCase in = testing::StartupColumnInput();
        in.fck = uniform(25, 65);
        in.hx = uniform(20, 60);
        in.hy = in.hx * uniform(0.4, 1);
        in.dl = uniform(3, 5);
        in.fi = uniform(12.5, 32);
        in.nx = whole(2, 4);
        in.ny = whole(2, 4);
        const ColumnSection probe(in);
        in.NSd = probe.values().Nc * uniform(0.4, 0.95);
        if (whole(0, 1) == 1) {
            // An envelope with second-order effects, of its own shape.
            in.Mxmin = in.NSd * (1.5 + 0.03 * in.hx) * uniform(1, 3);
            in.Mymin = in.NSd * (1.5 + 0.03 * in.hy) * uniform(1, 3);
        }
        in.MxSd = in.NSd * uniform(-2, 2);
        in.MySd = in.NSd * uniform(-2, 2);
        ExpectAgreement(in, "notch trial " + std::to_string(trial));
    }
}

// The two columns where samples every 5° missed FSmín: a domain-5 dip beside the axis,
// and one between a bar's yielding and the next sample.
TEST(CheckColumnProperty, EnvelopeDipsBetweenSamplesAreFound) {
    ColumnCase a = testing::StartupColumnInput();
    a.fck = 40;
    a.hx = 40;
    a.hy = 30;
    a.dl = 5;
    a.fi = 12.5;
    a.nx = 4;
    a.ny = 3;
    a.NSd = 2772;
    a.MxSd = 5000;
    a.MySd = 2000;
    ColumnCase b = testing::StartupColumnInput();
    b.fck = 20;
    b.hx = 40;
    b.hy = 20;
    b.fi = 32;
    b.nx = 2;
    b.ny = 2;
    b.NSd = 1159.4;
    b.MxSd = 3000;
    b.MySd = 1000;
    b.Mxmin = 8875;
    b.Mymin = 6900;
    for (const auto& [in, FSmin] : {std::pair{a, 0.9992622}, {b, 0.9982578}}) {
        const ColumnCheck check = CheckColumn(ColumnSection(in), in);
        EXPECT_NEAR(check.FSmin, FSmin, 3e-6 * FSmin);
        EXPECT_FALSE(check.Adequate());
    }
}

// A column of any class, few heavy bars or many light ones, in sides of any proportion.
template <typename Uniform, typename Whole>
ColumnCase AnyColumn(Uniform& uniform, Whole& whole) {
    ColumnCase in = testing::StartupColumnInput();
    in.fck = uniform(20, 90);
    in.hx = uniform(15, 80);
    in.hy = in.hx * uniform(0.25, 1.5);
    in.dl = uniform(2.5, 5);
    in.fi = uniform(10, 32);
    in.nx = whole(2, 7);
    in.ny = whole(2, 7);
    return in;
}

// The corners are searched only in the steps near a result; with every step's corners
// the factors are the same. Columns of every class with few heavy bars or many light
// ones, NSd from near pure tension to near the squash load (where the corners crowd:
// domains 4a and 5, bars yielding), rays all round and envelopes of any shape. The
// searches start from other planes either way, and a crossing placed to 2e-12° leaves
// FS a few parts in 1e13 of room.
TEST(CheckColumnProperty, CornersSearchedNearTheResultGiveWhatEveryCornerGives) {
    std::mt19937_64 random(20261214);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int trial = 0; trial < 150; ++trial) {
        const ColumnSection section(AnyColumn(uniform, whole));
        const ColumnValues& v = section.values();
        const double N = v.Nt + (v.Nc - v.Nt) * uniform(0.01, 0.99);
        const std::vector<ContourPoint> quarter = QuarterContour(section, N, kQuarterSteps);
        ASSERT_FALSE(quarter.empty());
        const ResistingContour lazy(section, N);
        PlanesAtN planes(section, N);
        planes.StartFrom(&quarter);
        const QuarterPoints every = QuarterNodes(planes, quarter);
        planes.StartFrom(&every.points);
        const std::string at = "trial " + std::to_string(trial);
        // Rays all round, and rays at or just beside a corner, where the contour turns.
        std::vector<double> angles{uniform(0, 2 * std::numbers::pi), uniform(0, 2 * std::numbers::pi)};
        for (std::size_t i = 0; i < every.points.size(); ++i) {
            if (every.corner[i] && whole(0, 2) == 0) {
                const ColumnForces& f = every.points[i].point.forces;
                const double sx = whole(0, 1) == 0 ? 1 : -1;  // one of its mirror images
                const double sy = whole(0, 1) == 0 ? 1 : -1;
                angles.push_back(std::atan2(sy * f.My, sx * f.Mx) + uniform(-1e-3, 1e-3) * whole(0, 1));
            }
        }
        for (std::size_t ray = 0; ray < angles.size(); ++ray) {
            const double angle = angles[ray];
            const double length = uniform(0.1, 10) * v.Nc;
            const double Mx = std::cos(angle) * length;
            const double My = std::sin(angle) * length;
            const double expected = NearestCrossing(planes, every, Mx, My).factor;
            EXPECT_NEAR(lazy.Factor(Mx, My).FS, expected, 1e-11 * expected) << at << " ray " << ray;
        }
        const double Mxmin = std::fabs(N) * uniform(0.5, 5);
        const double Mymin = std::fabs(N) * uniform(0.5, 5);
        const double expected = EnvelopeFactor(planes, every, Mxmin, Mymin).factor;
        EXPECT_NEAR(lazy.EnvelopeFactor(Mxmin, Mymin), expected, 1e-12 * expected) << at << " envelope";
    }
}

// Where the envelope's least norm lies inside a smooth piece of the contour the norm is
// flat there, and the point where it touches is placed by where the norm's slope is 0.
// Its error is measured apart from the search, on exact planes δ and 2δ on either side:
// for a norm a·u² + b·u³ about the true place, the differences across the place found,
// D(δ) = 4aδε + 2bδ³, give its error ε = (8·D(δ) − D(2δ)) / (24·a·δ) to some 1e-12 rad.
// The point must not hang on the search's path either: with no planes to start from and
// every corner known, the search goes another way. Placed by the search's least value
// alone, these points were up to 3.5e-7 rad off, and 5e-7 of the moments apart.
TEST(CheckColumnProperty, EnvelopeTouchesWhereTheNormIsLeastWhateverTheSearchsPath) {
    std::mt19937_64 random(20261215);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int smooth = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const ColumnSection section(AnyColumn(uniform, whole));
        const double N = section.values().Nc * uniform(0.05, 0.95);
        const double Mxmin = N * uniform(0.5, 5);
        const double Mymin = N * uniform(0.5, 5);
        const std::string at = "trial " + std::to_string(trial);

        const ResistingContour contour(section, N);
        const std::optional<ContourPoint> touch = contour.EnvelopeFactorAndTouch(Mxmin, Mymin).touch;
        ASSERT_TRUE(touch) << at;
        PlanesAtN planes(section, N);
        planes.StartFrom(&contour.quarter());
        const QuarterPoints every = QuarterNodes(planes, contour.quarter());
        const ColumnForces& p = touch->point.forces;
        const ColumnForces& q = EnvelopeFactor(PlanesAtN(section, N), every, Mxmin, Mymin).plane.point.forces;
        const double scale = std::hypot(p.Mx, p.My);
        EXPECT_NEAR(p.Mx, q.Mx, 1e-9 * scale) << at;
        EXPECT_NEAR(p.My, q.My, 1e-9 * scale) << at;

        const double theta = touch->direction.theta;
        constexpr double delta = 0.01;
        bool nearACorner = false;
        for (std::size_t i = 0; i < every.points.size(); ++i) {
            const bool near = std::fabs(every.points[i].direction.theta - theta) < 3 * delta;
            nearACorner = nearACorner || (every.corner[i] && near);
        }
        if (nearACorner) {
            continue;  // the least norm at a corner, or its piece too short to measure
        }
        auto norm = [&](double t) {
            const ColumnForces f = planes.InQuarter(t).point.forces;
            return std::hypot(f.Mx / Mxmin, f.My / Mymin);
        };
        const double D1 = norm(theta + delta) - norm(theta - delta);
        const double D2 = norm(theta + 2 * delta) - norm(theta - 2 * delta);
        const double rise = norm(theta + delta) + norm(theta - delta) - 2 * norm(theta);
        ASSERT_GT(rise, 0) << at;
        const double error = (8 * D1 - D2) * (delta * std::numbers::pi / 180) / (12 * rise);
        EXPECT_LT(std::fabs(error), 2e-9) << at << " θ = " << theta;
        ++smooth;
    }
    EXPECT_GE(smooth, 30);
}

}  // namespace
}  // namespace sarvo::column
