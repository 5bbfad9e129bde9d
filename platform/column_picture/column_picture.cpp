#include "platform/column_picture/column_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "platform/numbers/number_text.h"
#include "platform/drawing/plot_scale.h"

namespace sarvo::column_picture {

namespace {

constexpr double kTickHalfLength = 3;
constexpr double kCrossHalfSize = 5;
constexpr double kArrowHead = 7;
constexpr double kLeastTickGap = 30;
constexpr int kEllipseSegments = 96;
// Where the contour is more than this many times wider than tall, or the reverse, each
// axis takes its own scale: at one scale an elongated section's points shrink to dots.
constexpr double kLargestAspect = 4;

// The part of a convex polygon where the strain is not negative (Sutherland and
// Hodgman's clipping by one half-plane), and where its edges cross the neutral axis.
struct Clipped {
    std::vector<Point> polygon;
    std::vector<Point> axis;
};

Clipped CompressedPart(const std::array<Point, 4>& corners, const column::StrainField& f) {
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
            const double t = ea / (ea - eb);
            const Point cross{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            clipped.polygon.push_back(cross);
            clipped.axis.push_back(cross);
        }
    }
    return clipped;
}

}  // namespace

Picture::Picture(double width, double height, std::string_view separator, std::size_t expected)
    : separator_(separator) {
    drawing_.width = width;
    drawing_.height = height;
    drawing_.background = kWhite;
    drawing_.primitives.reserve(expected);
    Add({Shape::Rectangle, kBorder, {0, 0}, {width - 1, height - 1}, 0, {}});
}

