#pragma once

#include <windows.h>

#include "window/drawing.h"

namespace sarvo {

// The class of the picture box: a drawing scaled to the window and painted with GDI
// into a bitmap first, so it never flickers. The box shows the drawing that
// SetPictureDrawing gives it, which must outlive it.
inline constexpr const wchar_t* kPictureBoxClass = L"SarvoPictureBox";

void RegisterPictureBoxClass(HINSTANCE instance);

// Shows `drawing` in the box, at once.
void SetPictureDrawing(HWND box, const design::Drawing* drawing);

}  // namespace sarvo
