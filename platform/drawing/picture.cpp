/*
 * Builds drawings through Picture, which appends primitives and records each text's, disc's and
 * circle's box and each line segment. Label, Clear and Covered test a candidate text box against
 * those records with TextBox, Overlap and Crosses, so a label only avoids what was drawn before
 * it. TextInside and Wrapped fit text to the picture's width.
 */
#include "platform/drawing/picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/drawing/plot_scale.h"
#include "platform/encoding/utf8.h"

namespace sarvo::drawing {

using namespace palette;

Box TextBox(Point at, double size, std::string_view text, TextAnchor anchor) {
    constexpr double kAdvance = 0.64;  // em a character
    // Example: size 11 and 8 characters give 0.64 × 11 × 8 = 56.32 pixels; a Middle anchor at x =
    // 100 spans 71.84 to 128.16, from 11 above the baseline to 2.64 below.
    const double width = kAdvance * size * static_cast<double>(encoding::CharacterCount(text));
    const double left = anchor == TextAnchor::Start ? at.x : anchor == TextAnchor::Middle ? at.x - width / 2 : at.x - width;
    return {left, at.y - size, left + width, at.y + 0.24 * size};
}

bool Overlap(const Box& a, const Box& b) {
    // Inclusive comparisons: boxes that only touch along an edge count as overlapping.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Crosses(const Box& box, Point a, Point b) {
    // Liang and Barsky's clipping: what part of a + t (b - a), 0 ≤ t ≤ 1, is inside.
    double low = 0;
    double high = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const std::array<std::pair<double, double>, 4> sides{{
        {-dx, a.x - box.left}, {dx, box.right - a.x}, {-dy, a.y - box.top}, {dy, box.bottom - a.y}}};
    for (const auto& [p, q] : sides) {
        // p is zero where the segment runs parallel to that side, and it misses the box if its
        // start lies outside that side (q < 0). Entering sides (p < 0) raise the lowest t inside;
        // leaving sides lower the highest. Example: box 0 to 10 both ways, segment (-5,5) to
        // (5,5): low becomes 0.5, high stays 1, so it crosses.
        if (p == 0) {
            if (q < 0) {
                return false;
            }
        } else if (p < 0) {
            low = std::max(low, q / p);
        } else {
            high = std::min(high, q / p);
        }
    }
    return low <= high;
}

Picture::Picture(double width, double height, std::string_view separator, std::size_t expected)
    : separator_(separator) {
    drawing_.width = width;
    drawing_.height = height;
    drawing_.background = kWhite;
    drawing_.primitives.reserve(expected);
    // The border goes in through Add, so it is not recorded; Clear's two-pixel edge keeps labels
    // off it instead.
    Add({Shape::Rectangle, kBorder, {0, 0}, {width - 1, height - 1}, 0, {}});
}

void Picture::Line(Colour colour, Point a, Point b, Shape shape) {
    Add({shape, colour, a, b, 0, {}});
    segments_.emplace_back(a, b);
}

void Picture::Disc(Colour colour, Point centre, double radius) {
    Add({Shape::Disc, colour, centre, centre, radius, {}});
    // A disc, and below a circle's outline, is kept as its whole bounding square, so no place
    // inside a circle is clear.
    boxes_.push_back({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

void Picture::Circle(Colour colour, Point centre, double radius) {
    Add({Shape::Circle, colour, centre, centre, radius, {}});
    boxes_.push_back({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

std::string Picture::Number(double value, double step) const { return TickLabel(value, step, separator_); }

void Picture::Text(Colour colour, Point at, double size, std::string text, TextAnchor anchor) {
    boxes_.push_back(TextBox(at, size, text, anchor));
    Add({Shape::Text, colour, at, at, size, std::move(text), TextFace::Sans, anchor});
}

bool Picture::Clear(const Box& box) const {
    constexpr double kEdge = 2;
    if (box.left < kEdge || box.top < kEdge || box.right > drawing_.width - kEdge || box.bottom > drawing_.height - kEdge) {
        return false;
    }
    return std::none_of(boxes_.begin(), boxes_.end(), [&](const Box& b) { return Overlap(box, b); }) &&
           std::none_of(segments_.begin(), segments_.end(), [&](const auto& s) { return Crosses(box, s.first, s.second); });
}

bool Picture::Label(Colour colour, double size, std::string text, std::span<const Placement> candidates, bool optional) {
    for (const Placement& c : candidates) {
        if (Clear(TextBox(c.at, size, text, c.anchor))) {
            Text(colour, c.at, size, std::move(text), c.anchor);
            return true;
        }
    }
    // An empty candidate list draws nothing, even where the label is not optional.
    if (optional || candidates.empty()) {
        return false;
    }
    // None is clear: the place that covers least, a text or a dot counting more than a line.
    const Placement* best = &candidates.front();
    double least = Covered(TextBox(best->at, size, text, best->anchor));
    for (const Placement& c : candidates) {
        const double covered = Covered(TextBox(c.at, size, text, c.anchor));
        // The strict comparison keeps the earliest of equally covered candidates.
        if (covered < least) {
            least = covered;
            best = &c;
        }
    }
    Text(colour, best->at, size, std::move(text), best->anchor);
    return true;
}

double Picture::Covered(const Box& box) const {
    constexpr double kEdge = 2;
    const bool outside = box.left < kEdge || box.top < kEdge || box.right > drawing_.width - kEdge ||
                         box.bottom > drawing_.height - kEdge;
    const auto texts = std::count_if(boxes_.begin(), boxes_.end(), [&](const Box& b) { return Overlap(box, b); });
    const auto lines = std::count_if(segments_.begin(), segments_.end(),
                                     [&](const auto& s) { return Crosses(box, s.first, s.second); });
    // Example: a box overlapping one text and crossing three lines scores 13; leaving the picture
    // adds 1000.
    return (outside ? 1000.0 : 0.0) + 10.0 * static_cast<double>(texts) + static_cast<double>(lines);
}

void TextInside(Picture& p, Colour colour, Point at, double size, std::string text) {
    constexpr double kEdge = 4;
    const double room = p.width() - 2 * kEdge;
    const Box box = TextBox(at, size, text, TextAnchor::Middle);
    const double width = box.right - box.left;
    // Example: 300 wide gives room 292; a text 350 wide at size 14 shrinks to floor(14 × 292 /
    // 350) = 11 and is centred. A narrower text keeps its size, with its centre clamped so both
    // ends stay 4 pixels in.
    if (width > room) {
        size = std::floor(size * room / width);
        at.x = p.width() / 2;
    } else {
        at.x = std::clamp(at.x, kEdge + width / 2, p.width() - kEdge - width / 2);
    }
    p.Text(colour, at, size, std::move(text));
}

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
        // Lengths are string sizes in bytes. A word longer than the limit still gets its own
        // unbroken line. Example: "ab cd ef" at 5 gives "ab cd" (2 + 1 + 2 = 5) and "ef".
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

}  // namespace sarvo::drawing
