/*
 * Builds the column's picture as a list of drawing primitives: the section on the left, with the
 * compressed part of the resisting plane shaded and its neutral axis dashed; the resisting contour
 * at N = NSd on the right, with the minimum envelope, the design pair S and the resisting pair R;
 * and the verdict and detailing notes across the bottom. PilarPicture drives it. One Picture
 * collects primitives in the order they are added, and DrawSection, DrawContour and
 * DrawVerdictAndNotes each append theirs before Take hands the drawing back. MomentScale maps
 * moments to plot pixels for both DrawContour and DrawAxes. When a broken rule stops the check, or
 * a coordinate comes out non-finite, a message stands in for what cannot be drawn.
 */
#include "pilar/pilar_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "numbers/number_text.h"
#include "window/plot_scale.h"

namespace sarvo::pilar {

namespace {

using design::Colour;
using design::Drawing;
using design::Point;
using design::Primitive;
using design::Shape;
using design::TextAnchor;
using design::TextFace;

constexpr Colour kInk{40, 40, 40};
constexpr Colour kCurve{0, 70, 190};
constexpr Colour kShade{255, 222, 173};
constexpr Colour kNeutralAxis{200, 90, 0};
constexpr Colour kEnvelope{110, 110, 110};
constexpr Colour kRay{110, 110, 110};
constexpr Colour kAdequate{0, 128, 0};
constexpr Colour kInadequate{200, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBorder{160, 160, 160};

// The section's panel: its centre and the room the section may take.
constexpr Point kSectionCentre{150, 165};
constexpr double kSectionWidth = 240;
constexpr double kSectionHeight = 260;
constexpr double kBarsBaseline = 330;

// The contour's plot area.
constexpr double kLeft = 330;
constexpr double kRight = kPictureWidth - 20;
constexpr double kTop = 52;
constexpr double kTitleBaseline = 16;
constexpr double kLegendBaseline = 32;
// Where the contour is more than this many times wider than tall, or the reverse, each
// axis takes its own scale: at one scale an elongated section's points shrink to dots.
constexpr double kLargestAspect = 4;
constexpr double kBottom = 320;

// The verdict's lines and the notes under them, across the whole picture.
constexpr double kVerdictBaseline = 362;
constexpr double kLineHeight = 19;
constexpr double kNoteHeight = 16;

constexpr double kLabelSize = 11;
constexpr double kVerdictSize = 14;
constexpr double kTickHalfLength = 3;
constexpr double kCrossHalfSize = 5;
constexpr double kArrowHead = 7;
constexpr double kLeastTickGap = 30;
constexpr int kEllipseSegments = 96;

// Collects the primitives of one drawing and keeps the decimal separator that every number written
// on it uses. Take moves the drawing out, so the Picture holds nothing useful after that call.
class Picture {
public:
    explicit Picture(std::string_view separator) : separator_(separator) {
        drawing_.width = kPictureWidth;
        drawing_.height = kPictureHeight;
        drawing_.background = kWhite;
        drawing_.primitives.reserve(kDrawnDirections + kEllipseSegments + 96);
        // The grey frame is the first primitive. It runs from 0 to one less than the picture's
        // width and height.
        Add({Shape::Rectangle, kBorder, {0, 0}, {kPictureWidth - 1, kPictureHeight - 1}, 0, {}});
    }

    void Add(Primitive primitive) { drawing_.primitives.push_back(std::move(primitive)); }
    void Line(Colour colour, Point a, Point b, Shape shape = Shape::Line) { Add({shape, colour, a, b, 0, {}}); }
    void Text(Colour colour, Point at, double size, std::string text, TextAnchor anchor = TextAnchor::Middle) {
        Add({Shape::Text, colour, at, at, size, std::move(text), TextFace::Sans, anchor});
    }

    std::string_view separator() const { return separator_; }
    Drawing Take() { return std::move(drawing_); }

private:
    std::string_view separator_;
    Drawing drawing_;
};

// The part of a convex polygon where the strain is not negative (Sutherland and
// Hodgman's clipping by one half-plane), and where its edges cross the neutral axis.
struct Clipped {
    std::vector<Point> polygon;
    std::vector<Point> axis;
};

// Walks the corners in order and keeps each corner whose strain is ≥ 0. On every edge whose ends
// lie on opposite sides of zero strain, it also keeps the point where the strain is zero. That
// point goes both into the polygon, which keeps the corners' order, and into axis. A plane that
// cuts across the rectangle leaves two axis points. A field with all four corners compressed gives
// the whole rectangle and no axis.
Clipped CompressedPart(const std::array<Point, 4>& corners, const StrainField& f) {
    Clipped clipped;
    auto strain = [&](Point p) { return f.e0 + f.kx * p.x + f.ky * p.y; };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        const double ea = strain(a);
        const double eb = strain(b);
        if (ea >= 0) {
            clipped.polygon.push_back(a);
        }
        if ((ea < 0) != (eb < 0)) {
            // Linear interpolation to zero strain. With ea = −1 and eb = 3, t = 0.25, a quarter of
            // the way from a to b. The signs differ, so ea − eb is never 0 here.
            const double t = ea / (ea - eb);
            const Point cross{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            clipped.polygon.push_back(cross);
            clipped.axis.push_back(cross);
        }
    }
    return clipped;
}

void DrawSection(Picture& p, const Evaluation& e) {
    const ColumnSection& section = *e.section;
    const ColumnInput& in = section.input();
    const double A = in.hx / 2;
    const double B = in.hy / 2;
    // Pixels per unit of the section's dimensions, taking whichever ratio fits both panel sizes.
    // With hx = 20 and hy = 40, min(12, 6.5) = 6.5, so the height fills 260 px and the width takes
    // 130.
    const double scale = std::min(kSectionWidth / in.hx, kSectionHeight / in.hy);
    // Screen y grows downward, so y is subtracted to keep y+ pointing up.
    auto at = [&](double x, double y) { return Point{kSectionCentre.x + x * scale, kSectionCentre.y - y * scale}; };
    const std::array<Point, 4> corners{{{-A, -B}, {A, -B}, {A, B}, {-A, B}}};

    // The compressed side of the resisting plane, shaded, and its neutral axis dashed.
    if (e.check.resisting) {
        // Only reached when the check found a resisting plane. Its strain field is rebuilt from
        // the plane and direction, and the shade is added before the outline and bars.
        const ContourPoint& r = *e.check.resisting;
        const Clipped clipped = CompressedPart(corners, FieldOf(r.point.plane, r.direction));
        // Fewer than three points enclose no area, as when nothing, or a lone corner, is
        // compressed.
        if (clipped.polygon.size() >= 3) {
            Primitive shade{Shape::Polygon, kShade, {}, {}, 0, {}};
            for (const Point corner : clipped.polygon) {
                shade.points.push_back(at(corner.x, corner.y));
            }
            p.Add(std::move(shade));
        }
        // The axis is drawn only for exactly two crossings, dashed and extended 14 px past each
        // one along their unit direction. The length is floored at 1e-9 so that coinciding
        // crossings do not divide by zero.
        if (clipped.axis.size() == 2) {
            const Point a = at(clipped.axis[0].x, clipped.axis[0].y);
            const Point b = at(clipped.axis[1].x, clipped.axis[1].y);
            const double length = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-9);
            const double ux = (b.x - a.x) / length * 14;
            const double uy = (b.y - a.y) / length * 14;
            p.Line(kNeutralAxis, {a.x - ux, a.y - uy}, {b.x + ux, b.y + uy}, Shape::DashedLine);
        }
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        p.Line(kInk, at(a.x, a.y), at(b.x, b.y));
    }
    for (const Bar& bar : section.bars()) {
        // fi / 20 is half the bar diameter, converted from mm to cm, then times the pixels per cm.
        // It is held at 1 px at least so that thin bars still show.
        p.Add({Shape::Disc, kInk, at(bar.x, bar.y), at(bar.x, bar.y), std::max(in.fi / 20 * scale, 1.0), {}});
    }

    // The axes through the centre, the faces they name, and the dimensions.
    const Point right = at(A, 0);
    const Point top = at(0, B);
    // Each axis runs from the far face through the centre to 30 px beyond the near face. Each
    // arrowhead takes its direction from a point 1 px behind its tip.
    const Point xEnd{right.x + 30, kSectionCentre.y};
    const Point yEnd{kSectionCentre.x, top.y - 30};
    p.Line(kInk, {at(-A, 0).x, kSectionCentre.y}, xEnd);
    p.Add({Shape::ArrowHead, kInk, {xEnd.x - 1, xEnd.y}, xEnd, kArrowHead, {}});
    p.Line(kInk, {kSectionCentre.x, at(0, -B).y}, yEnd);
    p.Add({Shape::ArrowHead, kInk, {yEnd.x, yEnd.y + 1}, yEnd, kArrowHead, {}});
    p.Text(kInk, {xEnd.x + 4, xEnd.y + 4}, kLabelSize, "x", TextAnchor::Start);
    p.Text(kInk, {yEnd.x + 6, yEnd.y + 4}, kLabelSize, "y", TextAnchor::Start);
    // x+ and y+ name the faces on the positive side of each axis.
    p.Text(kInk, {right.x + 5, at(0, B / 2).y}, kLabelSize, "x+", TextAnchor::Start);
    p.Text(kInk, {at(-A / 2, 0).x, top.y - 5}, kLabelSize, "y+");
    p.Text(kInk, {kSectionCentre.x, at(0, -B).y + 16}, kLabelSize, "hx = " + SignificantText(in.hx, p.separator()));
    p.Text(kInk, {at(-A, 0).x - 6, kSectionCentre.y - 6}, kLabelSize, "hy = " + SignificantText(in.hy, p.separator()),
           TextAnchor::End);
    p.Text(kInk, {kSectionCentre.x, kBarsBaseline}, kLabelSize,
           std::to_string(section.values().bars) + " barras de " + SignificantText(in.fi, p.separator()) +
               " mm, As = " + RoundedText(section.values().As, 2, p.separator()) + " cm²");
}

// From moments to the plot's pixels: one scale for both axes, unless the extent is
// more than kLargestAspect times wider than tall or the reverse.
class MomentScale {
public:
    // perX_ and perY_ are pixels per kN.cm across the plot's width and height. Extents of 1000 and
    // 200 give an aspect of 5 > kLargestAspect, so each axis keeps its own scale. Extents of 1000
    // and 500 both take the smaller scale, so the extent fills one side and is centred on the
    // other.
    MomentScale(double minX, double maxX, double minY, double maxY)
        : perX_((kRight - kLeft) / (maxX - minX)),
          perY_((kBottom - kTop) / (maxY - minY)),
          centreX_((minX + maxX) / 2),
          centreY_((minY + maxY) / 2) {
        const double aspect = (maxX - minX) / (maxY - minY);
        different_ = aspect > kLargestAspect || aspect < 1 / kLargestAspect;
        if (!different_) {
            perX_ = perY_ = std::min(perX_, perY_);
        }
    }

