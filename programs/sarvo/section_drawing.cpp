/*
 * Builds, once, the fixed list of drawing primitives that sketches the section model: the section
 * and its two layers, the strain diagram, the stress block, the forces and the eccentricity of
 * NRd. Draw calls helpers on a SectionSketch, and each helper appends one or more primitives to
 * its public vector in call order, so the order of the calls is the order of drawing.
 * SectionDrawing keeps that vector in a function-local static and hands out a span over it.
 * SectionPicture copies the span into a Drawing with the header's size and a black background.
 */
#include "programs/sarvo/section_drawing.h"

#include <string>
#include <vector>

#include "platform/nbr6118/concrete.h"
#include "platform/numbers/number_text.h"

namespace sarvo::resistance::frmIO {

namespace {

// Levels of the drawing, from the top.
constexpr int kTop = 34;       // top face
constexpr int kLayer1 = 56;    // As1
constexpr int kMid = 127;      // mid-height axis
constexpr int kLayer2 = 198;   // As2
constexpr int kBottom = 220;   // bottom face
constexpr int kNeutral = 142;  // depth x
// Integer arithmetic truncates here: 34 + 108 * 8 / 10 = 34 + 86 = 120 for the block's bottom, and
// 34 + 108 * 4 / 10 = 34 + 43 = 77 for the resultant.
constexpr int kBlock = kTop + (kNeutral - kTop) * 8 / 10;      // 0.8x
constexpr int kResultant = kTop + (kNeutral - kTop) * 4 / 10;  // Rcd at 0.4x

// Columns.
constexpr int kSectionLeft = 70;
constexpr int kSectionRight = 150;
constexpr int kStrainZero = 262;  // the line of zero strain
constexpr int kStrainTop = 222;   // 0.35 % at the top face
constexpr int kBlockLeft = 356;
constexpr int kBlockRight = 392;
constexpr int kLayerLinesEnd = 470;
constexpr int kLoad = 78;  // the level of NRd

constexpr drawing::Colour kYellow{255, 255, 0};
constexpr drawing::Colour kRed{255, 64, 64};
constexpr drawing::Colour kCyan{0, 255, 255};
constexpr drawing::Colour kWhite{255, 255, 255};
constexpr drawing::Colour kBlue{80, 120, 255};
constexpr drawing::Colour kMagenta{255, 0, 255};
constexpr drawing::Colour kGreen{0, 230, 0};

constexpr double kTextSize = 11;
constexpr double kArrowHeadLength = 7;
constexpr double kTickHalfLength = 4;
constexpr double kLayerRadius = 4;
constexpr double kHatchSpacing = 6;

// The strain line's abscissa at a level.
double StrainAt(int level) {
    // Linear in the level: it gives kStrainTop (222) at the top face and kStrainZero (262) at
    // depth x. The cast keeps the division from truncating. At As1 (56) it gives 262 - 40 * 86 /
    // 108 ≈ 230.1, left of the zero line; at As2 (198) it gives 262 + 40 * 56 / 108 ≈ 282.7, right
    // of it.
    return kStrainZero + static_cast<double>(kStrainZero - kStrainTop) * (level - kNeutral) / (kNeutral - kTop);
}

// Gathers primitives in the order they are requested. The numeric field of each primitive holds
// the hatch spacing, circle radius, arrow-head length or text size, depending on the shape, and is
// 0 for plain lines and rectangles.
class SectionSketch {
public:
    void Line(drawing::Colour colour, drawing::Point a, drawing::Point b) { Add({drawing::Shape::Line, colour, a, b, 0, {}}); }
    void DashedLine(drawing::Colour colour, drawing::Point a, drawing::Point b) { Add({drawing::Shape::DashedLine, colour, a, b, 0, {}}); }
    void Rectangle(drawing::Colour colour, drawing::Point a, drawing::Point b) { Add({drawing::Shape::Rectangle, colour, a, b, 0, {}}); }
    void Hatching(drawing::Colour colour, drawing::Point a, drawing::Point b) { Add({drawing::Shape::Hatching, colour, a, b, kHatchSpacing, {}}); }
    // The centre is passed as both points, and the layer radius is the size.
    void Circle(drawing::Colour colour, drawing::Point centre) { Add({drawing::Shape::Circle, colour, centre, centre, kLayerRadius, {}}); }

