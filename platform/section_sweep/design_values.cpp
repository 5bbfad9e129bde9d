/*
 * Derives the design values from the typed input, storing each through Store in single precision
 * so that a zero partial factor or an overflow throws.
 */
#include "platform/section_sweep/design_values.h"

#include "platform/nbr6118/steel.h"
#include "platform/section_sweep/single_precision.h"

namespace sarvo::section_sweep {

DesignValues DeriveDesignValues(const DesignInput& input) {
    DesignValues v;
    v.fckKN = Store(static_cast<double>(input.fck) / 10);
    v.fykKN = Store(static_cast<double>(input.fyk) / 10);
    v.fcd = Store(Divide(v.fckKN, input.Gmc));
    v.fyd = Store(Divide(v.fykKN, input.Gms));
    v.d = Store(static_cast<double>(input.h) - input.dl);
    // Scaled by 100 so that Epyd is in percent, like the sweep's strains.
    v.Epyd = Store((100 * static_cast<double>(v.fyd)) / nbr6118::kSteelModulus);
    return v;
}

}  // namespace sarvo::section_sweep
