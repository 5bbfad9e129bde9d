#pragma once

#include <array>

#include "programs/diagrama/diagrama_model.h"

// The whole N–M interaction diagram of a section, sampled in 40 equal steps a domain.
// Along one side the planes run from pure tension (index 0) through domains 1, 2, 3, 4,
// 4a and 5 to pure compression (index 240); the two sides share both ends, so side "+"
// followed by side "−" run backwards is one closed curve.

namespace sarvo::diagrama {

inline constexpr int kStepsPerDomain = 40;
inline constexpr int kPlanesPerSide = kDomainCount * kStepsPerDomain + 1;
inline constexpr int kDiagramRows = 2 * kPlanesPerSide - 2;  // 480

struct InteractionDiagram {
    std::array<DomainSpan, kDomainCount> spans;
    std::array<StrainPlane, kPlanesPerSide> planes;  // the same on both sides
    std::array<SectionForces, kPlanesPerSide> plus;
    std::array<SectionForces, kPlanesPerSide> minus;
};

void BuildInteractionDiagram(const DiagramInput& input, const DiagramValues& values, InteractionDiagram& diagram);

// The domain a plane index along a side ends: pure tension is domain 1.
Domain DomainOfPlane(int index);

// The value of a domain's parameter after `step` of its 40 steps (0 is its start).
double DomainParameter(const DomainSpan& span, double step);

// One row of the table, in the report's order: side "+" from pure tension to pure
// compression, then side "−" from the plane next to pure compression back to the one
// next to pure tension.
struct DiagramRow {
    Side side;
    Domain domain;
    StrainPlane plane;
    SectionForces forces;
};

DiagramRow RowOfDiagram(const InteractionDiagram& diagram, int row);

}  // namespace sarvo::diagrama
