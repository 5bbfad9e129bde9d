#pragma once

#include <span>

#include "platform/drawing/drawing.h"

// The drawing of the section model behind the calculation, in a design space of
// 560 x 264 pixels drawn on black: the section with its two layers, the strain
// diagram, the concrete stress block, the forces and the eccentricity of NRd about the
// mid-height axis.

namespace sarvo::resistance::frmIO {

inline constexpr int kDrawingWidth = 560;
inline constexpr int kDrawingHeight = 264;

// In drawing order.
std::span<const drawing::Primitive> SectionDrawing();

// The drawing with its space and background, as a picture box shows it.
drawing::Drawing SectionPicture();

}  // namespace sarvo::resistance::frmIO
