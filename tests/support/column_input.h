#pragma once

#include "platform/column/column_model.h"

namespace sarvo::testing {

// A column section and its loads in one value, as the tests write them: it passes as
// either.
struct ColumnCase : column::ColumnInput, column::ColumnLoads {};

// The start-up column of Sarvo Pilar: fck 25, fyk 500, Gmc 1.4, Gms 1.15, hx 20, hy 50,
// d' 4, fi 16, nx 2, ny 5, NSd 1200, MxSd 3000, MySd 6000, no envelope typed.
inline ColumnCase StartupColumnInput() {
    ColumnCase in;
    in.fck = 25;
    in.fyk = 500;
    in.Gmc = 1.4;
    in.Gms = 1.15;
    in.hx = 20;
    in.hy = 50;
    in.dl = 4;
    in.fi = 16;
    in.nx = 2;
    in.ny = 5;
    in.NSd = 1200;
    in.MxSd = 3000;
    in.MySd = 6000;
    return in;
}

}  // namespace sarvo::testing
