#include "programs/diagrama/design_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace sarvo::diagrama {

namespace {

// The pair's direction, of unit length, in the (M, N) plane.
struct Ray {
    double M;
    double N;

    // Zero where a point lies on the line of the ray; its sign tells the side.
    double Across(const SectionForces& p) const { return p.M * N - p.N * M; }
    double Along(const SectionForces& p) const { return p.M * M + p.N * N; }

    // The side of the ray's line a point lies on, 0 where it lies on the line within
    // the rounding of its forces: a piece of the curve that runs along the ray (the
    // only layer stretched in domain 1, on a line through the origin) is on it all
    // along, not on either side by chance.
    int Side(const SectionForces& p) const {
        const double across = Across(p);
        if (std::fabs(across) <= kOnTheLine * (std::fabs(p.M * N) + std::fabs(p.N * M))) {
            return 0;
        }
        return across < 0 ? -1 : 1;
    }

    static constexpr double kOnTheLine = 16 * std::numeric_limits<double>::epsilon();
};

bool OppositeSides(int a, int b) { return a * b < 0; }

bool PivotB(Domain domain) { return domain == Domain::D3 || domain == Domain::D4 || domain == Domain::D4a; }

// Within a domain, between the places where the curve may turn sharply (a layer reaching
// ±εyd, the block reaching the far face), every force is a rational function of the
// domain's parameter p whose denominator this weight clears: the neutral-axis depth is
// d·p/(1 + p) under pivot A and h·(…)/(εc2 − p) under pivot C, and the layers' strains
// go as 1/x under pivot B. So Weight(p) · Across(p) is a cubic in p there, and the weight
// is positive inside the domain.
double Weight(Domain domain, double p, const DiagramValues& v) {
    switch (domain) {
        case Domain::D1:
        case Domain::D2:
            return (1 + p) * (1 + p);
        case Domain::D3:
        case Domain::D4:
        case Domain::D4a:
            return p;
        case Domain::D5:
            break;
    }
    return (v.Epc2 - p) * (v.Epc2 - p);
}

double StrainAtDepth(const StrainPlane& plane, double y, double h) {
    return plane.top + (plane.bottom - plane.top) * y / h;
}

// The domain's ends and the places between them where the curve may turn sharply, in
// order. A layer's strain is linear in p (pivots A and C) or in 1/p (pivot B), so where it
// reaches ±εyd follows from its strains at the domain's ends; the block reaches the far
// face (λ·x = h) only under pivot C.
std::vector<double> SmoothPieceEnds(Domain domain, const DomainSpan& span, const DiagramInput& in,
                                    const DiagramValues& v) {
    if (!(span.to > span.from)) {
        return {};  // domain 3 when x34 = x23: no length
    }
    const bool inverse = PivotB(domain);
    auto linear = [inverse](double p) { return inverse ? 1 / p : p; };
    const StrainPlane first = PlaneOfDomain(domain, span.from, in, v);
    const StrainPlane last = PlaneOfDomain(domain, span.to, in, v);
    std::vector<double> ends{span.from, span.to};
    for (const double y : {in.dl, in.h - in.dl}) {
        const double s0 = StrainAtDepth(first, y, in.h);
        const double s1 = StrainAtDepth(last, y, in.h);
        for (const double yield : {-v.Epyd, v.Epyd}) {
            if ((yield - s0) * (yield - s1) < 0) {
                const double u = linear(span.from) + (yield - s0) * (linear(span.to) - linear(span.from)) / (s1 - s0);
                ends.push_back(linear(u));
            }
        }
    }
    if (domain == Domain::D5) {
        // x = h·(εc2 − p·(1 − b))/(εc2 − p) with b = εc2/εcu; λ·x = h solved for p.
        const double below = v.Epc2 / v.Epcu;
        ends.push_back(v.Epc2 * (1 - v.lambda) / (1 - v.lambda + v.lambda * below));
    }
    std::erase_if(ends, [&](double p) { return !(p >= span.from && p <= span.to); });
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    return ends;
}

// Where the cubic through g(0), g(1), g(2), g(3) may turn, as s in (0, 3): the roots of
// its derivative and, to be safe where they nearly meet, the point between them. A cut
// too many only costs a few evaluations.
std::vector<double> TurningPoints(const std::array<double, 4>& g) {
    const double d1 = g[1] - g[0];
    const double d2 = g[2] - 2 * g[1] + g[0];
    const double d3 = g[3] - 3 * g[2] + 3 * g[1] - g[0];
    // g'(s) = a·s² + b·s + c, from Newton's form on the nodes 0, 1, 2, 3.
    const double a = d3 / 2;
    const double b = d2 - d3;
    const double c = d1 - d2 / 2 + d3 / 3;
    std::vector<double> roots;
    if (a == 0) {
        if (b != 0) {
            roots.push_back(-c / b);
        }
    } else {
        roots.push_back(-b / (2 * a));
        const double discriminant = b * b - 4 * a * c;
        if (discriminant >= 0) {
            const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
            roots.push_back(q / a);
            if (q != 0) {
                roots.push_back(c / q);
            }
        }
    }
    std::erase_if(roots, [](double s) { return !(s > 0 && s < 3); });
    return roots;
}

class RayCrossing {
public:
    RayCrossing(const DiagramInput& input, const DiagramValues& values, const InteractionDiagram& diagram, Ray ray)
        : input_(input), values_(values), diagram_(diagram), ray_(ray) {}

