#include "programs/lance/bar_steel.h"

#include <algorithm>
#include <numbers>

#include "platform/nbr6118/detailing_limits.h"

namespace sarvo::lance {

namespace {

// The bars of a face of `count` bars, `spacing` apart, farther from both corners than
// `reach`: those that need a tie.
int BarsBeyondReach(int count, double spacing, double reach) {
    int bars = 0;
    for (int k = 1; k + 1 < count; ++k) {
        bars += !nbr6118::MeetsMost(std::min(k, count - 1 - k) * spacing, reach);
    }
    return bars;
}

double StirrupArea(double stirrup) { return std::numbers::pi * (stirrup / 10) * (stirrup / 10) / 4; }

}  // namespace

double BarSteel::TransverseKgPerMetre() const {
    return nbr6118::kSteelKgPerMetrePerCm2 * StirrupArea(stirrup) * (stirrupLength + tiesLength) / spacing;
}

BarSteel SteelOf(const column::ColumnInput& in) {
    BarSteel steel;
    const double b = std::min(in.hx, in.hy);
    steel.stirrup = nbr6118::StirrupSold(in.fi);
    steel.spacing = nbr6118::StirrupSpacing(b, in.fi, in.fyk);
    const double a = in.dl - in.fi / 20 - steel.stirrup / 20;
    const double hooks = nbr6118::HooksLength(steel.stirrup);
    steel.stirrupLength = 2 * (in.hx - 2 * a) + 2 * (in.hy - 2 * a) + hooks;
    const double reach = nbr6118::TieFreeReach(steel.stirrup);
    // The faces parallel to x hold nx bars each, and their ties cross hy; those parallel
    // to y hold ny, and theirs cross hx.
    const int acrossY = BarsBeyondReach(in.nx, (in.hx - 2 * in.dl) / (in.nx - 1), reach);
    const int acrossX = BarsBeyondReach(in.ny, (in.hy - 2 * in.dl) / (in.ny - 1), reach);
    steel.ties = acrossY + acrossX;
    steel.tiesLength = acrossY * (in.hy - 2 * a + hooks) + acrossX * (in.hx - 2 * a + hooks);
    steel.As = (2 * in.nx + 2 * in.ny - 4) * (std::numbers::pi * in.fi * in.fi / 400);  // as the section counts it
    steel.kgPerMetre = nbr6118::kSteelKgPerMetrePerCm2 * steel.As + steel.TransverseKgPerMetre();
    return steel;
}

}  // namespace sarvo::lance
