#include <cmath>

#include <gtest/gtest.h>

#include "platform/numbers/root_finding.h"

// The family's searches on smooth functions, on corners and on jumps: a root to the
// last bits and a least value against a dense scan.

namespace sarvo::numbers {
namespace {

TEST(BracketRoot, FindsTheRootToTheLastBits) {
    int calls = 0;
    const auto f = [&calls](double x) {
        ++calls;
        return std::cos(x) - x;
    };
    const RootBracket r = BracketRoot(f, 0, 1, f(0), f(1));
    EXPECT_NEAR(r.x, 0.7390851332151607, 2e-16);
    EXPECT_LE(std::fabs(r.fx), std::fabs(r.fother));
    EXPECT_LT(calls, 15);  // the fast steps, not bisection's 50
}

TEST(BracketRoot, AJumpEndsOnIt) {
    // No root: a sign change at 1/3, which the bracket closes on.
    const auto step = [](double x) { return x < 1.0 / 3 ? -1.0 : 2.0; };
    const RootBracket r = BracketRoot(step, 0, 1, -1, 2);
    EXPECT_NEAR(r.x, 1.0 / 3, 1e-15);
    EXPECT_NEAR(r.other, 1.0 / 3, 1e-15);
    EXPECT_LT(step(r.x) * step(r.other), 0);
}

TEST(BracketRoot, StopsAtTheToleranceAsked) {
    const auto f = [](double x) { return x * x * x - 2; };
    const RootBracket r = BracketRoot(f, 0, 2, -2, 6, 1e-3);
    EXPECT_NEAR(r.x, std::cbrt(2.0), 1e-3);
}

TEST(BracketRoot, StopsWhereTheValueIsWithinTheBoundAsked) {
    int calls = 0;
    const auto f = [&calls](double x) {
        ++calls;
        return x * x * x - 2;
    };
    BracketRoot(f, 0, 2, -2, 6);
    const int toTheLastBits = calls;
    calls = 0;
    const RootBracket r = BracketRoot(f, 0, 2, -2, 6, 0, 1e-6);
    EXPECT_LT(calls, toTheLastBits);
    EXPECT_LE(std::fabs(r.fx), 1e-6);
    EXPECT_EQ(r.fx, f(r.x));
}

// A least value on a curve with corners, against a scan whose points crowd near them.
TEST(BrentMinimum, FindsTheLeastValueOfACurveWithCorners) {
    const auto f = [](double x) { return std::max(std::fabs(x - 0.37), 0.5 * std::fabs(x - 0.41)) + 0.1 * x; };
    double least = INFINITY;
    for (int i = 0; i <= 20000; ++i) {
        const double t = i / 20000.0;
        for (const double x : {t, 0.37 + 0.05 * (t - 0.5), 0.41 + 0.01 * (t - 0.5)}) {
            least = std::min(least, f(x));
        }
    }
    const Minimum m = BrentMinimum(f, 0, 1, 1e-10);
    EXPECT_LE(m.value, least + 1e-9);
    const Minimum from = BrentMinimumFrom(f, 0, f(0), 1, f(1), 0.9, 1e-10);  // a guess that is off
    EXPECT_LE(from.value, least + 1e-9);
}

TEST(BrentMinimum, StopsOnceBelowWhatIsAsked) {
    int calls = 0;
    const auto f = [&calls](double x) {
        ++calls;
        return (x - 2) * (x - 2) - 1;
    };
    const Minimum m = BrentMinimum(f, 0, 10, 1e-12, 0.0);
    EXPECT_LT(m.value, 0);
    EXPECT_LT(calls, 6);
    const Minimum full = BrentMinimumFrom(f, 0, f(0), 10, f(10), 2.1, 1e-9);
    EXPECT_NEAR(full.x, 2, 1e-6);
}

}  // namespace
}  // namespace sarvo::numbers