    // The distance along the ray of the nearest crossing in front of the origin, or
    // infinity. Every domain of both sides is cut into pieces on which the distance from
    // the ray's line changes sign at most once, and each piece whose ends lie on either
    // side of the ray is bisected: no crossing between two sampled planes is missed, even
    // where the curve has a dent. Where two pieces meet, and where the sides meet at
    // pure tension and pure compression, one plane is computed twice by different
    // formulas; if its two values lie on either side of the ray, the ray crosses there.
    double Nearest() {
        std::array<End, 2> first{};
        std::array<End, 2> last{};
        for (const Side side : {Side::Plus, Side::Minus}) {
            std::optional<End> previous;
            for (int index = 0; index < kDomainCount; ++index) {
                const Domain domain = static_cast<Domain>(index);
                const std::vector<double> ends = SmoothPieceEnds(domain, diagram_.spans[index], input_, values_);
                for (std::size_t i = 1; i < ends.size(); ++i) {
                    const auto [start, end] = SearchPiece(side, domain, ends[i - 1], ends[i]);
                    if (previous) {
                        ConsiderJoin(*previous, start);
                    } else {
                        first[static_cast<int>(side)] = start;
                    }
                    previous = end;
                }
            }
            last[static_cast<int>(side)] = *previous;
        }
        ConsiderJoin(first[0], first[1]);
        ConsiderJoin(last[0], last[1]);
        return nearest_;
    }

private:
    struct End {
        SectionForces point;
        int side = 0;
    };

    SectionForces Forces(Side side, Domain domain, double p) const {
        return PlaneForces(input_, values_, PlaneOfDomain(domain, p, input_, values_), side);
    }

    // Two values of one plane on either side of the ray: it crosses between them, where
    // the chord from one to the other meets its line.
    void ConsiderJoin(const End& a, const End& b) {
        if (OppositeSides(a.side, b.side)) {
            const double fa = ray_.Across(a.point);
            const double fb = ray_.Across(b.point);
            const double t = fa / (fa - fb);
            Consider({a.point.N + (b.point.N - a.point.N) * t, a.point.M + (b.point.M - a.point.M) * t});
        }
    }

    // A smooth piece: the cubic Weight · Across through four of its planes tells where it
    // may turn; between those places Across keeps its sign or changes it once. Gives the
    // piece's two ends.
    std::pair<End, End> SearchPiece(Side side, Domain domain, double low, double high) {
        std::array<double, 4> g{};
        for (int i = 0; i < 4; ++i) {
            const double p = i == 3 ? high : low + (high - low) * i / 3;
            g[i] = Weight(domain, p, values_) * ray_.Across(Forces(side, domain, p));
        }
        std::vector<double> cuts{low, high};
        for (const double s : TurningPoints(g)) {
            cuts.push_back(low + (high - low) * s / 3);
        }
        std::sort(cuts.begin(), cuts.end());

        double start = low;
        const End first = ConsiderIfOnTheRay(Forces(side, domain, low));
        End before = first;
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            const double end = cuts[i];
            if (!(end > start)) {
                continue;
            }
            const End after = ConsiderIfOnTheRay(Forces(side, domain, end));
            if (OppositeSides(before.side, after.side)) {
                Consider(Bisect(side, domain, start, end, before.side));
            }
            start = end;
            before = after;
        }
        return {first, before};
    }

    End ConsiderIfOnTheRay(const SectionForces& point) {
        const int side = ray_.Side(point);
        if (side == 0) {
            Consider(point);
        }
        return {point, side};
    }

    void Consider(const SectionForces& point) {
        const double along = ray_.Along(point);
        if (along > 0 && along < nearest_) {
            nearest_ = along;
        }
    }

    // The point where the piece from `low` to `high` crosses the ray, to the last bit of
    // its parameter.
    SectionForces Bisect(Side side, Domain domain, double low, double high, int sideLow) const {
        SectionForces point = Forces(side, domain, high);
        // Each halving gains a bit; a double has 53, so the bound only guards a NaN.
        for (int i = 0; i < 200; ++i) {
            const double middle = low + (high - low) / 2;
            if (middle == low || middle == high) {
                break;
            }
            point = Forces(side, domain, middle);
            const int here = ray_.Side(point);
            if (here == 0) {
                break;
            }
            if (OppositeSides(sideLow, here)) {
                high = middle;
            } else {
                low = middle;
            }
        }
        return point;
    }

    const DiagramInput& input_;
    const DiagramValues& values_;
    const InteractionDiagram& diagram_;
    Ray ray_;
    double nearest_ = std::numeric_limits<double>::infinity();
};

}  // namespace

DesignCheck CheckDesignPair(const DiagramInput& input, const DiagramValues& values, const InteractionDiagram& diagram) {
    DesignCheck check;
    if (input.NSd == 0 && input.MSd == 0) {
        check.nullForces = true;
        return check;
    }
    const double length = std::hypot(input.MSd, input.NSd);
    const Ray ray{input.MSd / length, input.NSd / length};
    const double distance = RayCrossing(input, values, diagram, ray).Nearest();
    if (std::isinf(distance)) {
        return check;  // FS = 0: the ray never meets the curve
    }
    const double factor = distance / length;
    // A pair on the curve itself, to the rounding of its own digits, is on it: FS = 1.
    check.FS = std::fabs(factor - 1) <= 4 * std::numeric_limits<double>::epsilon() ? 1 : factor;
    check.NRd = check.FS * input.NSd;
    check.MRd = check.FS * input.MSd;
    return check;
}

}  // namespace sarvo::diagrama
