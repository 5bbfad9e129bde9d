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
#include "platform/drawing/picture.h"

// The column programs' pictures, in parts: the section to scale with its bars and the
// neutral axis of a resisting plane, and the moment plot of a contour at N with its
// axes, round ticks, the envelope's ellipse, the design points and the ray to R. Each
// program places the parts in its own picture.

namespace sarvo::column_picture {

using drawing::Box;
using drawing::Colour;
using drawing::Drawing;
using drawing::Picture;
using drawing::Placement;
using drawing::Point;
using drawing::Primitive;
using drawing::Shape;
using drawing::TextAnchor;
using drawing::TextFace;
using drawing::TextBox;
using drawing::Overlap;
using drawing::Crosses;
using drawing::TextInside;
using drawing::Wrapped;
using namespace drawing::palette;
using drawing::kLabelSize;
using drawing::kVerdictSize;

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

// From the baseline `y` down, across a picture `width` wide: the red line "Não atende às
// prescrições da norma: veja as observações" where a prescription is broken, then each
// detailing note wrapped to the width, prescriptions in red.
void DrawNotes(Picture& p, const std::vector<column::DetailingNote>& notes, double width, double y);

// How far below `y` DrawNotes reaches, for a picture that keeps room for the notes.
double NotesHeight(const std::vector<column::DetailingNote>& notes, double width);

}  // namespace sarvo::column_picture