void DrawSection(Picture& p, const column::ColumnSection& section, const std::optional<column::ContourPoint>& resisting,
                 const SectionPanel& panel) {
    const column::ColumnInput& in = section.input();
    const double A = in.hx / 2;
    const double B = in.hy / 2;
    const double scale = std::min(panel.width / in.hx, panel.height / in.hy);
    auto at = [&](double x, double y) { return Point{panel.centre.x + x * scale, panel.centre.y - y * scale}; };
    const std::array<Point, 4> corners{{{-A, -B}, {A, -B}, {A, B}, {-A, B}}};

    // The compressed side of the resisting plane, shaded, and its neutral axis dashed.
    if (resisting) {
        const column::ContourPoint& r = *resisting;
        const Clipped clipped = CompressedPart(corners, FieldOf(r.point.plane, r.direction));
        if (clipped.polygon.size() >= 3) {
            Primitive shade{Shape::Polygon, kShade, {}, {}, 0, {}};
            for (const Point corner : clipped.polygon) {
                shade.points.push_back(at(corner.x, corner.y));
            }
            p.Add(std::move(shade));
        }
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
    for (const column::Bar& bar : section.bars()) {
        p.Add({Shape::Disc, kInk, at(bar.x, bar.y), at(bar.x, bar.y), std::max(in.fi / 20 * scale, 1.0), {}});
    }

    // The axes through the centre, the faces they name, and the dimensions.
    const Point right = at(A, 0);
    const Point top = at(0, B);
    const Point xEnd{right.x + 30, panel.centre.y};
    const Point yEnd{panel.centre.x, top.y - 30};
    p.Line(kInk, {at(-A, 0).x, panel.centre.y}, xEnd);
    p.Add({Shape::ArrowHead, kInk, {xEnd.x - 1, xEnd.y}, xEnd, kArrowHead, {}});
    p.Line(kInk, {panel.centre.x, at(0, -B).y}, yEnd);
    p.Add({Shape::ArrowHead, kInk, {yEnd.x, yEnd.y + 1}, yEnd, kArrowHead, {}});
    p.Text(kInk, {xEnd.x + 4, xEnd.y + 4}, kLabelSize, "x", TextAnchor::Start);
    p.Text(kInk, {yEnd.x + 6, yEnd.y + 4}, kLabelSize, "y", TextAnchor::Start);
    p.Text(kInk, {right.x + 5, at(0, B / 2).y}, kLabelSize, "x+", TextAnchor::Start);
    p.Text(kInk, {at(-A / 2, 0).x, top.y - 5}, kLabelSize, "y+");
    p.Text(kInk, {panel.centre.x, at(0, -B).y + 16}, kLabelSize, "hx = " + numbers::SignificantText(in.hx, p.separator()));
    p.Text(kInk, {at(-A, 0).x - 6, panel.centre.y - 6}, kLabelSize, "hy = " + numbers::SignificantText(in.hy, p.separator()),
           TextAnchor::End);
    p.Text(kInk, {panel.centre.x, panel.barsBaseline}, kLabelSize,
           std::to_string(section.values().bars) + " barras de " + numbers::SignificantText(in.fi, p.separator()) +
               " mm, As = " + numbers::RoundedText(section.values().As, 2, p.separator()) + " cm²");
}

MomentScale::MomentScale(const PlotArea& area, double minX, double maxX, double minY, double maxY)
    : area_(area),
      perX_((area.right - area.left) / (maxX - minX)),
      perY_((area.bottom - area.top) / (maxY - minY)),
      centreX_((minX + maxX) / 2),
      centreY_((minY + maxY) / 2) {
    const double aspect = (maxX - minX) / (maxY - minY);
    different_ = aspect > kLargestAspect || aspect < 1 / kLargestAspect;
    if (!different_) {
        perX_ = perY_ = std::min(perX_, perY_);
    }
}

Point MomentScale::operator()(double Mx, double My) const {
    return {(area_.left + area_.right) / 2 + (Mx - centreX_) * perX_,
            (area_.top + area_.bottom) / 2 - (My - centreY_) * perY_};
}

double MomentScale::LeftMost() const { return centreX_ - (area_.right - area_.left) / 2 / perX_; }
double MomentScale::RightMost() const { return centreX_ + (area_.right - area_.left) / 2 / perX_; }
double MomentScale::Lowest() const { return centreY_ - (area_.bottom - area_.top) / 2 / perY_; }
double MomentScale::Highest() const { return centreY_ + (area_.bottom - area_.top) / 2 / perY_; }

namespace {

void DrawAxes(Picture& p, const MomentScale& s) {
    const Point origin = s(0, 0);
    p.Line(kInk, {s.area().left, origin.y}, {s.area().right, origin.y});
    p.Line(kInk, {origin.x, s.area().bottom}, {origin.x, s.area().top});
    p.Text(kInk, {s.area().right, origin.y - 7}, kLabelSize, "MxRd (kN.cm)", TextAnchor::End);
    p.Text(kInk, {origin.x + 6, s.area().top - 2}, kLabelSize, "MyRd (kN.cm)", TextAnchor::Start);
    const double low = std::min(s.LeftMost(), s.Lowest());
    const double high = std::max(s.RightMost(), s.Highest());
    const int characters = drawing::LabelCharacters(low, high);
    double step = drawing::TickStep(s.RightMost() - s.LeftMost(), s.area().right - s.area().left, characters, kLeastTickGap);
    // The vertical ticks' own step where the axes have scales of their own.
    const double stepY = s.Different() ? drawing::TickStep(s.Highest() - s.Lowest(), s.area().bottom - s.area().top, 1, kLeastTickGap)
                                       : step;
    if (s.Different()) {
        p.Text(kInk, {s.area().right, s.area().bottom + 4}, kLabelSize - 1, "escalas diferentes", TextAnchor::End);
    }
    for (double k = std::ceil(s.LeftMost() / step); k * step <= s.RightMost(); ++k) {
        if (k != 0) {
            const double x = s(k * step, 0).x;
            p.Line(kInk, {x, origin.y - kTickHalfLength}, {x, origin.y + kTickHalfLength});
            p.Text(kInk, {x, origin.y + 15}, kLabelSize, drawing::TickLabel(k * step, step, p.separator()));
        }
    }
    step = stepY;
    for (double k = std::ceil(s.Lowest() / step); k * step <= s.Highest(); ++k) {
        if (k != 0) {
            const double y = s(0, k * step).y;
            p.Line(kInk, {origin.x - kTickHalfLength, y}, {origin.x + kTickHalfLength, y});
            p.Text(kInk, {origin.x - 6, y + 4}, kLabelSize, drawing::TickLabel(k * step, step, p.separator()),
                   TextAnchor::End);
        }
    }
}

}  // namespace

MomentScale DrawContourPlot(Picture& p, const PlotArea& area, const std::vector<column::ContourPoint>& contour,
                            std::span<const MomentPair> points, std::optional<MomentPair> envelope) {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    auto hold = [&](double Mx, double My) {
        minX = std::min(minX, Mx);
        maxX = std::max(maxX, Mx);
        minY = std::min(minY, My);
        maxY = std::max(maxY, My);
    };
    for (const MomentPair& point : points) {
        hold(point.Mx, point.My);
    }
    for (const column::ContourPoint& c : contour) {
        hold(c.point.forces.Mx, c.point.forces.My);
    }
    if (envelope) {
        hold(-envelope->Mx, -envelope->My);
        hold(envelope->Mx, envelope->My);
    }
    std::tie(minX, maxX) = drawing::Padded(minX, maxX);
    std::tie(minY, maxY) = drawing::Padded(minY, maxY);
    const MomentScale s(area, minX, maxX, minY, maxY);
    DrawAxes(p, s);
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const column::ColumnForces& a = contour[i].point.forces;
        const column::ColumnForces& b = contour[(i + 1) % contour.size()].point.forces;
        p.Line(kCurve, s(a.Mx, a.My), s(b.Mx, b.My));
    }
    if (envelope) {
        // Dashed: every other of its segments.
        for (int i = 0; i < kEllipseSegments; i += 2) {
            const double t0 = 2 * std::numbers::pi * i / kEllipseSegments;
            const double t1 = 2 * std::numbers::pi * (i + 1) / kEllipseSegments;
            p.Line(kEnvelope, s(envelope->Mx * std::cos(t0), envelope->My * std::sin(t0)),
                   s(envelope->Mx * std::cos(t1), envelope->My * std::sin(t1)));
        }
    }
    return s;
}

