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
constexpr double kFarthestTickNumber = 48;  // how far past the axis a number may move out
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

namespace {

// A bar's dot is never smaller than this across, so that a bar reads as a bar.
constexpr double kLeastBarDot = 5;
constexpr double kAxisBeyond = 30;  // how far an axis's arrow reaches past the section

// The least distance between two bars' centres, in cm; none for a single bar.
double LeastBarSpacing(const column::ColumnSection& section) {
    const auto& bars = section.bars();
    double least = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = i + 1; j < bars.size(); ++j) {
            const double d = std::hypot(bars[i].x - bars[j].x, bars[i].y - bars[j].y);
            least = least == 0 ? d : std::min(least, d);
        }
    }
    return least;
}

}  // namespace

double SectionScale(const column::ColumnSection& section, const SectionPanel& panel, std::string_view separator,
                    bool* hyAbove) {
    const column::ColumnInput& in = section.input();
    const double A = in.hx / 2;
    const Box hyBox = TextBox({0, 0}, kLabelSize, "hy = " + numbers::SignificantText(in.hy, separator), TextAnchor::End);
    const double hyWidth = hyBox.right - hyBox.left;
    const double whole = std::min(panel.width / in.hx, panel.height / in.hy);
    // hy's label goes on the section's left where the panel leaves it room there, else
    // above the section's left corner where the section is wide enough to keep it off the
    // y axis, else the section gets smaller for it.
    const double leftRoom = panel.centre.x - 6 - hyWidth - 4;
    bool above = false;
    double scale = whole;
    if (A * whole > leftRoom) {
        above = A * whole >= hyWidth + 12;
        scale = above ? whole : std::max(leftRoom, 1.0) / A;
    }
    if (hyAbove != nullptr) {
        *hyAbove = above;
    }
    return scale;
}

