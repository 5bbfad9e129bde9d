/*
 * Tests a column section model and its strength check against tabulated worked results and against
 * sums computed independently inside the tests. Each test builds a ColumnCase, usually from
 * StartupColumnInput with a few fields overwritten, and turns it into a ColumnSection. It then
 * either runs CheckColumn on it or walks the section's ultimate path. The path is walked through
 * DirectionOf and DomainSpans, then PlaneOfDomain, FieldOf and PlaneForces, or PointOfPath,
 * PlaneAtN and Contour. Results are compared with tolerances scaled by the section's ForceScale,
 * so one tolerance rule fits sections of any size.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/column/column_check.h"
#include "tests/support/column_input.h"

// Sarvo Pilar's model and check against the published worked examples and against
// independent computations: a fibre sum, the textbook block of the parabola-rectangle
// diagram, the contour's symmetries and the path's ends.

namespace sarvo::column {
namespace {

using testing::ColumnCase;

using testing::StartupColumnInput;

// Only the eleven listed fields are overwritten; every other field, such as Gms or the typed
// minimum moments, keeps its start-up value.
ColumnCase Column(double fck, double fyk, double hx, double hy, double dl, int nx, int ny, double fi, double NSd,
                   double MxSd, double MySd) {
    ColumnCase in = StartupColumnInput();
    in.fck = fck;
    in.fyk = fyk;
    in.hx = hx;
    in.hy = hy;
    in.dl = dl;
    in.nx = nx;
    in.ny = ny;
    in.fi = fi;
    in.NSd = NSd;
    in.MxSd = MxSd;
    in.MySd = MySd;
    return in;
}

// The published values are given to seven digits; they are compared with the
// tolerance of their source: 3e-6 of the force scale for forces, that times the larger
// side for moments, relative 3e-6 for the factors.
struct Tolerances {
    double force;
    double moment;
};

// Both tolerances grow with the section, so a 60 × 20 section is checked as loosely, relative to
// its forces, as a 19 × 19 one.
Tolerances TolerancesOf(const ColumnSection& s) {
    const double force = 3e-6 * s.ForceScale();
    // The moment tolerance is the force tolerance times a lever arm no longer than the larger
    // side, since no force in the section acts farther out than that.
    return {force, force * std::max(s.input().hx, s.input().hy)};
}

struct WorkedExample {
    int number;
    ColumnCase input;
    double Nt, Nc, FS, MxRd, MyRd;
    double FSmin;  // -1: the envelope does not apply
    double Aprox;  // -1: none
    bool adequate;
    int domain;    // of the resisting plane, -1 where not given
    double theta;  // of the resisting plane, -1 where not given
};

// Each example checks the section's axial ends (Nt, Nc) and the check's factors and resisting
// moments. It also checks whether the minimum-moment envelope applies, whether an approximate
// factor exists, the verdict, and, where given, the domain and direction of the resisting plane.
TEST(CheckColumn, WorkedExamples) {
    ColumnCase noMoments = StartupColumnInput();
    noMoments.MxSd = 0;
    noMoments.MySd = 0;
    ColumnCase tooMuchN = StartupColumnInput();
    tooMuchN.NSd = 5000;
    ColumnCase largerMoments = StartupColumnInput();
    largerMoments.MxSd = 4500;
    largerMoments.MySd = 9000;
    ColumnCase typedEnvelope = StartupColumnInput();
    typedEnvelope.Mxmin = 5000;
    typedEnvelope.Mymin = 9000;
    // Examples 7 and 8 expect FS = 0: example 7 has no moments, and example 8 has NSd = 5000 above
    // Nc ≈ 2331.8. Examples 10 and 11 expect an inadequate column: example 10 has FS ≈ 0.973, and
    // example 11 has FS ≈ 1.498 but FSmin ≈ 0.509.
    const WorkedExample examples[] = {
        {1, StartupColumnInput(), -874.1823, 2331.799, 1.459725, 4379.174, 8758.349, 2.600334, 0.6891395, true, 4,
         18.77308},
        {2, Column(30, 500, 40, 40, 5, 4, 4, 20, 2500, 8000, 8000), -1639.092, 4428.982, 1.859776, 14878.21, 14878.21,
         3.117179, 0.5438379, true, 4, 45},
        {3, Column(60, 500, 30, 60, 4.5, 3, 6, 20, 3000, 10000, -15000), -1912.274, 7500.5, 2.0027, 20027, -30040.51,
         3.965875, 0.4390094, true, 4, 338.2228},
        {4, Column(90, 500, 25, 25, 4, 3, 3, 16, 2000, 1000, 500), -699.3458, 3238.54, 4.73438, 4734.38, 2367.19,
         1.120943, 0.1459712, true, 5, 26.88986},
        {5, Column(25, 500, 20, 40, 4, 2, 3, 12.5, -100, 500, 1500), -320.1351, 1512.36, 2.29254, 1146.27, 3438.81, -1,
         0.5697414, true, 3, -1},
        {6, Column(25, 500, 30, 30, 4, 3, 3, 16, 50, 4000, 2000), -699.3458, 2017.225, 1.771166, 7084.665, 3542.333,
         63.70211, 0.5833589, true, 3, -1},
        {7, noMoments, -874.1823, 2331.799, 0, 0, 0, 2.600334, 0, true, -1, -1},
        {8, tooMuchN, -874.1823, 2331.799, 0, 0, 0, 0, -1, false, -1, -1},
        {9, Column(40, 500, 19, 19, 3, 2, 2, 10, 600, -900, 900), -136.591, 1001.032, 1.640423, -1476.381, 1476.381,
         1.681093, 0.6302956, true, 4, 135},
        {10, largerMoments, -874.1823, 2331.799, 0.9731498, 4379.174, 8758.349, 2.600334, 1.121028, false, 4,
         18.77308},
        {11, Column(25, 500, 20, 20, 4, 2, 2, 12.5, 700, 500, 0), -213.4234, 805.8591, 1.497895, 748.9474, 0, 0.5091782,
         0.6157756, false, 5, -1},
        {12, typedEnvelope, -874.1823, 2331.799, 1.459725, 4379.174, 8758.349, 1.260081, 0.6891395, true, 4, 18.77308},
        {13, Column(20, 500, 14, 30, 3, 2, 3, 8, 300, 500, 800), -131.1273, 633.0068, 1.709717, 854.8585, 1367.774,
         2.084821, 0.5739965, true, -1, -1},
        {14, Column(25, 500, 20, 20, 4, 5, 5, 25, 1500, 2000, -1000), -3414.775, 3786.603, 4.03933, 8078.661, -4039.33,
         2.749979, 0.1901228, true, -1, -1},
        {15, Column(25, 500, 60, 20, 4, 2, 2, 10, 400, 1000, 1000), -136.591, 1948.607, 3.688042, 3688.042, 3688.042,
         4.634207, 0.2425361, true, -1, -1},
    };
    for (const WorkedExample& e : examples) {
        const ColumnSection section(e.input);
        const Tolerances tol = TolerancesOf(section);
        const ColumnCheck check = CheckColumn(section, e.input);
        const std::string at = "example " + std::to_string(e.number);
        EXPECT_NEAR(section.values().Nt, e.Nt, tol.force) << at;
        EXPECT_NEAR(section.values().Nc, e.Nc, tol.force) << at;
        // The tolerance is relative to the expected value, so where FS is expected to be 0
        // (examples 7 and 8) only an exact 0 passes.
        EXPECT_NEAR(check.FS, e.FS, 3e-6 * e.FS) << at;
        EXPECT_NEAR(check.MxRd, e.MxRd, tol.moment) << at;
        EXPECT_NEAR(check.MyRd, e.MyRd, tol.moment) << at;
        // The envelope is expected to apply exactly where the table gives an FSmin, so example 5,
        // at −1, must report that it does not apply.
        EXPECT_EQ(check.envelopeApplies, e.FSmin >= 0) << at;
        if (e.FSmin >= 0) {
            EXPECT_NEAR(check.FSmin, e.FSmin, 3e-6 * e.FSmin) << at;
        }
        // Example 8 is the only one with no approximate factor. Example 7 expects one of exactly
        // 0, since its relative tolerance is then 0 too.
        EXPECT_EQ(check.Aprox.has_value(), e.Aprox >= 0) << at;
        if (e.Aprox >= 0) {
            EXPECT_NEAR(check.Aprox.value_or(-1), e.Aprox, 3e-6 * e.Aprox) << at;
        }
        EXPECT_EQ(check.Adequate(), e.adequate) << at;
        if (e.domain >= 0) {
            ASSERT_TRUE(check.resisting) << at;
            // The resisting plane's Domain value is used as an index into six entries, so the
            // enum's six values must keep this order.
            constexpr int kDomainNumber[] = {1, 2, 3, 4, 4, 5};  // 4a counts as 4 here
            EXPECT_EQ(kDomainNumber[static_cast<int>(check.resisting->point.domain)], e.domain) << at;
        }
        // Dereferencing resisting here rests on the ASSERT above: every example with a theta also
        // gives a domain.
        if (e.theta >= 0) {
            EXPECT_NEAR(check.resisting->direction.theta, e.theta, 1e-5) << at;
        }
    }
}

// Below fck 50 the table keeps n = 2, εc2 = 0.2 % and εcu = 0.35 %. Above it, all four parameters
// change with the class, as the rows for 60 and 90 show.
TEST(ColumnValues, ParametersAcrossTheClasses) {
    const struct {
        double fck, etac, n, Epc2, Epcu;
    } cases[] = {
        {20, 1, 2, 0.2, 0.35},
        {50, 0.9283178, 2, 0.2, 0.35},
        {60, 0.8735805, 1.58954, 0.2288018, 0.28835},
        {90, 0.7631428, 1.4, 0.26, 0.26},  // εc2 capped at εcu
    };
    for (const auto& c : cases) {
        ColumnCase in = StartupColumnInput();
        in.fck = c.fck;
        const ColumnValues v = ColumnSection(in).values();
        EXPECT_NEAR(v.etac, c.etac, 3e-6 * c.etac) << c.fck;
        EXPECT_NEAR(v.n, c.n, 3e-6 * c.n) << c.fck;
        EXPECT_NEAR(v.Epc2, c.Epc2, 3e-6 * c.Epc2) << c.fck;
        EXPECT_NEAR(v.Epcu, c.Epcu, 3e-6 * c.Epcu) << c.fck;
        // The design stress must come out exactly, not just nearly, as 0.85 · ηc · fcd, which pins
        // down how it is computed.
        EXPECT_DOUBLE_EQ(v.Sgcd, 0.85 * v.etac * v.fcd) << c.fck;
    }
    ColumnCase c60 = StartupColumnInput();
    c60.fck = 60;
    // 3.182329 = 0.85 · 0.8735805 · fcd, which holds with fcd ≈ 4.2857, that is 60 / 14.
    EXPECT_NEAR(ColumnSection(c60).values().Sgcd, 3.182329, 3e-6 * 3.182329);
}

TEST(CheckColumn, StartupContourRowsAndSemiAxes) {
    const ColumnSection section(StartupColumnInput());
    const Tolerances tol = TolerancesOf(section);
    const ColumnCheck check = CheckColumn(section, StartupColumnInput());
    // At 5° per point, row 0 is θ = 0, row 9 is θ = 45° and row 18 is θ = 90°. The first and last
    // of these are where the contour meets the two semi-axes.
    const std::vector<ContourPoint> contour = MirroredContour(check.quarter, 2);  // every 5°
    ASSERT_EQ(contour.size(), 72u);
    EXPECT_NEAR(check.MRdxx, 6666.193, tol.moment);
    EXPECT_NEAR(check.MRdyy, 16116.69, tol.moment);
    // The minimum moments are compared exactly, as they are products of the input's forces and
    // sizes rather than results of an iteration.
    EXPECT_DOUBLE_EQ(check.Mxmin, 2520);
    EXPECT_DOUBLE_EQ(check.Mymin, 3600);
    const struct {
        int row;
        double Epb, Mx, My;
    } rows[] = {{0, -0.1431239, 6666.193, 0}, {9, -0.1650738, 1879.529, 14074.14}};
    for (const auto& r : rows) {
        const ContourPoint& p = contour[r.row];
        EXPECT_EQ(p.point.domain, Domain::D4) << r.row;
        // A top strain of exactly 0.35 is εcu at this class, the strain that bounds domain 4
        // planes in these rows.
        EXPECT_DOUBLE_EQ(p.point.plane.top, 0.35) << r.row;
        EXPECT_NEAR(p.point.plane.bottom, r.Epb, 3e-6 * 0.35) << r.row;
        // Every contour point lies at the design axial force, 1200 here, to within 1e-9 of the
        // force scale.
        EXPECT_NEAR(p.point.forces.N, 1200, 1e-9 * section.ForceScale()) << r.row;
        EXPECT_NEAR(p.point.forces.Mx, r.Mx, tol.moment) << r.row;
        EXPECT_NEAR(p.point.forces.My, r.My, tol.moment) << r.row;
    }
    // At θ = 90° the Mx part must vanish to within a billionth of the moment tolerance, and My
    // must equal MRdyy.
    EXPECT_NEAR(contour[18].point.forces.Mx, 0, 1e-9 * tol.moment);
    EXPECT_NEAR(contour[18].point.forces.My, 16116.69, tol.moment);
}

// The exact integration against a fine fibre sum, on planes of every domain and of
// directions that cut the section's corners differently, in classes with n = 2 and not.
TEST(ColumnSection, ExactIntegrationAgreesWithAFibreSum) {
    // 800 × 800 cells give 640 000 midpoint samples of the concrete per plane, fine enough for the
    // 2e-6 tolerance.
    constexpr int kFibres = 800;
    for (const double fck : {25.0, 70.0}) {
        ColumnCase in = StartupColumnInput();
        in.fck = fck;
        const ColumnSection section(in);
        const double scale = section.ForceScale();
        for (const double theta : {0.0, 30.0, 112.5, 250.0}) {
            const Direction direction = DirectionOf(section, theta);
            const auto spans = DomainSpans(section, direction);
            for (int d = 0; d < kDomainCount; ++d) {
                // Each plane is taken 60 % along its domain's span, away from the ends shared with
                // the neighbouring domains.
                const double p = spans[d].from + 0.6 * (spans[d].to - spans[d].from);
                const StrainField f = FieldOf(PlaneOfDomain(static_cast<Domain>(d), p, section, direction), direction);
                const ColumnForces exact = section.PlaneForces(f);
                ColumnForces fibres;
                const double dx = in.hx / kFibres;
                const double dy = in.hy / kFibres;
                for (int i = 0; i < kFibres; ++i) {
                    for (int j = 0; j < kFibres; ++j) {
                        const double x = -in.hx / 2 + (i + 0.5) * dx;
                        const double y = -in.hy / 2 + (j + 0.5) * dy;
                        // Midpoint rule: each cell's stress is taken at its centre's strain, e0 +
                        // kx·x + ky·y, and weighted by the cell area.
                        const double force = section.ConcreteStress(f.e0 + f.kx * x + f.ky * y) * dx * dy;
                        fibres.N += force;
                        fibres.Mx += force * x;
                        fibres.My += force * y;
                    }
                }
                for (const Bar& bar : section.bars()) {
                    const double strain = f.e0 + f.kx * bar.x + f.ky * bar.y;
                    // The concrete cells already counted concrete where each bar sits. Each bar
                    // therefore adds steel stress minus concrete stress over its area, so that
                    // area is not counted twice.
                    const double force =
                        section.values().Ab * (section.SteelStress(strain) - section.ConcreteStress(strain));
                    fibres.N += force;
                    fibres.Mx += force * bar.x;
                    fibres.My += force * bar.y;
                }
                const std::string at = "fck " + std::to_string(fck) + " theta " + std::to_string(theta) +
                                       " domain " + std::to_string(d);
                EXPECT_NEAR(exact.N, fibres.N, 2e-6 * scale) << at;
                EXPECT_NEAR(exact.Mx, fibres.Mx, 2e-6 * scale * in.hy) << at;
                EXPECT_NEAR(exact.My, fibres.My, 2e-6 * scale * in.hy) << at;
            }
        }
    }
}

// θ = 0 is bending about y alone: with εcu = 0.35 %, εc2 = 0.2 % and n = 2 the
// compressed concrete is the textbook block, (17/21)·σcd·b·x acting 99/238·x below the
// compressed face.
TEST(ColumnSection, DirectionZeroIsTheTextbookUniaxialBlock) {
    const ColumnSection section(StartupColumnInput());
    const ColumnInput& in = section.input();
    const ColumnValues& v = section.values();
    const Direction direction = DirectionOf(section, 0);
    // The three neutral-axis depths are in domain 3, where the top strain is εcu and the block
    // formula holds.
    for (const double x : {6.0, 10.0, 14.5}) {
        const ColumnForces f =
            section.PlaneForces(FieldOf(PlaneOfDomain(Domain::D3, x, section, direction), direction));
        // 17/21 · σcd · b · x is the parabola-rectangle block's resultant. Its depth runs across
        // hx, so its width is hy.
        const double Rc = 17.0 / 21 * v.Sgcd * in.hy * x;
        double N = Rc;
        // The compressed face is at x = +hx/2, so the resultant's coordinate is hx/2 − 99/238 · x.
        // In these forces Mx sums force times x.
        double Mx = Rc * (in.hx / 2 - 99.0 / 238 * x);
        for (const Bar& bar : section.bars()) {
            // A bar at coordinate x lies hx/2 − bar.x below the compressed face. Its strain falls
            // linearly from εcu at the face to zero at depth x, and is negative below it.
            const double strain = v.Epcu * (x - (in.hx / 2 - bar.x)) / x;
            const double force = v.Ab * (section.SteelStress(strain) - section.ConcreteStress(strain));
            N += force;
            Mx += force * bar.x;
        }
        EXPECT_NEAR(f.N, N, 1e-10 * section.ForceScale()) << x;
        EXPECT_NEAR(f.Mx, Mx, 1e-10 * section.ForceScale() * in.hx) << x;
        EXPECT_NEAR(f.My, 0, 1e-10 * section.ForceScale() * in.hy) << x;
    }
}

// A direction a hair off an axis turns the rectangle by as much: its corners' s all but
// meet in pairs, and the chord and the parabola must not lose their precision there.
TEST(ColumnSection, DirectionsAHairOffAnAxisGiveTheAxisForces) {
    ColumnCase in = StartupColumnInput();
    in.hy = 20;
    const ColumnSection section(in);
    for (const double axis : {0.0, 90.0}) {
        const Direction exact = DirectionOf(section, axis);
        // An angle off by 3e-14 degrees turns the section by that much, so corners that meet at
        // the axis separate only by rounding-size amounts.
        const Direction off = DirectionOf(section, axis + 3e-14);
        // The spans come from the exact direction and are used for both, so the same parameter p
        // is compared at the axis and just off it.
        const auto spans = DomainSpans(section, exact);
        for (int d = 0; d < kDomainCount; ++d) {
            for (const double f : {0.0, 0.5, 1.0}) {
                const double p = spans[d].from + f * (spans[d].to - spans[d].from);
                const ColumnForces a = PointOfPath(static_cast<Domain>(d), p, section, exact).forces;
                const ColumnForces b = PointOfPath(static_cast<Domain>(d), p, section, off).forces;
                EXPECT_NEAR(a.N, b.N, 1e-9 * section.ForceScale()) << axis << " domain " << d << " at " << f;
            }
        }
    }
    // A ray a hair off the axis meets the contour where the axis does.
    for (const double MySd : {1e-12, -1e-12, 1e-9, -1e-9}) {
        ColumnCase c = StartupColumnInput();
        c.hy = 20;
        c.fi = 12.5;
        c.ny = 2;
        c.NSd = 700;
        c.MxSd = 500;
        c.MySd = MySd;
        // This section matches example 11, whose moment lies on the axis; a MySd as small as
        // ±1e-12 must leave its factor 1.497895 unchanged.
        EXPECT_NEAR(CheckColumn(ColumnSection(c), c).FS, 1.497895, 3e-6 * 1.497895) << MySd;
    }
}

TEST(UltimatePath, EndsArePureTensionAndPureCompression) {
    // The third steel cannot yield within its 1 % (εyd = 1.49 %): pure tension is
    // As · Es · 1 %, not −As · fyd.
    for (const auto& [fck, Gms] : {std::pair{30.0, 1.15}, {90.0, 1.15}, {25.0, 0.16}}) {
        ColumnCase in = StartupColumnInput();
        in.fck = fck;
        in.Gms = Gms;
        const ColumnSection section(in);
        // 21000 × 1 / 100 is the steel stress at 1 % strain. Pure tension is the full steel area
        // at that stress or at fyd, whichever is smaller.
        EXPECT_DOUBLE_EQ(section.values().Nt,
                         -section.values().As * std::min(section.values().fyd, 21000 * 1.0 / 100));
        for (const double theta : {0.0, 33.0, 90.0, 200.0}) {
            const Direction direction = DirectionOf(section, theta);
            const auto spans = DomainSpans(section, direction);
            // The start of domain 1's span and the end of domain 5's span are the two ends of the
            // path, for any direction.
            const double tension = PointOfPath(Domain::D1, spans[0].from, section, direction).forces.N;
            const double compression = PointOfPath(Domain::D5, spans[5].to, section, direction).forces.N;
            EXPECT_NEAR(tension, section.values().Nt, 1e-12 * section.ForceScale()) << theta;
            EXPECT_NEAR(compression, section.values().Nc, 1e-12 * section.ForceScale()) << theta;
        }
    }
}

// The plane of an N, found without a hint, from a hint in any domain (a plane of this
// direction or another's), or within 1e-13 from one, against a bisection of the domain
// whose ends bracket N (each domain's ends weighed on their own). The third steel cannot
// yield within its 1 %: domain 3 has no length.
TEST(UltimatePath, PlaneOfAnNFromAHintInAnyDomain) {
    for (const auto& [fck, Gms] : {std::pair{30.0, 1.15}, {70.0, 1.15}, {25.0, 0.16}}) {
        ColumnCase in = StartupColumnInput();
        in.fck = fck;
        in.Gms = Gms;
        const ColumnSection section(in);
        const double scale = section.ForceScale();
        const double Nt = section.values().Nt;
        const double Nc = section.values().Nc;
        for (const double theta : {0.0, 33.0, 90.0}) {
            const Direction direction = DirectionOf(section, theta);
            const auto spans = DomainSpans(section, direction);
            // One hint per domain of nonzero length: the path point at the span's middle, given as
            // slope the secant of N across the whole span.
            std::vector<PathPoint> hints;
            for (int k = 0; k < kDomainCount; ++k) {
                const DomainSpan span = spans[k];
                if (span.to > span.from) {
                    const Domain domain = static_cast<Domain>(k);
                    PathPoint hint = PointOfPath(domain, (span.from + span.to) / 2, section, direction);
                    hint.slope = (PointOfPath(domain, span.to, section, direction).forces.N -
                                  PointOfPath(domain, span.from, section, direction).forces.N) /
                                 (span.to - span.from);
                    hints.push_back(hint);
                }
            }
            // i = −1 and i = 13 fall 0.01 · scale outside [Nt, Nc]. Values 0 to 12 split the range
            // into twelfths, with i = 0 at Nt and i = 12 at Nc.
            for (int i = -1; i <= 13; ++i) {
                const double N = i < 0 ? Nt - 0.01 * scale : i > 12 ? Nc + 0.01 * scale : Nt + (Nc - Nt) * i / 12;
                const std::string where = "fck " + std::to_string(fck) + " θ " + std::to_string(theta) + " N " +
                                          std::to_string(N);
                std::optional<UltimatePlane> expected;
                // The reference search runs only for N within [Nt, Nc] and stops at the first
                // domain that holds N.
                for (int k = 0; k < kDomainCount && !expected && N >= Nt && N <= Nc; ++k) {
                    const Domain domain = static_cast<Domain>(k);
                    double low = spans[k].from;
                    double high = spans[k].to;
                    // A domain is searched only if it has length and its upper end reaches N.
                    // Domains before it are passed over because their N stays below the target.
                    if (!(high > low) || PointOfPath(domain, high, section, direction).forces.N < N) {
                        continue;
                    }
                    // 200 halvings shrink the bracket far below double precision. The `high` end
                    // is kept, since its N is never below the target.
                    for (int step = 0; step < 200; ++step) {
                        const double middle = (low + high) / 2;
                        (PointOfPath(domain, middle, section, direction).forces.N < N ? low : high) = middle;
                    }
                    expected = PlaneOfDomain(domain, high, section, direction);
                }
                // The reference plane must exist just for the thirteen forces from Nt to Nc, and
                // not for the two outside.
                ASSERT_EQ(expected.has_value(), i >= 0 && i <= 12) << where;
                // At the ends, i = 0 and 12, the forces are met only to 1e-12 of the scale rather
                // than 1e-13.
                const double close = (i == 0 || i == 12 ? 1e-12 : 1e-13) * scale;
                // Three ways of finding the plane are pooled here: without a hint, with each
                // domain's hint, and starting from each hint.
                std::vector<std::optional<PathPoint>> exact{PlaneAtN(section, direction, N)};
                for (const PathPoint& hint : hints) {
                    exact.push_back(PlaneAtN(section, direction, N, &hint));
                    exact.push_back(PlaneAtNFrom(section, direction, N, hint));  // a plane of this direction
                    // PlaneNearN is held to the target N twice: through the point it returns, and
                    // through ForcesOf recomputed from its plane alone.
                    const std::optional<PathPoint> near = PlaneNearN(section, direction, N, hint);
                    ASSERT_EQ(near.has_value(), expected.has_value()) << where;
                    if (near) {
                        EXPECT_NEAR(near->forces.N, N, close) << where;
                        EXPECT_NEAR(ForcesOf(near->plane, section, direction).N, N, close) << where;
                    }
                }
                for (const std::optional<PathPoint>& found : exact) {
                    ASSERT_EQ(found.has_value(), expected.has_value()) << where;
                    // At Nt and Nc the planes of a stretch of the path share N: the
                    // plane is any of them.
                    if (found && i > 0 && i < 12) {
                        // Away from the ends the strain pair is unique, so the top and bottom
                        // strains must match the bisection's to 1e-12.
                        EXPECT_NEAR(found->plane.top, expected->top, 1e-12) << where;
                        EXPECT_NEAR(found->plane.bottom, expected->bottom, 1e-12) << where;
                    }
                    if (found) {
                        EXPECT_NEAR(found->forces.N, N, 1e-12 * scale) << where;
                    }
                }
            }
        }
    }
}

// The contour is found in the quarter 0 ≤ θ ≤ 90 and mirrored: each mirrored plane is
// the one its own direction gives, on bars laid out of their own (2·nx + 2·ny − 4 of
// them, so the mirrored bar is another bar).
TEST(Contour, MirroredQuarterIsTheContourOfEveryDirection) {
    for (const double fck : {25.0, 70.0}) {
        ColumnCase in = StartupColumnInput();
        in.fck = fck;
        // With nx = 3 the layout has 2 · 3 + 2 · ny − 4 bars, so a bar's mirror image is a
        // different bar of the section.
        in.nx = 3;
        const ColumnSection section(in);
        // 144 points across the full turn put them 2.5° apart, which is the θ each index is
        // checked against below.
        const std::vector<ContourPoint> contour = Contour(section, 1500, 144);
        ASSERT_EQ(contour.size(), 144u);
        const double tol = 1e-9 * section.ForceScale() * in.hy;
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const double theta = 2.5 * static_cast<double>(i);
            const Direction direction = DirectionOf(section, theta);
            // The reference plane is solved afresh in each direction without mirroring, so
            // mirroring the quarter must reproduce it.
            const PathPoint direct = *PlaneAtN(section, direction, 1500);
            const ContourPoint& p = contour[i];
            EXPECT_DOUBLE_EQ(p.direction.theta, theta);
            EXPECT_NEAR(p.direction.cos, direction.cos, 1e-15) << theta;
            EXPECT_NEAR(p.direction.sin, direction.sin, 1e-15) << theta;
            EXPECT_EQ(p.point.domain, direct.domain) << theta;
            EXPECT_NEAR(p.point.plane.bottom, direct.plane.bottom, 1e-12) << theta;
            EXPECT_NEAR(p.point.forces.N, 1500, 1e-9 * section.ForceScale()) << theta;
            EXPECT_NEAR(p.point.forces.Mx, direct.forces.Mx, tol) << theta;
            EXPECT_NEAR(p.point.forces.My, direct.forces.My, tol) << theta;
        }
    }
}

TEST(CheckColumn, TripleOnTheRayThroughAContourPointHasFactorOne) {
    ColumnCase in = StartupColumnInput();
    in.fck = 60;
    // The five angles fall in every quadrant, so mirrored parts of the contour are hit too.
    for (const double theta : {3.0, 47.5, 101.0, 188.8, 271.0}) {
        const ColumnSection probe(in);
        const ContourPoint p{DirectionOf(probe, theta), *PlaneAtN(probe, DirectionOf(probe, theta), in.NSd)};
        // Taking the contour point's moments as the design moments puts the design point on the
        // contour at that θ, so its ray meets the contour at factor 1. These moments also stay in
        // `in` for the next angle's probe.
        in.MxSd = p.point.forces.Mx;
        in.MySd = p.point.forces.My;
        EXPECT_NEAR(CheckColumn(ColumnSection(in), in).FS, 1, 1e-9) << theta;
    }
}

TEST(CheckColumn, AtTheEndsTheContourIsTheOrigin) {
    for (const bool tension : {true, false}) {
        ColumnCase in = StartupColumnInput();
        const ColumnSection probe(in);
        // An NSd equal to Nt or Nc leaves no room for moment: every factor and semi-axis must be
        // 0, with no approximate factor and an inadequate verdict.
        in.NSd = tension ? probe.values().Nt : probe.values().Nc;
        const ColumnCheck check = CheckColumn(ColumnSection(in), in);
        EXPECT_EQ(check.range, AxialRange::AtAnEnd);
        EXPECT_EQ(check.FS, 0);
        EXPECT_EQ(check.FSmin, 0);
        EXPECT_EQ(check.MRdxx, 0);
        EXPECT_EQ(check.MRdyy, 0);
        EXPECT_FALSE(check.Aprox);
        EXPECT_FALSE(check.Adequate());
        // Even at an end, the quarter still mirrors into the 72 points of a 5° contour.
        EXPECT_EQ(MirroredContour(check.quarter, 2).size(), 72u);
    }
}

}  // namespace
}  // namespace sarvo::column
