#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "platform/nbr6118/steel.h"

// The ultimate strain planes of a section bent in one direction (17.2.2, the domains of
// its figure 17.1), from pure tension through domains 1, 2, 3, 4, 4a and 5 to pure
// compression: pivot A (the most stretched steel at −1 %), pivot B (the most compressed
// face at εcu) and pivot C (εc2 at the depth (1 − εc2/εcu)·h). Along the path a section's
// N never falls. h is the section's depth across the neutral axis, d the depth of its
// most stretched steel below the most compressed face. Strains in percent, shortening
// positive.

namespace sarvo::nbr6118 {

enum class Domain { D1, D2, D3, D4, D4a, D5 };
inline constexpr int kDomainCount = 6;

// A domain's parameter runs from `from` to `to`: the most compressed face's strain in
// domains 1 and 2, the neutral axis's depth x below that face in 3, 4 and 4a, the other
// face's strain in 5.
struct DomainSpan {
    double from = 0;
    double to = 0;
};

// The strains of the most compressed face and of the other face.
struct FaceStrains {
    double top = 0;
    double bottom = 0;
};

// The concrete's and the steel's strains that bound the path.
struct StrainLimits {
    double Epc2 = 0;
    double Epcu = 0;
    double Epyd = 0;
};

inline std::array<DomainSpan, kDomainCount> DomainSpans(double h, double d, const StrainLimits& limits) {
    const double x23 = limits.Epcu * d / (limits.Epcu + kSteelStrainLimit);
    const double x34 = std::max(limits.Epcu * d / (limits.Epcu + limits.Epyd), x23);
    return {{
        {-kSteelStrainLimit, 0},  // 1: the compressed face's strain, pivot A
        {0, limits.Epcu},         // 2
        {x23, x34},               // 3: x, pivot B
        {x34, d},                 // 4
        {d, h},                   // 4a
        {0, limits.Epc2},         // 5: the other face's strain, pivot C
    }};
}

inline FaceStrains PlaneOfDomain(Domain domain, double parameter, double h, double d, const StrainLimits& limits) {
    switch (domain) {
        case Domain::D1:
        case Domain::D2:
            // Pivot A: the most stretched steel at the steel's limit.
            return {parameter, parameter + (-kSteelStrainLimit - parameter) * h / d};
        case Domain::D3:
        case Domain::D4:
        case Domain::D4a:
            // Pivot B: the compressed face at εcu, zero strain at depth x.
            return {limits.Epcu, limits.Epcu * (parameter - h) / parameter};
        case Domain::D5:
            break;
    }
    // Pivot C: εc2 at the depth (1 − εc2/εcu)·h, which leaves εc2/εcu of h below it.
    const double below = limits.Epc2 / limits.Epcu;
    return {(limits.Epc2 - parameter * (1 - below)) / below, parameter};
}

// The parameter of the domain's plane whose strain at the depth z below the most
// compressed face is `strain`, where the domain has one: along each domain's parameter
// the strain at any depth is monotonic (linear in the parameter in domains 1, 2 and 5,
// in 1/x in 3, 4 and 4a), so it is the plane's formula solved.
inline std::optional<double> ParameterOfStrain(Domain domain, double z, double strain, double h, double d,
                                               const StrainLimits& limits) {
    std::optional<double> parameter;
    switch (domain) {
        case Domain::D1:
        case Domain::D2:
            // ε(z) = p · (1 − z/d) − εsl · z/d.
            if (z != d) {
                parameter = (strain + kSteelStrainLimit * z / d) / (1 - z / d);
            }
            break;
        case Domain::D3:
        case Domain::D4:
        case Domain::D4a:
            // ε(z) = εcu · (1 − z/x).
            if (strain != limits.Epcu) {
                parameter = limits.Epcu * z / (limits.Epcu - strain);
            }
            break;
        case Domain::D5: {
            // ε(z) = a + p · b, from the plane's top (εc2 − p·(1 − c))/c and bottom p.
            const double c = limits.Epc2 / limits.Epcu;
            const double a = limits.Epc2 / c * (1 - z / h);
            const double b = z / h - (1 - c) / c * (1 - z / h);
            if (b != 0) {
                parameter = (strain - a) / b;
            }
            break;
        }
    }
    return parameter;
}

}  // namespace sarvo::nbr6118
