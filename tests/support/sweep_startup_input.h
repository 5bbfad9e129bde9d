#pragma once

#include "platform/section_sweep/records.h"

namespace sarvo::testing {

// The section Sarvo's window opens with: 20 x 40 cm, d' 5 cm, Dtx 0.1 cm, C20,
// CA-50, 2.5 cm² in each layer.
inline section_sweep::DesignInput StartupInput() {
    section_sweep::DesignInput in;
    in.bw = 20;
    in.h = 40;
    in.dl = 5;
    in.Dtx = 0.1f;
    in.fck = 20;
    in.fyk = 500;
    in.Gmc = 1.4f;
    in.Gms = 1.15f;
    in.As1 = 2.5f;
    in.As2 = 2.5f;
    return in;
}

}  // namespace sarvo::testing
