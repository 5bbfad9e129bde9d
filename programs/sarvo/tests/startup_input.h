#pragma once

#include "programs/sarvo/records.h"

namespace sarvo::testing {

// The values of the window's start-up texts.
inline DesignInput StartupInput() {
    DesignInput in;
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
