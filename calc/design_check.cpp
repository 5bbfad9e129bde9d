#include "calc/design_check.h"

#include <cmath>
#include <limits>

namespace sarvo {

namespace {

// The pair's direction, of unit length, in the (M, N) plane.
struct Ray {
    double M;
    double N;

    // Zero where a point lies on the line of the ray; its sign tells the side.
    double Across(const SectionForces& p) const { return p.M * N - p.N * M; }
    double Along(const SectionForces& p) const { return p.M * M + p.N * N; }
};

bool OppositeSigns(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

class RayCrossing {
public:
    RayCrossing(const DiagramInput& input, const DiagramValues& values, const InteractionDiagram& diagram, Ray ray)
        : input_(input), values_(values), diagram_(diagram), ray_(ray) {}

    // The distance along the ray of the nearest crossing in front of the origin, or
    // infinity.
    double Nearest() {
        if (ray_.Across(diagram_.plus[0]) == 0) {
            Consider(diagram_.plus[0]);  // pure tension, shared by both sides
        }
        for (const Side side : {Side::Plus, Side::Minus}) {
            const auto& forces = side == Side::Plus ? diagram_.plus : diagram_.minus;
            for (int index = 1; index < kPlanesPerSide; ++index) {
                const double before = ray_.Across(forces[index - 1]);
                const double after = ray_.Across(forces[index]);
                if (after == 0) {
                    Consider(forces[index]);
                } else if (OppositeSigns(before, after)) {
                    Consider(Bisect(side, index, before));
                }
            }
        }
        return nearest_;
    }

private:
    void Consider(const SectionForces& point) {
        const double along = ray_.Along(point);
        if (along > 0 && along < nearest_) {
            nearest_ = along;
        }
    }

    // The point where the step that ends at plane `index` crosses the ray, to the last
    // bit of its parameter.
    SectionForces Bisect(Side side, int index, double acrossBefore) {
        const Domain domain = DomainOfPlane(index);
        const DomainSpan& span = diagram_.spans[static_cast<int>(domain)];
        const int step = index - kStepsPerDomain * static_cast<int>(domain);
        double low = DomainParameter(span, step - 1);
        double high = DomainParameter(span, step);
        SectionForces point = side == Side::Plus ? diagram_.plus[index] : diagram_.minus[index];
        // Each halving gains a bit; a double has 53, so the bound only guards a NaN.
        for (int i = 0; i < 200; ++i) {
            const double middle = low + (high - low) / 2;
            if (middle == low || middle == high) {
                break;
            }
            point = PlaneForces(input_, values_, PlaneOfDomain(domain, middle, input_, values_), side);
            const double across = ray_.Across(point);
            if (across == 0) {
                break;
            }
            if (OppositeSigns(acrossBefore, across)) {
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
    check.FS = distance / length;
    check.NRd = check.FS * input.NSd;
    check.MRd = check.FS * input.MSd;
    return check;
}

}  // namespace sarvo