void DrawDesignPoint(Picture& p, Point at, std::string mark) {
    p.Line(kInk, {at.x - kCrossHalfSize, at.y - kCrossHalfSize}, {at.x + kCrossHalfSize, at.y + kCrossHalfSize});
    p.Line(kInk, {at.x - kCrossHalfSize, at.y + kCrossHalfSize}, {at.x + kCrossHalfSize, at.y - kCrossHalfSize});
    p.Text(kInk, {at.x - 7, at.y + 14}, kLabelSize, std::move(mark), TextAnchor::End);  // R's label stands to the right
}

void DrawResisting(Picture& p, const MomentScale& s, double Mx, double My) {
    const Point r = s(Mx, My);
    p.Line(kRay, s(0, 0), r, Shape::DashedLine);
    p.Add({Shape::Disc, kCurve, r, r, 3, {}});
    // Below R, unless that is where the Mx axis's tick labels stand: then above its title.
    const double below = r.y + 14;
    const double axis = s(0, 0).y;
    const bool onTheTicks = below > axis - 2 && below < axis + 20;
    p.Text(kCurve, {r.x + 6, onTheTicks ? r.y - 22 : below}, kLabelSize,
           "R (" + numbers::RoundedText(Mx, 0, p.separator()) + ", " + numbers::RoundedText(My, 0, p.separator()) + ")",
           TextAnchor::Start);
}

// A note split at blanks into lines of at most `characters` characters.
std::vector<std::string> Wrapped(const std::string& note, std::size_t characters) {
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
        start = end + 1;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

void DrawNotes(Picture& p, const std::vector<column::DetailingNote>& notes, double width, double y) {
    constexpr double kVerdictLine = 19;
    constexpr double kNoteLine = 16;
    constexpr double kMargin = 20;
    if (column::BreaksAPrescription(notes)) {
        p.Text(kInadequate, {width / 2, y}, kVerdictSize, "Não atende às prescrições da norma: veja as observações");
        y += kVerdictLine;
    }
    y += 4;
    const auto characters = static_cast<std::size_t>((width - 2 * kMargin) / drawing::kCharacterWidth);
    for (const column::DetailingNote& note : notes) {
        for (const std::string& line : Wrapped(note.text, characters)) {
            p.Text(note.prescription ? kInadequate : kInk, {kMargin, y}, kLabelSize, line, TextAnchor::Start);
            y += kNoteLine;
        }
    }
}

}  // namespace sarvo::column_picture
