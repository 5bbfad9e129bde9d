#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A picture as a list of primitives in a design space of its own, y downwards, that a
// platform scales to its picture box and draws in order over the background. Lines are
// thin (one design pixel). Every renderer (Qt, the Windows GDI, SVG) draws the same list.

namespace sarvo::drawing {

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

struct Point {
    double x;
    double y;
};

enum class Shape {
    Line,        // from `from` to `to`
    DashedLine,  // from `from` to `to`, in dashes
    Rectangle,   // the outline of the rectangle with corners `from` and `to`
    Hatching,    // horizontal lines across the rectangle `from`-`to`, every `size` below its top
    Circle,      // the outline of the circle of centre `from` and radius `size`
    Disc,        // the circle of centre `from` and radius `size`, filled
    Polygon,     // the polygon through `points`, filled
    ArrowHead,   // a filled head `size` long with its tip at `to`, pointing away from `from`,
                 // kArrowHeadHalfWidth wide on each side of the shaft
    Text,        // `text` on a baseline through `from`, `size` pixels high
};

// The face of a text: the section drawing's own plain sans serif, or one of the window's
// fonts (Verdana, Consolas), each with its stand-ins where the system lacks it.
enum class TextFace { Plain, Sans, Mono };

// The faces a text face is drawn in, one table for every renderer: the families in order
// of preference (the first a system has is taken), the one Windows names, and the generic
// family the SVG falls back on.
struct TextFaceNames {
    std::string_view families[2];
    std::string_view windowsFace;
    std::string_view generic;
    bool monospaced;
};
inline constexpr TextFaceNames kTextFaces[] = {
    {{"DejaVu Sans", "Arial"}, "Arial", "sans-serif", false},        // Plain
    {{"Verdana", "DejaVu Sans"}, "Verdana", "sans-serif", false},    // Sans
    {{"Consolas", "DejaVu Sans Mono"}, "Consolas", "monospace", true},  // Mono
};
constexpr const TextFaceNames& NamesOf(TextFace face) { return kTextFaces[static_cast<int>(face)]; }

// Where `from` stands on a text's baseline: at its start, its middle or its end.
enum class TextAnchor { Start, Middle, End };

struct Primitive {
    Shape shape;
    Colour colour;
    Point from;
    Point to;
    double size;
    std::string text;
    TextFace face = TextFace::Plain;
    TextAnchor anchor = TextAnchor::Start;
    std::vector<Point> points = {};  // a Polygon's corners, in order
};

inline constexpr double kArrowHeadHalfWidth = 3;

// The corners of an ArrowHead's filled triangle, its tip first, in the design space.
std::array<Point, 3> ArrowHeadCorners(const Primitive& head);

struct Drawing;

// Whether every point and size of a drawing is finite: a picture whose scale overflowed
// or vanished is not, and no renderer should be handed it.
bool AllFinite(const Drawing& drawing);

struct Drawing {
    double width = 0;  // the design space
    double height = 0;
    Colour background{0, 0, 0};
    std::vector<Primitive> primitives;  // in drawing order
};

}  // namespace sarvo::drawing
