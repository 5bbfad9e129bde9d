#pragma once

#include <windows.h>

#include <string>

namespace sarvo::win {

// The family's message box over `owner`: MessageBoxW, or, where the text would stand
// taller than the work area of the owner's monitor, a box of the same kind (the title,
// OK as the default button, Enter and Esc) whose text wraps to it and scrolls, so that
// the box and its button stay on the screen.
void ShowFamilyMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type);

}  // namespace sarvo::win
