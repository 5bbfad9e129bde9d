#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The drawing of the section model behind the calculation, as a list of primitives in
// a design space of 560 x 264 pixels, y downwards, that a platform scales to its
// picture box and draws in order on black: the section with its two layers, the strain
// diagram, the concrete stress block, the forces and the eccentricity of NRd about the
// mid-height axis. Lines are thin (one design pixel).

namespace sarvo::design {

inline constexpr int kDrawingWidth = 560;
inline constexpr int kDrawingHeight = 264;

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
    ArrowHead,   // a filled head `size` long with its tip at `to`, pointing away from `from`,
                 // kArrowHeadHalfWidth wide on each side of the shaft
    Text,        // `text` on a baseline that starts at `from`, `size` pixels high, sans serif
};

struct Primitive {
    Shape shape;
    Colour colour;
    Point from;
    Point to;
    double size;
    std::string_view text;
};

inline constexpr double kArrowHeadHalfWidth = 3;

// In drawing order.
std::span<const Primitive> SectionDrawing();

// The corners of an ArrowHead's filled triangle, its tip first, in the design space.
std::array<Point, 3> ArrowHeadCorners(const Primitive& head);

}  // namespace sarvo::design
