#pragma once

#include <string>

#include "platform/drawing/drawing.h"

namespace sarvo::drawing {

// The drawing as an SVG 1.1 document in UTF-8, at one pixel a design unit: its size, its
// background, every primitive in its colour, and the texts as text in the window's
// fonts with a generic fallback.
std::string SvgText(const Drawing& drawing);

}  // namespace sarvo::drawing
