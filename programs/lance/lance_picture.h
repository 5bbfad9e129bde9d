#pragma once

#include <string_view>

#include "programs/lance/lance_evaluation.h"
#include "platform/drawing/drawing.h"

// Sarvo Lance's picture, 588 x 505 pixels on white at least, or the room it is given:
// the section of the governing case with its resisting plane, the contour of its
// combination, the slenderness and the method, a table of the combinations (name, NSd,
// the directions with second order, the least FS, red below 1, the governing one
// marked), as many as the room holds, the verdict and the detailing notes; or, when the
// boxes break a rule, its message alone, under the section where it was read.

namespace sarvo::lance {

inline constexpr double kPictureWidth = 588;
inline constexpr double kPictureHeight = 505;

// A picture's width and height, in pixels at 96 dots per inch.
struct PictureSize {
    double width = kPictureWidth;
    double height = kPictureHeight;
};

// The picture in `room` (never smaller than 588 x 505): the section and the plot grow
// with it, and the table shows as many combinations as the height leaves room for.
drawing::Drawing LancePicture(const Evaluation& evaluation, std::string_view decimalSeparator,
                              PictureSize room = {});

// The size of a picture `room` wide (at least) whose table holds every combination: the
// picture of the report, which a reader scrolls.
PictureSize LancePictureSize(const Evaluation& evaluation, PictureSize room = {});

}  // namespace sarvo::lance