    // A shaft with its head at `to`.
    void Arrow(drawing::Colour colour, drawing::Point from, drawing::Point to) {
        Line(colour, from, to);
        // The shaft is appended before the head, so the head comes later in drawing order.
        Add({drawing::Shape::ArrowHead, colour, from, to, kArrowHeadLength, {}});
    }

    // A red dimension between two points, with ticks across its ends.
    void Dimension(drawing::Point a, drawing::Point b) {
        Line(kRed, a, b);
        const bool vertical = a.x == b.x;
        // Ticks cross the dimension at right angles. A vertical dimension gets horizontal ticks
        // from x - 4 to x + 4, and any other pair is treated as horizontal and gets vertical
        // ticks. For example, the bw dimension at y = 234 gets ticks from y = 230 to 238.
        const drawing::Point tick = vertical ? drawing::Point{kTickHalfLength, 0} : drawing::Point{0, kTickHalfLength};
        Line(kRed, {a.x - tick.x, a.y - tick.y}, {a.x + tick.x, a.y + tick.y});
        Line(kRed, {b.x - tick.x, b.y - tick.y}, {b.x + tick.x, b.y + tick.y});
    }

    void Label(drawing::Point at, std::string_view text) { Add({drawing::Shape::Text, kGreen, at, at, kTextSize, std::string(text)}); }

