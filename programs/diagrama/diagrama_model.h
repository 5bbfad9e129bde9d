#pragma once

#include <array>

#include "platform/nbr6118/concrete.h"
#include "platform/nbr6118/ultimate_path.h"

// The model behind Sarvo Diagrama, in double precision: the section and its materials,
// the concrete's parameters from fck (NBR 6118:2023, with ηc), and the forces of one
// ultimate strain plane. Units as in Sarvo: kN, cm, kN/cm², strains in percent
// (shortening positive); fck and fyk in MPa.

namespace sarvo::diagrama {

// The eleven values the user types, in the names the report echoes them with.
struct DiagramInput {
    double fck = 0;  // MPa
    double fyk = 0;  // MPa
    double Gmc = 0;
    double Gms = 0;
    double bw = 0;
    double h = 0;
    double dl = 0;   // d': each layer's centroid to its face
    double As1 = 0;  // the layer near the top face
    double As2 = 0;  // the layer near the bottom face
    double NSd = 0;  // compression positive
    double MSd = 0;  // positive when it compresses the top face
};

struct DiagramValues {
    double alphac = 0;
    double etac = 0;
    double lambda = 0;
    double Epc2 = 0;  // %
    double Epcu = 0;  // %
    double fcd = 0;
    double Sgcd = 0;  // the block's stress, alphac · etac · fcd
    double fyd = 0;
    double Epyd = 0;  // %
};

using nbr6118::kSteelModulus;
using nbr6118::kSteelStrainLimit;

DiagramValues DeriveDiagramValues(const DiagramInput& input);

// Side "+" has the top face compressed; side "−" is the section turned over (As1 and
// As2 change places, M changes sign).
enum class Side { Plus, Minus };

// The strains of the two faces of one plane: `top` of the face that side compresses,
// `bottom` of the other.
using StrainPlane = nbr6118::FaceStrains;

// A resisting pair: N compression positive, M about mid-height.
struct SectionForces {
    double N = 0;
    double M = 0;
};

// The forces of the concrete block (where the compressed face is shortened) and of the
// two layers under one plane of the given side.
SectionForces PlaneForces(const DiagramInput& input, const DiagramValues& values, StrainPlane plane, Side side);

using nbr6118::Domain;
using nbr6118::DomainSpan;
using nbr6118::kDomainCount;

// The domains' spans of the section's path: the top face's strain in domains 1 and 2,
// the neutral-axis depth x in 3, 4 and 4a, the bottom face's strain in 5. The same on
// both sides, which share their geometry.
std::array<DomainSpan, kDomainCount> DomainSpans(const DiagramInput& input, const DiagramValues& values);

// The plane of a domain at a value of its parameter (pivot A, B or C).
StrainPlane PlaneOfDomain(Domain domain, double parameter, const DiagramInput& input, const DiagramValues& values);

}  // namespace sarvo::diagrama
