#pragma once

#include "platform/column/column_model.h"

// The steel the site buys for a column's arrangement, per metre of column: its bars, its
// stirrups and its supplementary ties, each by the standard's rule.
//
// - The stirrup: the least sold (5; 6,3; 8; 10 mm) not below φ/4; its spacing s the
//   largest whole centimetre not above min(20, b, 12 φ) (24 φ for CA-25), 18.4.3; its
//   axis a = d' − φ/20 − φt/20 from a face, its length 2·(hx − 2a) + 2·(hy − 2a) and
//   two hooks of 5 cm (9.4.6).
// - The ties (18.2.4): a bar farther than 20 φt from the nearest corner bar, along its
//   face, needs one, crossing the section to its twin on the opposite face: a pair of
//   faces with k such bars on each has k ties, each the side it crosses less 2a, and its
//   hooks.
// - m = 0.785 · (As + At · (Le + Lg) / s) kg/m, At the stirrup's area.

namespace sarvo::lance {

struct BarSteel {
    double stirrup = 0;      // φt, mm
    double spacing = 0;      // s, cm
    int ties = 0;            // supplementary ties in a set, each bent from a stirrup's bar
    double stirrupLength = 0;  // Le, cm
    double tiesLength = 0;     // Lg, cm, all the set's ties
    double As = 0;             // cm²
    double kgPerMetre = 0;

    // The stirrups' and ties' steel per metre, kg/m.
    double TransverseKgPerMetre() const;
};

BarSteel SteelOf(const column::ColumnInput& section);

}  // namespace sarvo::lance
