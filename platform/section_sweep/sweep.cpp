#include "platform/section_sweep/sweep.h"

#include <cmath>

#include "platform/nbr6118/concrete.h"
#include "platform/nbr6118/steel.h"
#include "platform/section_sweep/single_precision.h"

namespace sarvo::section_sweep {

namespace {

// The rectangular block and the ultimate shortening of the classes up to C50.
constexpr double kAlphac = nbr6118::kAlphacUpToC50;
constexpr double kLambda = nbr6118::kLambdaUpToC50;
constexpr double kEpcu = nbr6118::kEpcuUpToC50;
using nbr6118::kSteelModulus;

// Stress of the elastic and perfectly plastic steel; a strain equal to Epyd yields.
float SteelStress(float strain, const DesignValues& values) {
    if (strain < values.Epyd) {
        return Store((static_cast<double>(strain) * kSteelModulus) / 100);
    }
    return values.fyd;
}

}  // namespace

void SweepNeutralAxis(const DesignInput& in, const DesignValues& v, const RowSink& sink) {
    TableRow r;
    float x = 0;
    while (x < v.d) {
        // x grows by single-precision addition, never as a multiple of Dtx: the
        // positions, and with them the first and last rows, follow its rounding.
        const float next = Store(static_cast<double>(in.Dtx) + x);
        if (!(next > x)) {
            throw ArithmeticError("the increment of x does not move it forward");
        }
        x = next;
        r.x = x;
        r.Rcd = Store(kAlphac * v.fcd * in.bw * kLambda * x);
        r.Eps1 = Store(Divide(kEpcu * (static_cast<double>(x) - in.dl), x));
        r.Sgs1d = SteelStress(r.Eps1, v);
        if (r.Eps1 < 0) {
            continue;  // the top layer would be stretched
        }
        r.Rs1d = Store(static_cast<double>(r.Sgs1d) * in.As1);
        r.Eps2 = Store(Divide(kEpcu * (static_cast<double>(v.d) - x), x));
        if (r.Eps2 > 1) {
            continue;  // beyond the steel's 1 % limit: domain 2
        }
        r.Sgs2d = SteelStress(r.Eps2, v);
        if (r.Eps2 < 0) {
            continue;  // x beyond d: the bottom layer would be shortened
        }
        r.Rs2d = Store(static_cast<double>(r.Sgs2d) * in.As2);
        r.MRd = Store(static_cast<double>(r.Rcd) * (0.5 * in.h - kLambda / 2 * x) +
                      (static_cast<double>(r.Rs1d) + r.Rs2d) * (0.5 * in.h - in.dl));
        r.NRd = Store((static_cast<double>(r.Rcd) + r.Rs1d) - r.Rs2d);
        r.e = Store(Divide(r.MRd, r.NRd));
        sink(r);
    }
}

bool IncrementTooSmallToReachDepth(const DesignInput& in, const DesignValues& v) {
    if (!(in.Dtx > 0 && v.d > 0)) {
        return false;  // no positions, or a step that the sweep refuses at once
    }
    // Every x the sweep visits below d is at most the float just below d, so the gap
    // above it is at most that float's. A Dtx above half that gap always moves x to the
    // next float or beyond; one at or below it rounds back (to the even neighbour on a
    // tie) at the first power of two of that float's binade, which x reaches on its way.
    const float below = std::nextafter(v.d, 0.0f);
    const double gap = static_cast<double>(v.d) - below;  // exact
    return static_cast<double>(in.Dtx) <= gap / 2;
}

}  // namespace sarvo::section_sweep
