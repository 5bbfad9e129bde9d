#pragma once

#include <functional>

#include "platform/section_sweep/records.h"

namespace sarvo::section_sweep {

using RowSink = std::function<void(const TableRow&)>;

// Walks the neutral-axis depth x from Dtx up to d in steps of Dtx and hands every
// position of strain domains 3 and 4 to `sink` as soon as it is computed, in order
// of increasing x. Throws ArithmeticError on a division by zero, a value beyond the
// single-precision range, or a Dtx that does not move x forward (the loop would never
// end); rows handed over before the error stay handed.
void SweepNeutralAxis(const DesignInput& input, const DesignValues& values, const RowSink& sink);

// Whether a positive Dtx is too small for x to reach d: somewhere below d, adding it
// would round back to x, and the sweep would stop there only after every row up to it.
// Known from d and Dtx alone, before anything is written.
bool IncrementTooSmallToReachDepth(const DesignInput& input, const DesignValues& values);

}  // namespace sarvo::section_sweep
