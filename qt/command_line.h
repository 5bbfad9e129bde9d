#pragma once

#include <QStringList>

#include "window/command_line.h"
#include "window/window_design.h"

namespace sarvo {

// `arguments` holds the program's name first, as argv does. Qt's own options for the
// window (-platform, -style, ...) pass through to the window. Sarvo's command line
// unless another program is given.
CommandLineOutcome ReadCommandLine(const QStringList& arguments,
                                   const design::ProgramDesign& program = design::SarvoWindow().program);

}  // namespace sarvo