    // The extent's centre maps to the plot's centre. My is subtracted because screen y grows
    // downward.
    Point operator()(double Mx, double My) const {
        return {(kLeft + kRight) / 2 + (Mx - centreX_) * perX_, (kTop + kBottom) / 2 - (My - centreY_) * perY_};
    }
    // The moments at the plot's edges.
    double LeftMost() const { return centreX_ - (kRight - kLeft) / 2 / perX_; }
    // Each edge inverts operator(): from the centre, add or subtract half the plot's size in
    // pixels over the pixels per unit. With a shared scale, the looser axis reaches past its own
    // extent.
    double RightMost() const { return centreX_ + (kRight - kLeft) / 2 / perX_; }
    double Lowest() const { return centreY_ - (kBottom - kTop) / 2 / perY_; }
    double Highest() const { return centreY_ + (kBottom - kTop) / 2 / perY_; }
    bool Different() const { return different_; }

private:
    double perX_;
    double perY_;
    double centreX_;
    double centreY_;
    bool different_ = false;
};

// Draws both axes through the origin's pixel, with ticks at whole multiples of a step. The
// horizontal step comes from TickStep, with the label width set by the edge values of both axes.
// The vertical step is the same unless the scales differ, in which case it is worked out
// separately and a note says so.
void DrawAxes(Picture& p, const MomentScale& s) {
    const Point origin = s(0, 0);
    p.Line(kInk, {kLeft, origin.y}, {kRight, origin.y});
    p.Line(kInk, {origin.x, kBottom}, {origin.x, kTop});
    p.Text(kInk, {kRight, origin.y - 7}, kLabelSize, "MxRd (kN.cm)", TextAnchor::End);
    p.Text(kInk, {origin.x + 6, kTop - 2}, kLabelSize, "MyRd (kN.cm)", TextAnchor::Start);
    const double low = std::min(s.LeftMost(), s.Lowest());
    const double high = std::max(s.RightMost(), s.Highest());
    const int characters = design::LabelCharacters(low, high);
    double step = design::TickStep(s.RightMost() - s.LeftMost(), kRight - kLeft, characters, kLeastTickGap);
    // The vertical ticks' own step where the axes have scales of their own.
    const double stepY = s.Different() ? design::TickStep(s.Highest() - s.Lowest(), kBottom - kTop, 1, kLeastTickGap)
                                       : step;
    if (s.Different()) {
        p.Text(kInk, {kRight, kBottom + 4}, kLabelSize - 1, "escalas diferentes", TextAnchor::End);
    }
    // k starts at the first multiple that is not left of the edge. LeftMost = −250 with step 100
    // gives k = −2, so ticks fall at −200 and −100, then at 100, 200 and on. k = 0 is skipped
    // because the other axis stands there.
    for (double k = std::ceil(s.LeftMost() / step); k * step <= s.RightMost(); ++k) {
        if (k != 0) {
            const double x = s(k * step, 0).x;
            p.Line(kInk, {x, origin.y - kTickHalfLength}, {x, origin.y + kTickHalfLength});
            p.Text(kInk, {x, origin.y + 15}, kLabelSize, design::TickLabel(k * step, step, p.separator()));
        }
    }
    // The same loop upward along My, now with the vertical step.
    step = stepY;
    for (double k = std::ceil(s.Lowest() / step); k * step <= s.Highest(); ++k) {
        if (k != 0) {
            const double y = s(0, k * step).y;
            p.Line(kInk, {origin.x - kTickHalfLength, y}, {origin.x + kTickHalfLength, y});
            p.Text(kInk, {origin.x - 6, y + 4}, kLabelSize, design::TickLabel(k * step, step, p.separator()),
                   TextAnchor::End);
        }
    }
}

// The extent holds the origin, the pair (MxSd, MySd), every contour point and, for NSd > 0, the
// envelope's semi-axes. This keeps all of them within the plot once Padded has set its limits. The
// contour is drawn as a closed polygon and the envelope as dashes, and then R and S are marked
// over them.
void DrawContour(Picture& p, const Evaluation& e, const std::vector<ContourPoint>& contour) {
    const ColumnLoads& in = e.loads;
    const ColumnCheck& check = e.check;
    double minX = std::min(0.0, in.MxSd);
    double maxX = std::max(0.0, in.MxSd);
    double minY = std::min(0.0, in.MySd);
    double maxY = std::max(0.0, in.MySd);
    for (const ContourPoint& c : contour) {
        minX = std::min(minX, c.point.forces.Mx);
        maxX = std::max(maxX, c.point.forces.Mx);
        minY = std::min(minY, c.point.forces.My);
        maxY = std::max(maxY, c.point.forces.My);
    }
    if (check.envelopeApplies) {
        minX = std::min(minX, -check.Mxmin);
        maxX = std::max(maxX, check.Mxmin);
        minY = std::min(minY, -check.Mymin);
        maxY = std::max(maxY, check.Mymin);
    }
    std::tie(minX, maxX) = design::Padded(minX, maxX);
    std::tie(minY, maxY) = design::Padded(minY, maxY);
    const MomentScale s(minX, maxX, minY, maxY);
    DrawAxes(p, s);
    const double middle = (kLeft + kRight) / 2;
    p.Text(kInk, {middle, kTitleBaseline}, kLabelSize + 1,
           "Contorno em NRd = NSd = " + SignificantText(in.NSd, p.separator()) + " kN");
    p.Text(kInk, {middle, kLegendBaseline}, kLabelSize - 1,
           "— contorno   - - envoltória mínima   × S: cálculo   • R: resistente");

    for (std::size_t i = 0; i < contour.size(); ++i) {
        const ColumnForces& a = contour[i].point.forces;
        // The modulo joins the last point back to the first, closing the curve.
        const ColumnForces& b = contour[(i + 1) % contour.size()].point.forces;
        p.Line(kCurve, s(a.Mx, a.My), s(b.Mx, b.My));
    }
    if (check.envelopeApplies) {
        // Dashed: every other of its segments.
        for (int i = 0; i < kEllipseSegments; i += 2) {
            // Of the 96 segments of the ellipse Mx = Mxmin·cos t, My = Mymin·sin t, only the even
            // ones are drawn: 48 dashes of 3.75° each.
            const double t0 = 2 * std::numbers::pi * i / kEllipseSegments;
            const double t1 = 2 * std::numbers::pi * (i + 1) / kEllipseSegments;
            p.Line(kEnvelope, s(check.Mxmin * std::cos(t0), check.Mymin * std::sin(t0)),
                   s(check.Mxmin * std::cos(t1), check.Mymin * std::sin(t1)));
        }
    }
    // With null design moments there is no ray, no R and no S to mark.
    if (check.nullMoments) {
        return;
    }
    // FS is 0 when the ray from the origin meets no contour. In that case R is left out while S is
    // still marked.
    if (check.FS > 0) {
        const Point r = s(check.MxRd, check.MyRd);
        p.Line(kRay, s(0, 0), r, Shape::DashedLine);
        p.Add({Shape::Disc, kCurve, r, r, 3, {}});
        p.Text(kCurve, {r.x + 6, r.y + 14}, kLabelSize,
               "R (" + RoundedText(check.MxRd, 0, p.separator()) + ", " + RoundedText(check.MyRd, 0, p.separator()) +
                   ")",
               TextAnchor::Start);
    }
    const Point pair = s(in.MxSd, in.MySd);
    // S is drawn as a cross of two diagonals, each 2·kCrossHalfSize = 10 px on a side.
    p.Line(kInk, {pair.x - kCrossHalfSize, pair.y - kCrossHalfSize}, {pair.x + kCrossHalfSize, pair.y + kCrossHalfSize});
    p.Line(kInk, {pair.x - kCrossHalfSize, pair.y + kCrossHalfSize}, {pair.x + kCrossHalfSize, pair.y - kCrossHalfSize});
    p.Text(kInk, {pair.x - 7, pair.y + 14}, kLabelSize, "S", TextAnchor::End);  // R's label stands to the right
}

// A note split at blanks into lines of at most `characters` characters.
std::vector<std::string> Wrapped(const std::string& note, std::size_t characters) {
    // Wraps greedily: each word joins the current line unless that would pass `characters`, in
    // which case the line is closed first. With characters = 10, "uma nota longa" gives "uma nota"
    // (8), then "longa", since 8 + 1 + 5 = 14 > 10. A word longer than the limit stands alone on
    // its line. Lengths are counted in bytes of the string.
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < note.size()) {
        std::size_t end = note.find(' ', start);
        if (end == std::string::npos) {
            end = note.size();
        }
        const std::string word = note.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > characters) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // end + 1 steps over the blank. After the last word, end is note.size(), so start passes
        // the end and the loop stops.
        start = end + 1;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// Writes downward from kVerdictBaseline, one kLineHeight per line. Outside [Nt, Nc] there is a
// single red line; otherwise there are three lines, for FS, the envelope's FS and the verdict. A
// line follows when a note breaks a prescription. Then every note is wrapped, with prescriptions
// in red.
void DrawVerdictAndNotes(Picture& p, const Evaluation& e) {
    const ColumnCheck& check = e.check;
    const std::string_view sep = p.separator();
    const double middle = kPictureWidth / 2;
    double y = kVerdictBaseline;
    if (check.range == AxialRange::Outside) {
        p.Text(kInadequate, {middle, y}, kVerdictSize,
               "NSd fora do intervalo resistente: " + AxialRangeText(e.section->values(), sep));
        y += kLineHeight;
    } else {
        p.Text(kInk, {middle, y}, kVerdictSize,
               check.nullMoments ? std::string("Momentos de cálculo nulos")
                                 : "FS " + FactorRelation(check.FS, sep) + " (momentos, N constante)");
        y += kLineHeight;
        p.Text(kInk, {middle, y}, kVerdictSize,
               check.envelopeApplies ? "Envoltória mínima: FS " + FactorRelation(check.FSmin, sep)
                                     : std::string("Envoltória mínima: não se aplica (NSd ≤ 0)"));
        y += kLineHeight;
        const bool adequate = check.Adequate();
        p.Text(adequate ? kAdequate : kInadequate, {middle, y}, kVerdictSize,
               adequate ? "satisfatório" : "insatisfatório");
        y += kLineHeight;
    }
    if (column::BreaksAPrescription(e.notes)) {
        p.Text(kInadequate, {middle, y}, kVerdictSize, "Não atende às prescrições da norma: veja as observações");
        y += kLineHeight;
    }
    y += 4;
    // The number of characters that fit between 20 px margins on both sides, at
    // design::kCharacterWidth each; the notes start at x = 20.
    const auto characters = static_cast<std::size_t>((kPictureWidth - 40) / design::kCharacterWidth);
    for (const column::DetailingNote& note : e.notes) {
        for (const std::string& line : Wrapped(note.text, characters)) {
            p.Text(note.prescription ? kInadequate : kInk, {20, y}, kLabelSize, line, TextAnchor::Start);
            y += kNoteHeight;
        }
    }
}

// Builds a picture holding only its frame and the message in red, placed where the verdict would
// stand.
Drawing MessageInstead(std::string_view separator, std::string_view message) {
    Picture p(separator);
    p.Text(kInadequate, {kPictureWidth / 2, kVerdictBaseline}, kVerdictSize - 1, std::string(message));
    return p.Take();
}

}  // namespace

// A broken rule with no section leaves only the message. With a section, the section stays and the
// message sits at the centre of the plot area.
Drawing PilarPicture(const Evaluation& evaluation, std::string_view decimalSeparator) {
    if (evaluation.brokenRule) {
        if (!evaluation.section) {
            return MessageInstead(decimalSeparator, *evaluation.brokenRule);
        }
        // A load's rule: the section stays, and the message takes the contour's place.
        Picture p(decimalSeparator);
        DrawSection(p, evaluation);
        p.Text(kInadequate, {(kLeft + kRight) / 2, (kTop + kBottom) / 2}, kVerdictSize - 1, *evaluation.brokenRule);
        Drawing drawing = p.Take();
        // If any primitive comes out non-finite, the message alone is drawn instead.
        return AllFinite(drawing) ? drawing : MessageInstead(decimalSeparator, *evaluation.brokenRule);
    }
    Picture p(decimalSeparator);
    DrawSection(p, evaluation);
    // Outside [Nt, Nc] no contour or axes are drawn, and the plot area above the verdict stays
    // empty. Otherwise the sampled quarter, in steps of 2.5°, is mirrored round the whole turn.
    if (evaluation.check.range != AxialRange::Outside) {
        // The check's quarter, every sampled step of it, all round.
        DrawContour(p, evaluation, MirroredContour(evaluation.check.quarter));
    }
    DrawVerdictAndNotes(p, evaluation);
    Drawing drawing = p.Take();
    if (!AllFinite(drawing)) {
        // Magnitudes that the picture's scale cannot hold, though the report's numbers can.
        return MessageInstead(decimalSeparator, kOutOfRangeMessage);
    }
    return drawing;
}

}  // namespace sarvo::pilar
