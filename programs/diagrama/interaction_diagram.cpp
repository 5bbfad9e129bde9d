/*
 * Samples both sides of the diagram. Each plane index maps to a domain and a step, the step
 * interpolates the domain's parameter span, and that strain plane's forces are stored for each
 * side. Rows later read these arrays in report order.
 */
#include "programs/diagrama/interaction_diagram.h"

namespace sarvo::diagrama {

Domain DomainOfPlane(int index) {
    // With 40 steps per domain, index 0 gives (0−1)/40 = 0, which is D1. Index 40 also gives D1,
    // and index 41 gives D2.
    return index == 0 ? Domain::D1 : static_cast<Domain>((index - 1) / kStepsPerDomain);
}

double DomainParameter(const DomainSpan& span, double step) {
    return span.from + (span.to - span.from) * step / kStepsPerDomain;
}

void BuildInteractionDiagram(const DiagramInput& input, const DiagramValues& values, InteractionDiagram& diagram) {
    diagram.spans = DomainSpans(input, values);
    for (int index = 0; index < kPlanesPerSide; ++index) {
        const Domain domain = DomainOfPlane(index);
        // Pure tension is domain 1's start; every other plane ends a step of its domain.
        const int step = index == 0 ? 0 : index - kStepsPerDomain * static_cast<int>(domain);
        const double parameter = DomainParameter(diagram.spans[static_cast<int>(domain)], step);
        const StrainPlane plane = PlaneOfDomain(domain, parameter, input, values);
        diagram.planes[index] = plane;
        diagram.plus[index] = PlaneForces(input, values, plane, Side::Plus);
        diagram.minus[index] = PlaneForces(input, values, plane, Side::Minus);
    }
}

DiagramRow RowOfDiagram(const InteractionDiagram& diagram, int row) {
    if (row < kPlanesPerSide) {
        return {Side::Plus, DomainOfPlane(row), diagram.planes[row], diagram.plus[row]};
    }
    // Row 240 is the last row of side "+", so side "−" starts at index 239, skipping the shared
    // pure-compression plane. Row 479 maps to index 1.
    const int index = kDiagramRows - row;  // 239 down to 1
    return {Side::Minus, DomainOfPlane(index), diagram.planes[index], diagram.minus[index]};
}

}  // namespace sarvo::diagrama
