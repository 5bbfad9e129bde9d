#pragma once

// The texts a picture draws, for tests that read a picture as a user reads it.

#include <string_view>
#include <vector>

#include "platform/drawing/drawing.h"

namespace sarvo::testing {

inline std::vector<const design::Primitive*> Texts(const design::Drawing& drawing) {
    std::vector<const design::Primitive*> texts;
    for (const design::Primitive& p : drawing.primitives) {
        if (p.shape == design::Shape::Text) {
            texts.push_back(&p);
        }
    }
    return texts;
}

// The text primitive that reads `text`, or none.
inline const design::Primitive* TextReading(const design::Drawing& drawing, std::string_view text) {
    for (const design::Primitive* p : Texts(drawing)) {
        if (p->text == text) {
            return p;
        }
    }
    return nullptr;
}

}  // namespace sarvo::testing
