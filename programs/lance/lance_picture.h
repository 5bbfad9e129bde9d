#pragma once

#include <string_view>

#include "programs/lance/lance_evaluation.h"
#include "platform/drawing/drawing.h"

// Sarvo Lance's picture, 588 x 505 pixels on white: the slenderness and the method, a
// table of the combinations (name, NSd, the directions with second order, the least FS,
// red below 1, the governing one marked), the verdict and the detailing notes; or, when
// the boxes break a rule, its message alone.

namespace sarvo::lance {

inline constexpr double kPictureWidth = 588;
inline constexpr double kPictureHeight = 505;

drawing::Drawing LancePicture(const Evaluation& evaluation, std::string_view decimalSeparator);

}  // namespace sarvo::lance
