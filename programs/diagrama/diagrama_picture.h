#pragma once

#include <string_view>

#include "programs/diagrama/diagrama_evaluation.h"
#include "platform/drawing/drawing.h"

// Sarvo Diagrama's picture, 480 x 480 pixels on white: M across and N up, the axes
// through the origin with round-number ticks and their labels, the closed curve of the
// diagram, the domain boundaries of side "+" marked and named, the design pair as a
// cross, the dashed ray from the origin to the resisting pair R and the verdict line;
// or, when the boxes break a rule, its message in place of the verdict and no curve.
// Scales are chosen so that the curve and the design pair fill the picture.

namespace sarvo::diagrama {

inline constexpr double kDiagramPictureSize = 480;

drawing::Drawing DiagramPicture(const Evaluation& evaluation, std::string_view decimalSeparator);

}  // namespace sarvo::diagrama
