#pragma once

#include <windows.h>

#include "platform/drawing/drawing.h"

namespace sarvo::win {

// Registers a class of picture box: a drawing scaled to the window and painted with GDI
// into a bitmap first, so it never flickers. The box shows the drawing that
// SetPictureDrawing gives it, which must outlive it.
void RegisterPictureBoxClass(HINSTANCE instance, const wchar_t* name);

// Shows `drawing` in the box, at once.
void SetPictureDrawing(HWND box, const drawing::Drawing* drawing);

}  // namespace sarvo::win
