#pragma once

#include <string_view>

#include "programs/pilar/pilar_evaluation.h"
#include "platform/drawing/drawing.h"

// Sarvo Pilar's picture, 720 x 505 pixels on white. On the left the section to scale:
// its outline, the bars at their true size, the axes x and y with the faces x+ and y+,
// the dimensions, the neutral axis of the resisting plane with its compressed side
// shaded, and the bars in words. On the right the contour at N = NSd, at the same scale
// on both moment axes with round-number ticks, the minimum envelope's ellipse, the design
// point and the ray to R. Under both, the verdict and the detailing notes; or, when the
// boxes break a rule, its message alone.

namespace sarvo::pilar {

inline constexpr double kPictureWidth = 720;
inline constexpr double kPictureHeight = 505;
// Directions of the contour as drawn.
inline constexpr int kDrawnDirections = 4 * kQuarterSteps;

drawing::Drawing PilarPicture(const Evaluation& evaluation, std::string_view decimalSeparator);

}  // namespace sarvo::pilar
