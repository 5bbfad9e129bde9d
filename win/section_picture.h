#pragma once

#include <windows.h>

namespace sarvo {

// The class of the picture box: the drawing of the section model, scaled to the
// window and painted with GDI into a bitmap first, so it never flickers.
inline constexpr const wchar_t* kSectionPictureClass = L"SarvoSectionPicture";

void RegisterSectionPictureClass(HINSTANCE instance);

}  // namespace sarvo
