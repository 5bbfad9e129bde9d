#pragma once

#include <optional>
#include <vector>

#include "platform/column/rectangle_across.h"
#include "platform/nbr6118/concrete.h"
#include "platform/nbr6118/steel.h"

// The family's column section, in double precision: a rectangle with its bars along the
// four faces, the parabola-rectangle diagram of NBR 6118:2023 for the concrete (with ηc
// above C40, the concrete the bars displace taken out), and the forces of any strain
// plane, the concrete integrated exactly over the rectangle. Units: kN, cm,
// kN/cm², strains in percent (shortening positive); fck and fyk in MPa, fi in mm. Axes
// from the section's centre: x along hx, y along hy.

namespace sarvo::column {

// The section as the user types it: the materials, the sides, the bars.
struct ColumnInput {
    double fck = 0;
    double fyk = 0;
    double Gmc = 0;
    double Gms = 0;
    double hx = 0;
    double hy = 0;
    double dl = 0;  // d': each bar's centre to its faces
    double fi = 0;  // mm
    int nx = 0;     // bars on each face parallel to x, corners included
    int ny = 0;     // bars on each face parallel to y, corners included

    bool operator==(const ColumnInput&) const = default;
};

// A design triple and the minimum moment envelope's semi-axes where they are given.
struct ColumnLoads {
    double NSd = 0;   // compression positive
    double MxSd = 0;  // NSd·ex: positive compresses the face x = +hx/2
    double MySd = 0;  // NSd·ey: positive compresses the face y = +hy/2
    std::optional<double> Mxmin;  // the envelope's semi-axes where typed
    std::optional<double> Mymin;
};

struct Bar {
    double x = 0;
    double y = 0;
};

struct ColumnValues {
    double etac = 0;
    double n = 0;
    double Epc2 = 0;  // %
    double Epcu = 0;  // %
    double fcd = 0;
    double Sgcd = 0;  // the parabola's peak, 0.85 · ηc · fcd
    double fyd = 0;
    double Epyd = 0;  // %
    double Ab = 0;    // one bar's area, cm²
    int bars = 0;
    double As = 0;
    double Nt = 0;  // pure tension, −As · fyd (the stress at −1 % where εyd passes it)
    double Nc = 0;  // pure compression
};

// A strain plane: ε(x, y) = e0 + kx · x + ky · y.
struct StrainField {
    double e0 = 0;
    double kx = 0;
    double ky = 0;
};

// Compression positive; Mx = N · ex and My = N · ey about the centre.
struct ColumnForces {
    double N = 0;
    double Mx = 0;
    double My = 0;
};

// The section with its bars and materials, ready for the forces of any plane.
class ColumnSection {
public:
    explicit ColumnSection(const ColumnInput& input);

    const ColumnInput& input() const { return input_; }
    const ColumnValues& values() const { return values_; }
    // Counterclockwise from the corner (−, −): along the bottom face towards +x, up the
    // face x+, back along the top face, down the face x−.
    const std::vector<Bar>& bars() const { return bars_; }

    double ConcreteStress(double strain) const;
    double SteelStress(double strain) const { return nbr6118::SteelStress(strain, values_.fyd, values_.Epyd); }

    ColumnForces PlaneForces(const StrainField& plane) const;

    // Whether its values and bars are finite: sizes a double cannot follow make them not.
    bool Finite() const;

    // N alone, the very N that PlaneForces gives: what the searches for a plane of a
    // given N need, at some half the cost.
    double PlaneAxialForce(const StrainField& plane) const;

    // The same for the planes of one direction u, the section seen across it found once
    // (Across): the strain e0 + g · s, with s along u from the centre and g ≥ 0.
    RectangleAcross Across(double ux, double uy) const;
    ColumnForces PlaneForces(const RectangleAcross& across, double e0, double g) const;
    double PlaneAxialForce(const RectangleAcross& across, double e0, double g) const;

    // The forces scale of the section, σcd · hx · hy + As · fyd: what "small" is measured
    // against.
    double ForceScale() const;

private:
    template <bool kMoments>
    ColumnForces ConcreteForces(const RectangleAcross& across, double e0, double g) const;
    template <bool kMoments>
    ColumnForces Forces(const RectangleAcross& across, double e0, double g) const;

    ColumnInput input_;
    ColumnValues values_;
    std::vector<Bar> bars_;
};

}  // namespace sarvo::column
