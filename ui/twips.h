#pragma once

#include <QRect>

namespace sarvo {

// The window is designed in twips; at 96 dots per inch a logical pixel is 15 of them,
// and Qt's high-DPI scaling takes it from there to the screen.
constexpr int Twips(int twips) { return twips / 15; }

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

}  // namespace sarvo
