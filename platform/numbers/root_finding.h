#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// The family's one-dimensional searches: a root of a function inside a bracket where it
// changes sign, and the least value of a function on an interval. Both are Brent's
// methods: the fast steps of a smooth function (inverse quadratic interpolation, or the
// parabola through three points) where they stay safe, and bisection or golden sections
// where they do not, so a corner or a flat stretch costs steps, never the answer.

namespace sarvo::numbers {

// The last bracket of a root search: x is where |f| is least, `other` the bracket's
// other end, with f(x) and f(other) of opposite signs (or f(x) = 0).
struct RootBracket {
    double x;
    double fx;
    double other;
    double fother;
};

// Narrows [a, b], where f(a) = fa and f(b) = fb have opposite signs, until it is
// `tolerance` wide, or down to the last bits of x with tolerance 0; or, sooner, until
// |f(x)| ≤ `within`.
template <typename F>
RootBracket BracketRoot(F f, double a, double b, double fa, double fb, double tolerance = 0, double within = 0) {
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    double c = b;
    double fc = fb;
    double d = b - a;
    double e = d;
    for (int i = 0; i < 300; ++i) {
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2 * kEpsilon * std::fabs(b) + tolerance / 2;
        const double xm = (c - b) / 2;
        if (std::fabs(xm) <= tol1 || std::fabs(fb) <= within) {
            break;
        }
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            // Inverse quadratic interpolation, or the secant where only two points differ.
            const double s = fb / fa;
            double p;
            double q;
            if (a == c) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) {
                q = -q;
            }
            p = std::fabs(p);
            if (2 * p < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : std::copysign(tol1, xm);
        fb = f(b);
    }
    return {b, fb, c, fc};
}

// A root of f between a and b, where f(a) = fa and f(b) = fb have opposite signs.
template <typename F>
double BracketedRoot(F f, double a, double b, double fa, double fb, double tolerance = 0) {
    return BracketRoot(f, a, b, fa, fb, tolerance).x;
}

struct Minimum {
    double x;
    double value;
};

// The state of Brent's search for a least value: the bracket [a, b], the best point x,
// the second best w, the one before it v, with their values, and the last two steps.
struct MinimumSearch {
    double a, b;
    double x, fx;
    double w, fw;
    double v, fv;
    double d = 0;
    double e = 0;
};

template <typename F>
Minimum BrentMinimumSteps(F f, MinimumSearch s, double tolerance, double stopBelow) {
    constexpr double kGolden = 0.3819660112501051;  // (3 − √5)/2
    double& a = s.a;
    double& b = s.b;
    double& x = s.x;
    double& w = s.w;
    double& v = s.v;
    double& fx = s.fx;
    double& fw = s.fw;
    double& fv = s.fv;
    double& d = s.d;
    double& e = s.e;
    for (int i = 0; i < 100 && fx >= stopBelow; ++i) {
        const double middle = (a + b) / 2;
        const double tol1 = tolerance;
        const double tol2 = 2 * tol1;
        if (std::fabs(x - middle) <= tol2 - (b - a) / 2) {
            break;
        }
        bool golden = true;
        if (std::fabs(e) > tol1) {
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0) {
                p = -p;
            } else {
                q = -q;
            }
            r = e;
            e = d;
            if (std::fabs(p) < std::fabs(q * r / 2) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2) {
                    d = x < middle ? tol1 : -tol1;
                }
                golden = false;
            }
        }
        if (golden) {
            e = (x < middle ? b : a) - x;
            d = kGolden * e;
        }
        const double u = x + (std::fabs(d) >= tol1 ? d : (d > 0 ? tol1 : -tol1));
        const double fu = f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return {x, fx};
}

// The least value of f on [a, b] and its place, by Brent's method: parabolic steps where
// f is smooth, golden sections where it is not (a corner), to `tolerance` in x; it stops
// early once f falls below `stopBelow`. Where f has several local minima it finds one.
template <typename F>
Minimum BrentMinimum(F f, double a, double b, double tolerance, double stopBelow = -INFINITY) {
    constexpr double kGolden = 0.3819660112501051;  // (3 − √5)/2
    const double x = a + kGolden * (b - a);
    const double fx = f(x);
    return BrentMinimumSteps(f, {a, b, x, fx, x, fx, x, fx}, tolerance, stopBelow);
}

// The same, started from what is known: f at both ends and a guess of the least value's
// place (where a parabola through what is known has its vertex, say), so that where f is
// smooth the first steps are already parabolic ones, through the guess and the ends.
template <typename F>
Minimum BrentMinimumFrom(F f, double a, double fa, double b, double fb, double guess, double tolerance) {
    const double x = std::clamp(guess, a + 2 * tolerance, b - 2 * tolerance);
    const double fx = f(x);
    const bool aLower = fa <= fb;
    MinimumSearch s{a, b, x, fx, aLower ? a : b, aLower ? fa : fb, aLower ? b : a, aLower ? fb : fa};
    s.e = b - a;  // a parabolic first step is welcome
    if (fx > std::min(fa, fb)) {
        return BrentMinimum(f, a, b, tolerance);  // the guess is off: the plain search
    }
    return BrentMinimumSteps(f, s, tolerance, -INFINITY);
}

}  // namespace sarvo::numbers
