#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/column/contour.h"
#include "platform/column/detailing_notes.h"
#include "platform/drawing/drawing.h"

// The column programs' pictures, in parts: the section to scale with its bars and the
// neutral axis of a resisting plane, and the moment plot of a contour at N with its
// axes, round ticks, the envelope's ellipse, the design points and the ray to R. Each
// program places the parts in its own picture.

namespace sarvo::column_picture {

using drawing::Colour;
using drawing::Drawing;
using drawing::Point;
using drawing::Primitive;
using drawing::Shape;
using drawing::TextAnchor;
using drawing::TextFace;

inline constexpr Colour kInk{40, 40, 40};
inline constexpr Colour kCurve{0, 70, 190};
inline constexpr Colour kShade{255, 222, 173};
inline constexpr Colour kNeutralAxis{200, 90, 0};
inline constexpr Colour kEnvelope{110, 110, 110};
inline constexpr Colour kRay{110, 110, 110};
inline constexpr Colour kAdequate{0, 128, 0};
inline constexpr Colour kInadequate{200, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBorder{160, 160, 160};

inline constexpr double kLabelSize = 11;
inline constexpr double kVerdictSize = 14;

// A drawing being made, on white with a grey border, and the separator its numbers take.
class Picture {
public:
    Picture(double width, double height, std::string_view separator, std::size_t expected = 0);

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

// Where the section stands: its centre, the room it may take, and the baseline of the
// bars' line under it.
struct SectionPanel {
    Point centre;
    double width;
    double height;
    double barsBaseline;
};

// The section to scale: its outline, the bars at their true size, the axes x and y with
// the faces x+ and y+, the dimensions, the compressed side of `resisting` shaded and its
// neutral axis dashed, and "10 barras de 16 mm, As = 20,11 cm²".
void DrawSection(Picture& p, const column::ColumnSection& section, const std::optional<column::ContourPoint>& resisting,
                 const SectionPanel& panel);

struct PlotArea {
    double left;
    double right;
    double top;
    double bottom;
};

// From moments to the plot's pixels: one scale for both axes, unless the extent is more
// than four times wider than tall or the reverse.
class MomentScale {
public:
    MomentScale(const PlotArea& area, double minX, double maxX, double minY, double maxY);

    Point operator()(double Mx, double My) const;
    // The moments at the plot's edges.
    double LeftMost() const;
    double RightMost() const;
    double Lowest() const;
    double Highest() const;
    bool Different() const { return different_; }
    const PlotArea& area() const { return area_; }

private:
    PlotArea area_;
    double perX_;
    double perY_;
    double centreX_;
    double centreY_;
    bool different_ = false;
};

// A point the plot must show, besides the contour.
struct MomentPair {
    double Mx;
    double My;
};

// The plot of `contour` (in order of θ): the scale that holds it, the points and the
// ellipse with semi-axes `envelope` where there is one; the axes with their ticks, the
// curve and the ellipse dashed.
MomentScale DrawContourPlot(Picture& p, const PlotArea& area, const std::vector<column::ContourPoint>& contour,
                            std::span<const MomentPair> points, std::optional<MomentPair> envelope);

// A design point as a cross, with its mark below to the left ("S", "T", "B", "I").
void DrawDesignPoint(Picture& p, Point at, std::string mark);

// The dashed ray from the origin to R, R as a dot and its moments, "R (4379, 8758)".
void DrawResisting(Picture& p, const MomentScale& s, double Mx, double My);

// A note split at blanks into lines of at most `characters` characters.
std::vector<std::string> Wrapped(const std::string& note, std::size_t characters);

// From the baseline `y` down, across a picture `width` wide: the red line "Não atende às
// prescrições da norma: veja as observações" where a prescription is broken, then each
// detailing note wrapped to the width, prescriptions in red.
void DrawNotes(Picture& p, const std::vector<column::DetailingNote>& notes, double width, double y);

}  // namespace sarvo::column_picture
