#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/window/run_window.h"

namespace sarvo::win {

// Runs `work` on a thread of its own while `owner` stays alive but takes no input: its
// messages go on, and once the work has taken half a second a small box over it says
// `text`, shows how far the work has gone and offers "Cancelar" (Esc, or its close box).
// Returns false where the user cancelled.
bool RunWithProgress(HWND owner, const std::wstring& title, const std::wstring& text,
                     const std::function<void(window::WorkProgress&)>& work);

}  // namespace sarvo::win
