#include "diagrama/diagram_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sarvo {

namespace {

double SteelStress(double strain, const DiagramValues& v) { return materials::SteelStress(strain, v.fyd, v.Epyd); }

}  // namespace

DiagramValues DeriveDiagramValues(const DiagramInput& in) {
    DiagramValues v;
    const materials::ConcreteParameters concrete = materials::ConcreteParametersOf(in.fck);
    v.alphac = concrete.alphac;
    v.lambda = concrete.lambda;
    v.Epc2 = concrete.Epc2;
    v.Epcu = concrete.Epcu;
    v.etac = concrete.etac;
    v.fcd = (in.fck / 10) / in.Gmc;
    v.Sgcd = v.alphac * v.etac * v.fcd;
    v.fyd = (in.fyk / 10) / in.Gms;
    v.Epyd = 100 * v.fyd / kSteelModulus;
    return v;
}

SectionForces PlaneForces(const DiagramInput& in, const DiagramValues& v, StrainPlane plane, Side side) {
    const double h = in.h;
    double block = 0;  // depth of the rectangular block
    if (plane.top > 0) {
        block = h;
        if (plane.top > plane.bottom) {
            block = std::min(v.lambda * (h * plane.top / (plane.top - plane.bottom)), h);
        }
    }
    const double Rc = v.Sgcd * in.bw * block;
    auto strainAt = [&](double y) { return plane.top + (plane.bottom - plane.top) * y / h; };
    // The layer near the compressed face, and the other.
    double As1 = in.As1;
    double As2 = in.As2;
    if (side == Side::Minus) {
        std::swap(As1, As2);
    }
    const double F1 = As1 * SteelStress(strainAt(in.dl), v);
    const double F2 = As2 * SteelStress(strainAt(h - in.dl), v);
    SectionForces forces;
    forces.N = Rc + F1 + F2;
    forces.M = Rc * (h / 2 - block / 2) + (F1 - F2) * (h / 2 - in.dl);
    if (side == Side::Minus) {
        forces.M = -forces.M;
    }
    return forces;
}

std::array<DomainSpan, kDomainCount> DomainSpans(const DiagramInput& in, const DiagramValues& v) {
    const double d = in.h - in.dl;
    const double x23 = v.Epcu * d / (v.Epcu + kSteelStrainLimit);
    const double x34 = std::max(v.Epcu * d / (v.Epcu + v.Epyd), x23);
    return {{
        {-kSteelStrainLimit, 0},  // 1: the compressed face's strain, pivot A
        {0, v.Epcu},              // 2
        {x23, x34},               // 3: x, pivot B
        {x34, d},                 // 4
        {d, in.h},                // 4a
        {0, v.Epc2},              // 5: the other face's strain, pivot C
    }};
}

StrainPlane PlaneOfDomain(Domain domain, double parameter, const DiagramInput& in, const DiagramValues& v) {
    const double h = in.h;
    const double d = h - in.dl;
    switch (domain) {
        case Domain::D1:
        case Domain::D2:
            // Pivot A: the far layer stretched by the steel's limit.
            return {parameter, parameter + (-kSteelStrainLimit - parameter) * h / d};
        case Domain::D3:
        case Domain::D4:
        case Domain::D4a:
            // Pivot B: the compressed face at εcu, zero strain at depth x.
            return {v.Epcu, v.Epcu * (parameter - h) / parameter};
        case Domain::D5:
            break;
    }
    // Pivot C: εc2 at the depth (1 − εc2/εcu)·h, which leaves εc2/εcu of h below it.
    const double below = v.Epc2 / v.Epcu;
    return {(v.Epc2 - parameter * (1 - below)) / below, parameter};
}

}  // namespace sarvo
