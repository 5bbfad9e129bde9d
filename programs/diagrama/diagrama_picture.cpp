/*
 * Draws the diagram into a Picture. DiagramPicture gives a broken rule's message alone, or calls
 * DrawDiagram. DrawDiagram bounds the curve, the origin and the design pair, pads the bounds and
 * builds a Scale. It then draws the curve, which returns where the domain names landed, and then
 * the axes, whose tick labels keep clear of those names. The ray, the cross and the verdict come
 * last. A drawing with any coordinate that is not finite is replaced by the out-of-range message.
 */
#include "programs/diagrama/diagrama_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/numbers/number_text.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/plot_scale.h"

namespace sarvo::diagrama {

namespace {

using namespace drawing;
using namespace drawing::palette;

constexpr Colour kBoundary = kCurve;
constexpr Colour kPair{0, 0, 0};

// The plot area, inside margins that hold the tick labels, the axis titles and the
// verdict line.
constexpr double kLeft = 56;
// With the 480-pixel picture the plot spans x 56 to 460 and y 30 to 424.
constexpr double kRight = kDiagramPictureSize - 20;
constexpr double kTop = 30;
constexpr double kBottom = kDiagramPictureSize - 56;
constexpr double kVerdictBaseline = kDiagramPictureSize - 16;

constexpr double kTickHalfLength = 3;
constexpr double kCrossHalfSize = 5;
constexpr double kBoundaryRadius = 2.5;
// The least gap between the labels of the vertical axis.
constexpr double kLeastVerticalGap = 36;

// From the diagram's (M, N) to the picture's pixels.
class Scale {
public:
    // Pixels per unit of M and of N; the bounds come from drawing::Padded, and a span of zero
    // would divide by zero here.
    Scale(double minM, double maxM, double minN, double maxN)
        : minM_(minM), minN_(minN), perM_((kRight - kLeft) / (maxM - minM)), perN_((kBottom - kTop) / (maxN - minN)) {}

