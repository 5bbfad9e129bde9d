#pragma once

#include <algorithm>

#include "platform/window/window_description.h"

// How a growing window shares the room it gains, in the renderer's own units (pixels):
// the frame and its boxes of many lines take `toFrame` across and all the height gained;
// the picture moves right by `toFrame` and takes the rest across and all the height.

namespace sarvo::window {

struct Growth {
    int toFrame = 0;    // across, to the frame and its boxes of many lines
    int toPicture = 0;  // across, to the picture, moved right by toFrame
    int taller = 0;     // down, to all of them
};

// The growth of a window whose client area is `width` x `height` where its start-up size
// is `startWidth` x `startHeight`; none where it does not grow or is no larger.
inline Growth GrowthOf(const WindowDescription& description, int width, int height, int startWidth, int startHeight) {
    if (!description.grows) {
        return {};
    }
    const int wider = std::max(0, width - startWidth);
    const int toFrame = static_cast<int>(wider * description.widthToFrame);
    return {toFrame, wider - toFrame, std::max(0, height - startHeight)};
}

// Whether a box grows with the window: a box of many lines does, the others keep their size.
constexpr bool GrowsWithWindow(const InputDesign& input) { return input.kind == InputKind::Lines; }

}  // namespace sarvo::window
