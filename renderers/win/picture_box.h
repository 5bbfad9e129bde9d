#pragma once

#include <windows.h>

#include "platform/drawing/drawing.h"

namespace sarvo::win {

// Registers a class of picture box: a drawing scaled to the window, alike across and down
// (centred in a box of another shape), and painted with GDI into a bitmap first, so it
// never flickers. The box shows the drawing that
// SetPictureDrawing gives it, which must outlive it.
void RegisterPictureBoxClass(HINSTANCE instance, const wchar_t* name);

// Shows `drawing` in the box, at once.
void SetPictureDrawing(HWND box, const drawing::Drawing* drawing);

// Where a text primitive's glyphs stand as the box draws them, in the drawing's units: its
// extent across, its font's ascent and descent down.
struct TextBounds {
    double left;
    double top;
    double right;
    double bottom;
};
TextBounds TextBoundsOf(const drawing::Primitive& text);

}  // namespace sarvo::win
