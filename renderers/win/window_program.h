#pragma once

#include <windows.h>

#include "platform/window/window_description.h"

namespace sarvo::win {

// A program of the family on Windows: answers --help and --version (on the console it
// was started from, or in a message box when it has none), or opens its window and runs
// its message loop until the window closes. Returns the exit status.
int RunWindowProgram(HINSTANCE instance, int showCommand, const window::WindowDescription& description);

}  // namespace sarvo::win
