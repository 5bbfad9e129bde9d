#pragma once

#include "platform/window/window_description.h"

namespace sarvo::qt {

// A program of the family on Linux: answers --help and --version before any display is
// needed, or opens its window and runs until it closes. Returns the exit status.
int RunWindowProgram(int argc, char* argv[], const window::WindowDescription& description);

}  // namespace sarvo::qt
