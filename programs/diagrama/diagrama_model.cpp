/*
 * Turns the eleven typed values into the derived design values and gives the resisting pair of one
 * strain plane; the domains' spans and planes come from the nbr6118 library, fed the strain limits
 * and effective depth h − dl. DeriveDiagramValues must run first, since the other functions read
 * only what it fills in.
 */
#include "programs/diagrama/diagrama_model.h"

#include "platform/nbr6118/design_strengths.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sarvo::diagrama {

namespace {

double SteelStress(double strain, const DiagramValues& v) { return nbr6118::SteelStress(strain, v.fyd, v.Epyd); }

}  // namespace

DiagramValues DeriveDiagramValues(const DiagramInput& in) {
    DiagramValues v;
    const nbr6118::ConcreteParameters concrete = nbr6118::ConcreteParametersOf(in.fck);
    v.alphac = concrete.alphac;
    v.lambda = concrete.lambda;
    v.Epc2 = concrete.Epc2;
    v.Epcu = concrete.Epcu;
    v.etac = concrete.etac;
    v.fcd = nbr6118::DesignConcreteStrength(in.fck, in.Gmc);
    v.Sgcd = v.alphac * v.etac * v.fcd;
    v.fyd = nbr6118::DesignSteelStrength(in.fyk, in.Gms);
    v.Epyd = nbr6118::YieldStrain(v.fyd);
    return v;
}

SectionForces PlaneForces(const DiagramInput& in, const DiagramValues& v, StrainPlane plane, Side side) {
    const double h = in.h;
    double block = 0;  // depth of the rectangular block
    // No block while the compressed face is not shortened. With top > bottom the neutral axis is
    // at x = h·top/(top − bottom): top 0.35, bottom −0.35, h 50 gives x 25 and, with lambda 0.8, a
    // block of 20. Otherwise the whole section is shortened and the block is h, which also keeps
    // top = bottom from dividing by zero.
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
    // After the swap As1 is the layer dl from the compressed face on either side.
    if (side == Side::Minus) {
        std::swap(As1, As2);
    }
    const double F1 = As1 * SteelStress(strainAt(in.dl), v);
    const double F2 = As2 * SteelStress(strainAt(h - in.dl), v);
    SectionForces forces;
    forces.N = Rc + F1 + F2;
    // The block's force acts block/2 from the compressed face, each layer h/2 − dl from
    // mid-height, the near one on the compressed side.
    forces.M = Rc * (h / 2 - block / 2) + (F1 - F2) * (h / 2 - in.dl);
    if (side == Side::Minus) {
        forces.M = -forces.M;
    }
    return forces;
}

namespace {

// The brace order must follow the fields of StrainLimits.
nbr6118::StrainLimits LimitsOf(const DiagramValues& v) { return {v.Epc2, v.Epcu, v.Epyd}; }

}  // namespace

std::array<DomainSpan, kDomainCount> DomainSpans(const DiagramInput& in, const DiagramValues& v) {
    return nbr6118::DomainSpans(in.h, in.h - in.dl, LimitsOf(v));
}

StrainPlane PlaneOfDomain(Domain domain, double parameter, const DiagramInput& in, const DiagramValues& v) {
    return nbr6118::PlaneOfDomain(domain, parameter, in.h, in.h - in.dl, LimitsOf(v));
}

}  // namespace sarvo::diagrama
