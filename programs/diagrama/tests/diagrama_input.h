#pragma once

#include "programs/diagrama/diagrama_model.h"

namespace sarvo::testing {

// The start-up section of Sarvo Diagrama: fck 20, fyk 500, Gmc 1.4, Gms 1.15, bw 20,
// h 40, d' 5, As1 2.5, As2 2.5, NSd 300, MSd 6000.
inline diagrama::DiagramInput StartupDiagramInput() {
    diagrama::DiagramInput in;
    in.fck = 20;
    in.fyk = 500;
    in.Gmc = 1.4;
    in.Gms = 1.15;
    in.bw = 20;
    in.h = 40;
    in.dl = 5;
    in.As1 = 2.5;
    in.As2 = 2.5;
    in.NSd = 300;
    in.MSd = 6000;
    return in;
}

}  // namespace sarvo::testing
