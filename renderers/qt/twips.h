#pragma once

#include <QRect>

#include "platform/window/window_description.h"

namespace sarvo::qt {

// The window is designed in twips; at 96 dots per inch a logical pixel is 15 of them,
// and Qt's high-DPI scaling takes it from there to the screen.
constexpr int Twips(int twips) { return twips / 15; }

constexpr QRect TwipsRect(const window::TwipsRect& r) {
    return {Twips(r.left), Twips(r.top), Twips(r.width), Twips(r.height)};
}

}  // namespace sarvo::qt