    std::vector<drawing::Primitive> primitives;

private:
    void Add(const drawing::Primitive& primitive) { primitives.push_back(primitive); }
};

std::vector<drawing::Primitive> Draw() {
    SectionSketch d;

    // The section, its layers and their dimensions.
    d.Rectangle(kYellow, {kSectionLeft, kTop}, {kSectionRight, kBottom});
    // Two bars in each layer, 14 pixels in from each side face, at x = 84 and x = 136.
    for (const int x : {kSectionLeft + 14, kSectionRight - 14}) {
        d.Circle(kCyan, {static_cast<double>(x), kLayer1});
        d.Circle(kCyan, {static_cast<double>(x), kLayer2});
    }
    d.Label({kSectionLeft + 30, kLayer1 + 4}, "As1");
    d.Label({kSectionLeft + 30, kLayer2 + 4}, "As2");
    d.Dimension({kSectionLeft, kBottom + 14}, {kSectionRight, kBottom + 14});
    d.Label({(kSectionLeft + kSectionRight) / 2.0 - 7, kBottom + 30}, "bw");
    // At x = 56, 14 pixels left of the section. The three stacked dimensions below split the
    // height at the two layer levels.
    constexpr int dimX = kSectionLeft - 14;
    d.Dimension({dimX, kTop}, {dimX, kLayer1});
    d.Dimension({dimX, kLayer1}, {dimX, kLayer2});
    d.Dimension({dimX, kLayer2}, {dimX, kBottom});
    d.Label({dimX - 16, (kTop + kLayer1) / 2.0 + 4}, "d'");
    d.Label({4, kMid - 8}, "h-2d'");
    d.Label({dimX - 16, (kLayer2 + kBottom) / 2.0 + 4}, "d'");

    // The levels of the layers, and the mid-height axis about which MRd is taken.
    d.Line(kWhite, {kSectionRight, kLayer1}, {kLayerLinesEnd, kLayer1});
    d.Line(kWhite, {kSectionRight, kLayer2}, {kLayerLinesEnd, kLayer2});
    d.DashedLine(kWhite, {0, kMid}, {kDrawingWidth, kMid});

    // The strain diagram: 0.35 % at the top face, zero at depth x.
    d.Line(kBlue, {kStrainZero, kTop}, {kStrainZero, kBottom});
    d.Line(kBlue, {kStrainTop, kTop}, {kStrainZero, kTop});
    // Both ends lie on StrainAt's line, so this single segment passes through the zero line
    // exactly at depth x.
    d.Line(kBlue, {kStrainTop, kTop}, {StrainAt(kLayer2), kLayer2});
    // Runs from the strain line at As1's level across to the zero line, marking εs1.
    d.Line(kBlue, {StrainAt(kLayer1), kLayer1}, {kStrainZero, kLayer1});
    // The value comes from the NBR 6118 constant and is written with a point, whatever the user's
    // decimal separator.
    d.Label({kStrainTop - 14, kTop - 6}, numbers::SignificantText(nbr6118::kEpcuUpToC50, ".") + "%");
    d.Dimension({kStrainTop - 16, kTop}, {kStrainTop - 16, kNeutral});
    d.Label({kStrainTop - 28, (kTop + kNeutral) / 2.0 + 4}, "x");
    d.Label({StrainAt(kLayer1) - 26, kLayer1 + 14}, "εs1");
    // Both ends share a level, so the ticks are vertical. It is drawn 10 pixels below As2 and
    // spans from zero strain to the strain line.
    d.Dimension({kStrainZero, kLayer2 + 10}, {StrainAt(kLayer2), kLayer2 + 10});
    d.Label({StrainAt(kLayer2) + 6, kLayer2 + 14}, "εs2");

    // The concrete stress block, 0.85 fcd over 0.8 x, and the forces.
    d.Rectangle(kMagenta, {kBlockLeft, kTop}, {kBlockRight, kBlock});
    d.Hatching(kMagenta, {kBlockLeft, kTop}, {kBlockRight, kBlock});
    d.Label({kBlockLeft - 8, kTop - 6}, "0.85fcd");
    d.Dimension({kBlockLeft - 14, kTop}, {kBlockLeft - 14, kBlock});
    d.Label({kBlockLeft - 46, (kTop + kBlock) / 2.0 + 12}, "0.8x");
    // Rcd points left, at level 77, which is 0.4 x below the top face.
    d.Arrow(kMagenta, {kBlockRight + 40, kResultant}, {kBlockRight + 4, kResultant});
    d.Label({kBlockRight + 44, kResultant + 4}, "Rcd");
    d.Arrow(kMagenta, {kBlockRight + 60, kLayer1}, {kBlockRight + 20, kLayer1});
    d.Label({kBlockRight + 64, kLayer1 - 4}, "Rs1d");
    // Rs2d points right, the opposite sense to Rcd and Rs1d.
    d.Arrow(kMagenta, {kBlockLeft, kLayer2}, {kBlockLeft + 40, kLayer2});
    d.Label({kBlockLeft + 44, kLayer2 - 4}, "Rs2d");

    // NRd, at the eccentricity e above the mid-height axis.
    d.Arrow(kMagenta, {kDrawingWidth - 10, kLoad}, {kDrawingWidth - 52, kLoad});
    d.Label({kDrawingWidth - 42, kLoad - 6}, "NRd");
    d.Dimension({kDrawingWidth - 60, kLoad}, {kDrawingWidth - 60, kMid});
    d.Label({kDrawingWidth - 74, (kLoad + kMid) / 2.0 + 4}, "e");
    return d.primitives;
}

}  // namespace

std::span<const drawing::Primitive> SectionDrawing() {
    // Built on the first call only. C++ serialises this initialisation, and the vector lives until
    // the program ends, so the returned span never dangles.
    static const std::vector<drawing::Primitive> primitives = Draw();
    return primitives;
}

drawing::Drawing SectionPicture() {
    const std::span<const drawing::Primitive> primitives = SectionDrawing();
    // The primitives are copied, so the Drawing does not depend on the static vector.
    return {kDrawingWidth, kDrawingHeight, drawing::Colour{0, 0, 0}, {primitives.begin(), primitives.end()}};
}

}  // namespace sarvo::resistance::frmIO
