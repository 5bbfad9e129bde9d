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

// A rectangle of the design space, y downwards.
struct Box {
    double left;
    double top;
    double right;
    double bottom;
};

// Where a text's glyphs may reach, from its baseline point: as wide and as tall as the
// faces the renderers draw it in (Verdana, DejaVu Sans) take it, at 0.64 em a character,
// from an em above the baseline to a quarter below.
Box TextBox(Point at, double size, std::string_view text, TextAnchor anchor);

// Whether two boxes, or a box and a segment, share a point.
bool Overlap(const Box& a, const Box& b);
bool Crosses(const Box& box, Point a, Point b);

// A place for a label: its baseline point and where that point stands on it.
struct Placement {
    Point at;
    TextAnchor anchor;
};

// A drawing being made, on white with a grey border, and the separator its numbers take.
// It keeps what it has drawn (each text's box, each line, each disc's box), so that a
// label can be placed where it covers none of them.
class Picture {
public:
    Picture(double width, double height, std::string_view separator, std::size_t expected = 0);

    // A primitive not kept apart from labels (a shade, an arrow's head).
    void Add(Primitive primitive) { drawing_.primitives.push_back(std::move(primitive)); }
    void Line(Colour colour, Point a, Point b, Shape shape = Shape::Line);
    void Disc(Colour colour, Point centre, double radius);
    void Text(Colour colour, Point at, double size, std::string text, TextAnchor anchor = TextAnchor::Middle);

    // The text at the first of `candidates` where it stays inside the picture and covers
    // nothing drawn so far; where none is clear, where it covers least unless `optional`,
    // which then leaves it out. Whether it was drawn.
    bool Label(Colour colour, double size, std::string text, std::span<const Placement> candidates,
               bool optional = false);

    // Whether a box is inside the picture and covers nothing drawn so far.
    bool Clear(const Box& box) const;
    // How much a box covers: the texts and dots it overlaps, ten each, the lines it
    // crosses, one each, and a thousand where it leaves the picture.
    double Covered(const Box& box) const;

    double width() const { return drawing_.width; }
    std::string_view separator() const { return separator_; }
    Drawing Take() { return std::move(drawing_); }

private:
    std::string_view separator_;
    Drawing drawing_;
    std::vector<Box> boxes_;
    std::vector<std::pair<Point, Point>> segments_;
};

// A line centred on `at` as far as the picture's edges allow: moved in from an edge it
// would pass, and made smaller where it is wider than the picture.
void TextInside(Picture& p, Colour colour, Point at, double size, std::string text);

// Where the section stands: its centre, the room it may take, and the baseline of the
// bars' line under it.
struct SectionPanel {
    Point centre;
    double width;
    double height;
    double barsBaseline;
};

// The pixels a centimetre of the section takes in `panel`: as large as the panel holds it,
// less where hy's label needs the room on its left (`hyAbove`: the label goes above the
// section instead).
double SectionScale(const column::ColumnSection& section, const SectionPanel& panel, std::string_view separator,
                    bool* hyAbove = nullptr);

// The section to scale: its outline, the bars at their true size (a dot of 5 pixels at
// least, and never wider than the gap to the next bar), the axes x and y from the faces
// x+ and y+ outwards, clear of the bars, the dimensions, the compressed side of
// `resisting` shaded and its neutral axis dashed, and "10 barras de 16 mm, As = 20,11 cm²".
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

// A design point the plot marks with a cross and its name ("S", "T", "B", "I").
struct PlotMark {
    MomentPair at;
    std::string name;
};

// The plot of `contour` (in order of θ), at the scale that holds it, the marks and the
// ellipse with semi-axes `envelope` where there is one: the axes with their ticks, the
// curve, the ellipse dashed, each mark's cross, and the dashed ray from the origin to R
// with R as a dot, where there is one. Then the labels, each where it covers no other
// and no line: R's moments ("R (4379, 8758)"), the marks' names, the axes' titles and
// the ticks' numbers (a number that would cover the curve is left out).
MomentScale DrawContourPlot(Picture& p, const PlotArea& area, const std::vector<column::ContourPoint>& contour,
                            std::span<const PlotMark> marks, std::optional<MomentPair> envelope,
                            std::optional<MomentPair> resisting);

// A note split at blanks into lines of at most `characters` characters.
std::vector<std::string> Wrapped(const std::string& note, std::size_t characters);

// From the baseline `y` down, across a picture `width` wide: the red line "Não atende às
// prescrições da norma: veja as observações" where a prescription is broken, then each
// detailing note wrapped to the width, prescriptions in red.
void DrawNotes(Picture& p, const std::vector<column::DetailingNote>& notes, double width, double y);

// How far below `y` DrawNotes reaches, for a picture that keeps room for the notes.
double NotesHeight(const std::vector<column::DetailingNote>& notes, double width);

}  // namespace sarvo::column_picture
