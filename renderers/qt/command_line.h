#pragma once

#include <QStringList>

#include "platform/command_line/command_line.h"
#include "platform/window/window_description.h"

namespace sarvo::qt {

// `arguments` holds the program's name first, as argv does. Qt's own options for the
// window (-platform, -style, ...) pass through to the window.
command_line::CommandLineOutcome ReadCommandLine(const QStringList& arguments, const window::ProgramDesign& program);

}  // namespace sarvo::qt
