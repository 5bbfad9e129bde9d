#pragma once

// What a reader of a picture would see as a fault of its layout: two texts over each
// other, or a text cut by the picture's edge. Each renderer tells where its glyphs stand.

#include <string>
#include <vector>

#include "platform/drawing/drawing.h"

namespace sarvo::testing {

// `boxOf` gives a text primitive's box as {left, top, right, bottom} in the drawing's units.
template <typename BoxOf>
std::vector<std::string> LayoutFaults(const drawing::Drawing& d, BoxOf boxOf) {
    struct Placed {
        const drawing::Primitive* text;
        double left, top, right, bottom;
    };
    std::vector<Placed> placed;
    for (const drawing::Primitive& p : d.primitives) {
        if (p.shape == drawing::Shape::Text) {
            const auto box = boxOf(p);
            placed.push_back({&p, box.left, box.top, box.right, box.bottom});
        }
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        if (a.left < 0 || a.top < 0 || a.right > d.width || a.bottom > d.height) {
            faults.push_back("\"" + a.text->text + "\" is cut by the edge");
        }
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& b = placed[j];
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
                faults.push_back("\"" + a.text->text + "\" over \"" + b.text->text + "\"");
            }
        }
    }
    return faults;
}

}  // namespace sarvo::testing