void DrawSection(Picture& p, const column::ColumnSection& section, const std::optional<column::ContourPoint>& resisting,
                 const SectionPanel& panel) {
    const column::ColumnInput& in = section.input();
    const double A = in.hx / 2;
    const double B = in.hy / 2;
    const std::string hyText = "hy = " + numbers::SignificantText(in.hy, p.separator());
    bool hyAbove = false;
    const double scale = SectionScale(section, panel, p.separator(), &hyAbove);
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
    // Each bar at its true size, or at the least dot that reads, kept a dot's width apart
    // from its neighbour.
    const double spacing = LeastBarSpacing(section) * scale;
    double dot = std::max(in.fi / 10 * scale, kLeastBarDot);
    if (spacing > 0) {
        dot = std::min(dot, std::max(spacing / 2, 1.0));
    }
    for (const column::Bar& bar : section.bars()) {
        p.Disc(kInk, at(bar.x, bar.y), dot / 2);
    }

    // The axes from the faces they name outwards, clear of the bars, and the dimensions.
    const Point right = at(A, 0);
    const Point top = at(0, B);
    const Point xEnd{right.x + kAxisBeyond, panel.centre.y};
    const Point yEnd{panel.centre.x, top.y - kAxisBeyond};
    p.Line(kInk, right, xEnd);
    p.Add({Shape::ArrowHead, kInk, {xEnd.x - 1, xEnd.y}, xEnd, kArrowHead, {}});
    p.Line(kInk, top, yEnd);
    p.Add({Shape::ArrowHead, kInk, {yEnd.x, yEnd.y + 1}, yEnd, kArrowHead, {}});
    p.Text(kInk, {xEnd.x + 4, xEnd.y + 4}, kLabelSize, "x", TextAnchor::Start);
    p.Text(kInk, {yEnd.x + 6, yEnd.y + 4}, kLabelSize, "y", TextAnchor::Start);
    // The faces' names beside them, clear of the neutral axis where it passes.
    const Placement xFace[] = {{{right.x + 5, panel.centre.y - 5}, TextAnchor::Start},
                               {{right.x + 5, panel.centre.y + 15}, TextAnchor::Start},
                               {{right.x + 5, panel.centre.y - 19}, TextAnchor::Start}};
    p.Label(kInk, kLabelSize, "x+", xFace);
    const Placement yFace[] = {{{(at(-A, 0).x + panel.centre.x) / 2, top.y - 5}, TextAnchor::Middle},
                               {{(at(A, 0).x + panel.centre.x) / 2, top.y - 5}, TextAnchor::Middle},
                               {{panel.centre.x - 6, top.y - 5}, TextAnchor::End},
                               {{panel.centre.x + 6, top.y - 5}, TextAnchor::Start}};
    p.Label(kInk, kLabelSize, "y+", yFace);
    const double bottom = at(0, -B).y;
    const Placement hxPlaces[] = {{{panel.centre.x, bottom + 16}, TextAnchor::Middle},
                                  {{at(A, 0).x, bottom + 16}, TextAnchor::End},
                                  {{at(-A, 0).x, bottom + 16}, TextAnchor::Start},
                                  {{at(A, 0).x + 8, bottom + 12}, TextAnchor::Start}};
    p.Label(kInk, kLabelSize, "hx = " + numbers::SignificantText(in.hx, p.separator()), hxPlaces);
    const Placement leftPlaces[] = {{{at(-A, 0).x - 6, panel.centre.y + 4}, TextAnchor::End},
                                    {{at(-A, 0).x - 6, panel.centre.y - 6}, TextAnchor::End},
                                    {{at(-A, 0).x - 6, panel.centre.y + 16}, TextAnchor::End},
                                    {{at(-A, 0).x, top.y - 22}, TextAnchor::Start}};
    const Placement abovePlaces[] = {{{at(-A, 0).x, top.y - 22}, TextAnchor::Start},
                                     {{at(-A, 0).x, top.y - 8}, TextAnchor::Start},
                                     {{at(-A, 0).x - 6, panel.centre.y + 4}, TextAnchor::End}};
    if (hyAbove) {
        p.Label(kInk, kLabelSize, hyText, abovePlaces);
    } else {
        p.Label(kInk, kLabelSize, hyText, leftPlaces);
    }
    // Under hx's label, or lower where the panel keeps the room for it.
    const double barsBaseline = std::min(panel.barsBaseline, bottom + 34);
    const Placement barsPlaces[] = {{{panel.centre.x, barsBaseline}, TextAnchor::Middle},
                                    {{8, barsBaseline}, TextAnchor::Start},
                                    {{8, barsBaseline + 14}, TextAnchor::Start}};
    p.Label(kInk, kLabelSize,
            std::to_string(section.values().bars) + " barras de " + numbers::SignificantText(in.fi, p.separator()) +
                " mm, As = " + numbers::RoundedText(section.values().As, 2, p.separator()) + " cm²",
            barsPlaces);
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

// The ticks' step of each axis.
struct TickSteps {
    double x;
    double y;
};

// The round step just below a round step: 5 to 2, 2 to 1, 1 to 0.5.
double RoundStepBelow(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double factor = std::round(step / power);
    return factor >= 5 ? 2 * power : factor >= 2 ? power : power / 2;
}

TickSteps StepsOf(const MomentScale& s) {
    const double low = std::min(s.LeftMost(), s.Lowest());
    const double high = std::max(s.RightMost(), s.Highest());
    const int characters = drawing::LabelCharacters(low, high);
    const double step =
        drawing::TickStep(s.RightMost() - s.LeftMost(), s.area().right - s.area().left, characters, kLeastTickGap);
    // The vertical ticks' own step where the axes have scales of their own, or where the
    // plot's step leaves fewer than two ticks above or below the origin: the largest
    // round step that gives two, no closer than the labels' height allows.
    const double leastY = drawing::TickStep(s.Highest() - s.Lowest(), s.area().bottom - s.area().top, 1, kLeastTickGap);
    double y = s.Different() ? leastY : step;
    const double reach = std::min(-s.Lowest(), s.Highest());
    while (reach > 0 && y > leastY && 2 * y > reach) {
        y = RoundStepBelow(y);
    }
    return {step, std::max(y, leastY)};
}

void DrawAxes(Picture& p, const MomentScale& s, const TickSteps& steps) {
    const Point origin = s(0, 0);
    p.Line(kInk, {s.area().left, origin.y}, {s.area().right, origin.y});
    p.Line(kInk, {origin.x, s.area().bottom}, {origin.x, s.area().top});
    for (double k = std::ceil(s.LeftMost() / steps.x); k * steps.x <= s.RightMost(); ++k) {
        if (k != 0) {
            const double x = s(k * steps.x, 0).x;
            p.Line(kInk, {x, origin.y - kTickHalfLength}, {x, origin.y + kTickHalfLength});
        }
    }
    for (double k = std::ceil(s.Lowest() / steps.y); k * steps.y <= s.Highest(); ++k) {
        if (k != 0) {
            const double y = s(0, k * steps.y).y;
            p.Line(kInk, {origin.x - kTickHalfLength, y}, {origin.x + kTickHalfLength, y});
        }
    }
}

// The numbers of one axis's ticks, each under the axis or over it (left of the vertical
// one or right of it) where it covers nothing drawn: every tick's, or every second's or
// fifth's where fewer than two would show; or, where still fewer, further out on the
// tick's line. So each axis has its numbers.
void NumberAxis(Picture& p, const MomentScale& s, double step, bool vertical) {
    const Point origin = s(0, 0);
    const double low = vertical ? s.Lowest() : s.LeftMost();
    const double high = vertical ? s.Highest() : s.RightMost();
    struct Number {
        std::string text;
        Placement place;
    };
    std::vector<Number> numbers;
    // Beside the axis first, with fewer numbers where need be; only then further out.
    constexpr std::pair<int, double> kTries[] = {{1, 0.0}, {2, 0.0}, {5, 0.0},
                                                 {1, kFarthestTickNumber}, {2, kFarthestTickNumber},
                                                 {5, kFarthestTickNumber}};
    for (const auto& [every, farthest] : kTries) {
        numbers.clear();
        std::vector<Box> taken;
        for (double k = std::ceil(low / step); k * step <= high; ++k) {
            if (k == 0 || std::fmod(k, every) != 0) {
                continue;
            }
            const double value = k * step;
            const Point tick = vertical ? s(0, value) : s(value, 0);
            // Beside the axis, or further out on the tick's line past what is in the way.
            std::vector<Placement> places;
            for (double out = 0; out <= farthest; out += 8) {
                if (vertical) {
                    places.push_back({{origin.x - 6 - out, tick.y + 4}, TextAnchor::End});
                    places.push_back({{origin.x + 6 + out, tick.y + 4}, TextAnchor::Start});
                } else {
                    places.push_back({{tick.x, origin.y + 15 + out}, TextAnchor::Middle});
                    places.push_back({{tick.x, origin.y - 6 - out}, TextAnchor::Middle});
                }
            }
            const std::string text = drawing::TickLabel(value, step, p.separator());
            for (const Placement& place : places) {
                const Box box = TextBox(place.at, kLabelSize, text, place.anchor);
                if (std::any_of(taken.begin(), taken.end(), [&](const Box& t) { return Overlap(box, t); })) {
                    break;  // the axis's numbers stay in one row: this tick goes without
                }
                if (p.Clear(box)) {
                    taken.push_back(box);
                    numbers.push_back({text, place});
                    break;
                }
            }
        }
        if (numbers.size() >= 2) {
            break;
        }
    }
    for (Number& n : numbers) {
        p.Text(kInk, n.place.at, kLabelSize, std::move(n.text), n.place.anchor);
    }
}

// The axes' titles where they cover nothing, and the ticks' numbers.
void LabelAxes(Picture& p, const MomentScale& s, const TickSteps& steps) {
    const Point origin = s(0, 0);
    const PlotArea& a = s.area();
    // At the axis's end, above it or under its numbers; else in a corner of the plot.
    const Placement xTitle[] = {{{a.right, origin.y - 7}, TextAnchor::End},
                                {{a.right, origin.y + 30}, TextAnchor::End},
                                {{a.right, a.bottom - 2}, TextAnchor::End},
                                {{a.right, a.top + 10}, TextAnchor::End},
                                {{a.left, origin.y - 7}, TextAnchor::Start},
                                {{a.left, origin.y + 30}, TextAnchor::Start},
                                {{a.left, a.bottom - 2}, TextAnchor::Start},
                                {{a.right, a.bottom + 14}, TextAnchor::End}};
    p.Label(kInk, kLabelSize, "MxRd (kN.cm)", xTitle);
    const Placement yTitle[] = {{{origin.x + 6, a.top - 2}, TextAnchor::Start},
                                {{origin.x - 6, a.top - 2}, TextAnchor::End},
                                {{origin.x + 6, a.top + 12}, TextAnchor::Start},
                                {{origin.x - 6, a.top + 12}, TextAnchor::End}};
    p.Label(kInk, kLabelSize, "MyRd (kN.cm)", yTitle);
    if (s.Different()) {
        const Placement different[] = {{{a.right, a.bottom + 4}, TextAnchor::End},
                                       {{a.right, a.bottom + 16}, TextAnchor::End}};
        p.Label(kInk, kLabelSize - 1, "escalas diferentes", different);
    }
    NumberAxis(p, s, steps.x, false);
    NumberAxis(p, s, steps.y, true);
}

// A design point's cross.
void DrawCross(Picture& p, Point at) {
    p.Line(kInk, {at.x - kCrossHalfSize, at.y - kCrossHalfSize}, {at.x + kCrossHalfSize, at.y + kCrossHalfSize});
    p.Line(kInk, {at.x - kCrossHalfSize, at.y + kCrossHalfSize}, {at.x + kCrossHalfSize, at.y - kCrossHalfSize});
}

// Places around a point, nearest first: below and above it on either side, beside it,
// straight under and over it; then half as far again, twice, three and four times as far.
std::vector<Placement> AroundPoint(Point at, double across, double below, double above) {
    std::vector<Placement> places;
    for (const double k : {1.0, 1.5, 2.0, 3.0, 4.0}) {
        const double more = (k - 1) * 8;
        places.push_back({{at.x - across * k, at.y + below + more}, TextAnchor::End});
        places.push_back({{at.x + across * k, at.y + below + more}, TextAnchor::Start});
        places.push_back({{at.x - across * k, at.y - above - more}, TextAnchor::End});
        places.push_back({{at.x + across * k, at.y - above - more}, TextAnchor::Start});
        places.push_back({{at.x - across * k - 3, at.y + 4}, TextAnchor::End});
        places.push_back({{at.x + across * k + 3, at.y + 4}, TextAnchor::Start});
        places.push_back({{at.x, at.y + below + 2 + more}, TextAnchor::Middle});
        places.push_back({{at.x, at.y - above - 2 - more}, TextAnchor::Middle});
    }
    return places;
}

// Whether a point is inside a closed polygon (even-odd).
bool Inside(const std::vector<Point>& polygon, Point q) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (b.x - a.x) * (q.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

// A mark's label beside its cross: among the places around it, first those nearer to it
// than to any other cross and on the side of the contour it stands on, then those nearer
// to it, so that it reads as that point's.
void LabelMark(Picture& p, const std::string& text, std::size_t mark, const std::vector<Point>& crosses,
               const std::vector<Point>& contour) {
    const Point at = crosses[mark];
    const std::vector<Placement> around = AroundPoint(at, 7, 14, 8);
    std::vector<Placement> nearest;
    std::vector<Placement> sameSide;
    const bool inside = Inside(contour, at);
    for (const Placement& place : around) {
        const Box box = TextBox(place.at, kLabelSize, text, place.anchor);
        const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        const auto distance = [&](Point c) { return std::hypot(c.x - centre.x, c.y - centre.y); };
        const bool nearer = std::none_of(crosses.begin(), crosses.end(), [&](Point c) {
            return (c.x != at.x || c.y != at.y) && distance(c) < distance(at);
        });
        if (nearer) {
            nearest.push_back(place);
            if (Inside(contour, centre) == inside) {
                sameSide.push_back(place);
            }
        }
    }
    if (!p.Label(kInk, kLabelSize, text, sameSide, true) && !p.Label(kInk, kLabelSize, text, nearest, true)) {
        p.Label(kInk, kLabelSize, text, around);
    }
}

}  // namespace

MomentScale DrawContourPlot(Picture& p, const PlotArea& area, const std::vector<column::ContourPoint>& contour,
                            std::span<const PlotMark> marks, std::optional<MomentPair> envelope,
                            std::optional<MomentPair> resisting) {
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
    for (const PlotMark& mark : marks) {
        hold(mark.at.Mx, mark.at.My);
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
    const TickSteps steps = StepsOf(s);
    DrawAxes(p, s, steps);
    std::vector<Point> curve;
    curve.reserve(contour.size());
    for (const column::ContourPoint& c : contour) {
        curve.push_back(s(c.point.forces.Mx, c.point.forces.My));
    }
    for (std::size_t i = 0; i < curve.size(); ++i) {
        p.Line(kCurve, curve[i], curve[(i + 1) % curve.size()]);
    }
    if (envelope) {
        // Dashed: every other of its segments, each kept clear of the labels.
        for (int i = 0; i < kEllipseSegments; i += 2) {
            const double t0 = 2 * std::numbers::pi * i / kEllipseSegments;
            const double t1 = 2 * std::numbers::pi * (i + 1) / kEllipseSegments;
            p.Line(kEnvelope, s(envelope->Mx * std::cos(t0), envelope->My * std::sin(t0)),
                   s(envelope->Mx * std::cos(t1), envelope->My * std::sin(t1)));
        }
    }
    for (const PlotMark& mark : marks) {
        DrawCross(p, s(mark.at.Mx, mark.at.My));
    }
    if (resisting) {
        const Point r = s(resisting->Mx, resisting->My);
        p.Line(kRay, s(0, 0), r, Shape::DashedLine);
        p.Disc(kCurve, r, 3);
        p.Label(kCurve, kLabelSize,
                "R (" + numbers::RoundedText(resisting->Mx, 0, p.separator()) + ", " +
                    numbers::RoundedText(resisting->My, 0, p.separator()) + ")",
                AroundPoint(r, 6, 14, 8));
    }
    std::vector<Point> crosses;
    for (const PlotMark& mark : marks) {
        crosses.push_back(s(mark.at.Mx, mark.at.My));
    }
    for (std::size_t k = 0; k < marks.size(); ++k) {
        LabelMark(p, marks[k].name, k, crosses, curve);
    }
    LabelAxes(p, s, steps);
    return s;
}

// A note split at blanks into lines of at most `characters` characters.

namespace {

constexpr double kNotesVerdictLine = 19;
constexpr double kNoteLine = 16;
constexpr double kNotesMargin = 20;

// The characters a note's line may hold across the picture, as wide as TextBox takes them.
std::size_t NoteCharacters(double width) {
    const Box one = TextBox({0, 0}, kLabelSize, "0", TextAnchor::Start);
    return static_cast<std::size_t>((width - 2 * kNotesMargin) / (one.right - one.left));
}

}  // namespace

void DrawNotes(Picture& p, const std::vector<column::DetailingNote>& notes, double width, double y) {
    if (column::BreaksAPrescription(notes)) {
        p.Text(kInadequate, {width / 2, y}, kVerdictSize, "Não atende às prescrições da norma: veja as observações");
        y += kNotesVerdictLine;
    }
    y += 4;
    for (const column::DetailingNote& note : notes) {
        for (const std::string& line : Wrapped(note.text, NoteCharacters(width))) {
            p.Text(note.prescription ? kInadequate : kInk, {kNotesMargin, y}, kLabelSize, line, TextAnchor::Start);
            y += kNoteLine;
        }
    }
}

double NotesHeight(const std::vector<column::DetailingNote>& notes, double width) {
    double height = (column::BreaksAPrescription(notes) ? kNotesVerdictLine : 0) + 4;
    for (const column::DetailingNote& note : notes) {
        height += kNoteLine * static_cast<double>(Wrapped(note.text, NoteCharacters(width)).size());
    }
    return height;
}

}  // namespace sarvo::column_picture
