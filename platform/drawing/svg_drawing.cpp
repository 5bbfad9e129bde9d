/*
 * Renders a Drawing as SVG text. SvgText writes the header, a background rectangle and then one
 * element per primitive in list order; Element picks that element by shape, and the helpers above
 * it format numbers, colours, escaped text and font lists. Hatching expands into several lines and
 * arrow heads into polygons.
 */
#include "platform/drawing/svg_drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

namespace sarvo::drawing {

namespace {

// Coordinates with a point whatever the locale, to two decimals at most.
std::string Coordinate(double value) {
    // Rounds to hundredths before writing the shortest form: 12.345 gives round(1234.5) = 1235,
    // written 12.35, and 3.0 is written 3.
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, std::round(value * 100) / 100).ptr;
    std::string result(static_cast<const char*>(text), end);
    // A small negative such as -0.004 rounds to negative zero, which to_chars writes as -0.
    return result == "-0" ? "0" : result;
}

// Two lowercase hex digits a channel, high digit first: a channel of 200 gives 200/16 = 12 and
// 200%16 = 8, so c8.
std::string Hex(Colour c) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text = "#";
    for (const int channel : {c.red, c.green, c.blue}) {
        text += kDigits[channel / 16];
        text += kDigits[channel % 16];
    }
    return text;
}

// Replaces the four characters that would end element content or a double-quoted attribute; every
// other byte, UTF-8 included, passes through as it is.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string Stroke(const Primitive& p) { return " stroke=\"" + Hex(p.colour) + "\" stroke-width=\"1\""; }

std::string Attribute(std::string_view name, double value) {
    std::string text(1, ' ');
    text.append(name).append("=\"").append(Coordinate(value)).push_back('"');
    return text;
}

// "Verdana, 'DejaVu Sans', sans-serif": a name with a blank quoted.
std::string FontFamily(TextFace face) {
    const TextFaceNames& names = NamesOf(face);
    std::string family;
    for (const std::string_view name : names.families) {
        const bool quoted = name.find(' ') != std::string_view::npos;
        // Every name, quoted or not, is followed by a comma and a blank, so the generic name
        // appended last closes the list.
        family.append(quoted ? "'" : "").append(name).append(quoted ? "', " : ", ");
    }
    return family + std::string(names.generic);
}

std::string FilledPolygon(std::span<const Point> corners, Colour colour) {
    std::string points;
    for (const Point corner : corners) {
        points.append(points.empty() ? "" : " ").append(Coordinate(corner.x)).append(",").append(Coordinate(corner.y));
    }
    return "<polygon points=\"" + points + "\" fill=\"" + Hex(colour) + "\"/>";
}

std::string Element(const Primitive& p) {
    switch (p.shape) {
        case Shape::Line:
        case Shape::DashedLine:
            // A dashed line differs only in its dash pattern: six units drawn, four left blank.
            return "<line" + Attribute("x1", p.from.x) + Attribute("y1", p.from.y) + Attribute("x2", p.to.x) +
                   Attribute("y2", p.to.y) + Stroke(p) +
                   (p.shape == Shape::DashedLine ? " stroke-dasharray=\"6 4\"" : "") + "/>";
        case Shape::Rectangle:
            // The smaller corner and the absolute sizes let from and to be any two opposite
            // corners.
            return "<rect" + Attribute("x", std::min(p.from.x, p.to.x)) + Attribute("y", std::min(p.from.y, p.to.y)) +
                   Attribute("width", std::abs(p.to.x - p.from.x)) + Attribute("height", std::abs(p.to.y - p.from.y)) +
                   " fill=\"none\"" + Stroke(p) + "/>";
        case Shape::Hatching: {
            std::string lines;
            // Horizontal lines p.size apart, the first one step below from.y and the last short of
            // to.y: from.y 0, to.y 10 and size 4 give lines at 4 and 8.
            for (double y = p.from.y + p.size; y < p.to.y; y += p.size) {
                lines += "<line" + Attribute("x1", p.from.x) + Attribute("y1", y) + Attribute("x2", p.to.x) +
                         Attribute("y2", y) + Stroke(p) + "/>";
            }
            return lines;
        }
        // Circle is only the outline and Disc the filled shape, both centred on from with radius
        // size.
        case Shape::Circle:
            return "<circle" + Attribute("cx", p.from.x) + Attribute("cy", p.from.y) + Attribute("r", p.size) +
                   " fill=\"none\"" + Stroke(p) + "/>";
        case Shape::Disc:
            return "<circle" + Attribute("cx", p.from.x) + Attribute("cy", p.from.y) + Attribute("r", p.size) +
                   " fill=\"" + Hex(p.colour) + "\"/>";
        case Shape::Polygon:
            return FilledPolygon(p.points, p.colour);
        case Shape::ArrowHead: {
            const std::array<Point, 3> corners = ArrowHeadCorners(p);
            return FilledPolygon(corners, p.colour);
        }
        case Shape::Text: {
            // Any anchor other than Start and Middle is written as end.
            const char* anchor = p.anchor == TextAnchor::Start ? "start" : p.anchor == TextAnchor::Middle ? "middle" : "end";
            return "<text" + Attribute("x", p.from.x) + Attribute("y", p.from.y) + " font-family=\"" +
                   FontFamily(p.face) + "\" font-size=\"" + Coordinate(p.size) + "\" text-anchor=\"" + anchor +
                   "\" fill=\"" + Hex(p.colour) + "\">" + Escaped(p.text) + "</text>";
        }
    }
    // A shape outside the cases above yields an empty string, which SvgText still follows with a
    // newline.
    return {};
}

}  // namespace

std::string SvgText(const Drawing& drawing) {
    // Formatted once and reused in the size, the viewBox and the background.
    const std::string width = Coordinate(drawing.width);
    const std::string height = Coordinate(drawing.height);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "\" height=\"" + height +
        "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height + "\" fill=\"" + Hex(drawing.background) +
           "\"/>\n";
    // Each element paints over the ones before it, so list order is drawing order, above the
    // background.
    for (const Primitive& primitive : drawing.primitives) {
        svg += Element(primitive);
        svg += '\n';
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace sarvo::drawing
