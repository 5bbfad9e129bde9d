#pragma once

// The texts a picture draws, for tests that read a picture as a user reads it.

#include <string_view>
#include <vector>

#include "platform/drawing/drawing.h"

namespace sarvo::testing {

inline std::vector<const drawing::Primitive*> Texts(const drawing::Drawing& drawing) {
    std::vector<const drawing::Primitive*> texts;
    for (const drawing::Primitive& p : drawing.primitives) {
        if (p.shape == drawing::Shape::Text) {
            texts.push_back(&p);
        }
    }
    return texts;
}

// The text primitive that reads `text`, or none.
inline const drawing::Primitive* TextReading(const drawing::Drawing& drawing, std::string_view text) {
    for (const drawing::Primitive* p : Texts(drawing)) {
        if (p->text == text) {
            return p;
        }
    }
    return nullptr;
}

}  // namespace sarvo::testing
