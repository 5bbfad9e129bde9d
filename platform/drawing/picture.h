#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/drawing/drawing.h"

// The family's pictures as they are drawn: a drawing on white with a grey border, its
// palette and text sizes, and labels placed where they cover nothing drawn before.

namespace sarvo::drawing {

// The family's pictures' colours.
namespace palette {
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
}  // namespace palette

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
    void Circle(Colour colour, Point centre, double radius);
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
    // A tick's number, to the step's decimals with the picture's separator.
    std::string Number(double value, double step) const;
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

// A note split at blanks into lines of at most `characters` characters.
std::vector<std::string> Wrapped(const std::string& note, std::size_t characters);

}  // namespace sarvo::drawing