    double X(double M) const { return kLeft + (M - minM_) * perM_; }
    // Pixel y grows downward, so a larger N is drawn higher.
    double Y(double N) const { return kBottom - (N - minN_) * perN_; }
    Point operator()(double M, double N) const { return {X(M), Y(N)}; }

private:
    double minM_;
    double minN_;
    double perM_;
    double perN_;
};

// Whether a tick label of `characters` centred at `at` would cover one of the domain
// names; such a label is left out, its tick stays.
bool Covers(Point at, double characters, const std::vector<Point>& names) {
    // Half the label's width plus one character of slack across, and the label size plus 2 pixels
    // up and down, count as touching a name.
    const double halfWidth = drawing::kCharacterWidth * characters / 2 + drawing::kCharacterWidth;
    return std::any_of(names.begin(), names.end(), [&](Point name) {
        return std::fabs(name.x - at.x) < halfWidth && std::fabs(name.y - at.y) < kLabelSize + 2;
    });
}

void DrawAxes(Picture& p, const Scale& s, double minM, double maxM, double minN, double maxN,
              const std::vector<Point>& names) {
    const double originX = s.X(0);
    const double originY = s.Y(0);
    p.Line(kInk, {kLeft, originY}, {kRight, originY});
    p.Line(kInk, {originX, kBottom}, {originX, kTop});
    p.Text(kInk, {kRight, originY - 7}, kLabelSize, "MRd (kN.cm)", TextAnchor::End);
    p.Text(kInk, {originX + 6, kTop - 12}, kLabelSize, "NRd (kN)", TextAnchor::Start);

    // Across, the step is chosen from the labels' width; up the axis, from the least gap of 36
    // pixels.
    const double stepM = drawing::TickStep(maxM - minM, kRight - kLeft, drawing::LabelCharacters(minM, maxM), 0);
    // k counts whole steps from the first multiple at or above minM. With minM −1200, maxM 3000
    // and a step of 1000, k runs from −1 to 3, drawing −1000, 1000, 2000 and 3000.
    for (double k = std::ceil(minM / stepM); k * stepM <= maxM; ++k) {
        const double x = s.X(k * stepM);
        if (k == 0) {
            continue;  // the origin is where the axes cross
        }
        p.Line(kInk, {x, originY - kTickHalfLength}, {x, originY + kTickHalfLength});
        std::string label = p.Number(k * stepM, stepM);
        // Labels of M stand 15 pixels below the horizontal axis, centred on the tick.
        if (!Covers({x, originY + 15}, static_cast<double>(label.size()), names)) {
            p.Text(kInk, {x, originY + 15}, kLabelSize, std::move(label));
        }
    }
    const double stepN = drawing::TickStep(maxN - minN, kBottom - kTop, 0, kLeastVerticalGap);
    for (double k = std::ceil(minN / stepN); k * stepN <= maxN; ++k) {
        const double y = s.Y(k * stepN);
        if (k == 0) {
            continue;
        }
        p.Line(kInk, {originX - kTickHalfLength, y}, {originX + kTickHalfLength, y});
        std::string label = p.Number(k * stepN, stepN);
        const double width = drawing::kCharacterWidth * static_cast<double>(label.size());
        // Labels of N end 6 pixels left of the axis, so their centre for the cover test is half
        // their width further left.
        if (!Covers({originX - 6 - width / 2, y + 4}, static_cast<double>(label.size()), names)) {
            p.Text(kInk, {originX - 6, y + 4}, kLabelSize, std::move(label), TextAnchor::End);
        }
    }
}

// Draws the curve and names the domains; returns where the names stand.
std::vector<Point> DrawCurve(Picture& p, const Scale& s, const InteractionDiagram& diagram) {
    Point previous{};
    double sumX = 0;
    double sumY = 0;
    for (int row = 0; row <= kDiagramRows; ++row) {
        // The loop makes kDiagramRows + 1 passes, and the last pass returns to row 0 to close the
        // curve. The sums skip that repeated point, so the centre is the mean of the rows.
        const SectionForces f = RowOfDiagram(diagram, row % kDiagramRows).forces;  // back to the start: closed
        const Point here = s(f.M, f.N);
        if (row > 0) {
            p.Line(kCurve, previous, here);
        }
        if (row < kDiagramRows) {
            sumX += here.x;
            sumY += here.y;
        }
        previous = here;
    }
    // The boundaries of side "+" marked, and each domain named outside the curve beside
    // the middle of its stretch.
    const Point centre{sumX / kDiagramRows, sumY / kDiagramRows};
    std::vector<Point> names;
    constexpr std::array<std::string_view, kDomainCount> kNames = {"1", "2", "3", "4", "4a", "5"};
    for (int domain = 0; domain < kDomainCount; ++domain) {
        if (domain > 0) {
            // The first row of each domain after the first is its boundary with the one before.
            // Domain 1 starts the path, so it gets no mark.
            const SectionForces& start = diagram.plus[domain * kStepsPerDomain];
            p.Circle(kBoundary, s(start.M, start.N), kBoundaryRadius);
        }
        const SectionForces& middle = diagram.plus[domain * kStepsPerDomain + kStepsPerDomain / 2];
        const Point at = s(middle.M, middle.N);
        const double dx = at.x - centre.x;
        const double dy = at.y - centre.y;
        // The name goes 12 pixels outward from the centre through the middle of its stretch, plus
        // 4 for the baseline. The floor of 1e-9 avoids dividing by zero when the middle meets the
        // centre.
        const double length = std::max(std::hypot(dx, dy), 1e-9);
        const Point name{at.x + 12 * dx / length, at.y + 12 * dy / length + 4};
        p.Text(kBoundary, name, kLabelSize, std::string(kNames[domain]));
        names.push_back(name);
    }
    return names;
}

Drawing MessageInstead(std::string_view separator, std::string_view message) {
    Picture p(kDiagramPictureSize, kDiagramPictureSize, separator, kDiagramRows + 64);
    p.Text(kInadequate, {kDiagramPictureSize / 2, kVerdictBaseline}, kVerdictSize - 1, std::string(message));
    return p.Take();
}

Drawing DrawDiagram(const ::sarvo::diagrama::Evaluation& evaluation, std::string_view decimalSeparator);

}  // namespace

Drawing DiagramPicture(const ::sarvo::diagrama::Evaluation& evaluation, std::string_view decimalSeparator) {
    if (evaluation.brokenRule) {
        return MessageInstead(decimalSeparator, *evaluation.brokenRule);
    }
    Drawing drawing = DrawDiagram(evaluation, decimalSeparator);
    // Scale arithmetic can overflow even when every value in the evaluation is finite.
    if (!drawing::AllFinite(drawing)) {
        // Magnitudes that the picture's scale cannot hold, though the report's numbers can.
        return MessageInstead(decimalSeparator, ::sarvo::diagrama::kOutOfRangeText);
    }
    return drawing;
}

namespace {

Drawing DrawDiagram(const ::sarvo::diagrama::Evaluation& evaluation, std::string_view decimalSeparator) {
    Picture p(kDiagramPictureSize, kDiagramPictureSize, decimalSeparator, kDiagramRows + 64);
    const Point verdictAt{kDiagramPictureSize / 2, kVerdictBaseline};
    const InteractionDiagram& diagram = evaluation.diagram;
    const DesignCheck& check = evaluation.check;
    const DiagramInput& in = evaluation.input;

    // What must show: the origin, the curve, the design pair and R.
    double minM = std::min(0.0, in.MSd);
    double maxM = std::max(0.0, in.MSd);
    double minN = std::min(0.0, in.NSd);
    double maxN = std::max(0.0, in.NSd);
    for (int row = 0; row < kDiagramRows; ++row) {
        const SectionForces f = RowOfDiagram(diagram, row).forces;
        minM = std::min(minM, f.M);
        maxM = std::max(maxM, f.M);
        minN = std::min(minN, f.N);
        maxN = std::max(maxN, f.N);
    }
    std::tie(minM, maxM) = drawing::Padded(minM, maxM);
    std::tie(minN, maxN) = drawing::Padded(minN, maxN);
    const Scale s(minM, maxM, minN, maxN);

    // The curve is drawn before the axes because the tick labels need the names' places.
    const std::vector<Point> names = DrawCurve(p, s, diagram);
    DrawAxes(p, s, minM, maxM, minN, maxN, names);
    // With null forces there is no ray and no cross, only the verdict.
    if (check.nullForces) {
        p.Text(kAdequate, verdictAt, kVerdictSize, "Esforços de cálculo nulos");
        return p.Take();
    }
    // FS 0 means the ray meets the curve nowhere, so no ray is drawn.
    if (check.FS > 0) {
        p.Line(kRay, s(0, 0), s(check.MRd, check.NRd), Shape::DashedLine);
    }
    const Point pair = s(in.MSd, in.NSd);
    p.Line(kPair, {pair.x - kCrossHalfSize, pair.y - kCrossHalfSize}, {pair.x + kCrossHalfSize, pair.y + kCrossHalfSize});
    p.Line(kPair, {pair.x - kCrossHalfSize, pair.y + kCrossHalfSize}, {pair.x + kCrossHalfSize, pair.y - kCrossHalfSize});
    const bool adequate = check.Adequate();
    p.Text(adequate ? kAdequate : kInadequate, verdictAt, kVerdictSize,
           "FS " + numbers::FactorRelation(check.FS, p.separator()) +
               (adequate ? ": satisfatório" : ": insatisfatório"));
    return p.Take();
}

}  // namespace

}  // namespace sarvo::diagrama
