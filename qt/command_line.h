#pragma once

#include <string>

#include <QStringList>

#include "window/window_design.h"

namespace sarvo {

// What the command line asks for, decided before any window opens: the window, or a
// text and an exit status (--help, --version, or an option the program does not know).
struct CommandLineOutcome {
    bool openWindow = true;
    int exitStatus = 0;
    std::string standardOutput;  // UTF-8
    std::string standardError;   // UTF-8
};

// `arguments` holds the program's name first, as argv does. Qt's own options for the
// window (-platform, -style, ...) pass through to the window. Sarvo's command line
// unless another program is given.
CommandLineOutcome ReadCommandLine(const QStringList& arguments,
                                   const design::ProgramDesign& program = design::SarvoWindow().program);

}  // namespace sarvo
