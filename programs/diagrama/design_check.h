#pragma once

#include "programs/diagrama/interaction_diagram.h"

// The check of a design pair S = (MSd, NSd) against the exact curve: the safety factor
// FS is the smallest t > 0 for which t·S lies on the curve, found by bisection on the
// plane's parameter within the piece of a domain that crosses the ray, the pieces cut
// where the curve may turn so that none crosses it twice; 0 when the ray meets the curve
// nowhere (no reinforcement under a tensile force, say).

namespace sarvo::diagrama {

struct DesignCheck {
    bool nullForces = false;  // NSd = MSd = 0: adequate, with no factor
    double FS = 0;
    double NRd = 0;  // FS · NSd
    double MRd = 0;  // FS · MSd

    bool Adequate() const { return nullForces || FS >= 1; }
};

DesignCheck CheckDesignPair(const DiagramInput& input, const DiagramValues& values, const InteractionDiagram& diagram);

}  // namespace sarvo::diagrama
