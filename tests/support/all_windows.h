#pragma once

#include <vector>

#include "platform/window/window_description.h"

namespace sarvo::testing {

// Every program's window, in the order of the family's list (CMake writes it).
std::vector<const window::WindowDescription*> AllWindows();

}  // namespace sarvo::testing
