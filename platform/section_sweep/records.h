#pragma once

// The records the calculation passes around. Every quantity is a single-precision
// real: forces in kN, lengths in cm, stresses in kN/cm², strains in percent; only
// fck and fyk are in MPa.

namespace sarvo::section_sweep {

// The ten values the user types.
struct DesignInput {
    float bw = 0;   // width of the section
    float h = 0;    // total height of the section
    float dl = 0;   // d': centroid of each reinforcement layer to its face
    float Dtx = 0;  // increment of the neutral-axis depth x
    float fck = 0;  // characteristic strength of the concrete (MPa)
    float fyk = 0;  // characteristic yield strength of the steel (MPa)
    float Gmc = 0;  // partial factor of the concrete
    float Gms = 0;  // partial factor of the steel
    float As1 = 0;  // area of the top layer
    float As2 = 0;  // area of the bottom layer
};

// Design values derived from a DesignInput.
struct DesignValues {
    float fckKN = 0;  // fck in kN/cm²
    float fykKN = 0;  // fyk in kN/cm²
    float fcd = 0;    // design strength of the concrete
    float fyd = 0;    // design yield strength of the steel
    float d = 0;      // depth of the bottom layer
    float Epyd = 0;   // design yield strain of the steel (%)
};

// One accepted position of the neutral axis.
struct TableRow {
    float x = 0;      // depth of the neutral axis
    float Rcd = 0;    // resultant of the concrete compression
    float Eps1 = 0;   // strain at As1, shortening positive
    float Sgs1d = 0;  // stress in As1
    float Rs1d = 0;   // force in As1 (compression)
    float Eps2 = 0;   // strain at As2, elongation positive
    float Sgs2d = 0;  // stress in As2
    float Rs2d = 0;   // force in As2 (tension)
    float NRd = 0;    // resisting axial force, compression positive
    float MRd = 0;    // resisting moment about the mid-height axis (kN·cm)
    float e = 0;      // eccentricity of NRd from the mid-height axis
};

}  // namespace sarvo::section_sweep
