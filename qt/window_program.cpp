/*
 * Shared entry point of the window programs: the command line is read first, and only if a window
 * is wanted are QApplication and the window created, shown and run until the event loop ends.
 */
#include "qt/window_program.h"

#include <cstdio>

#include <QApplication>

#include "qt/command_line.h"
#include "qt/program_window.h"

namespace sarvo {

int RunWindowProgram(int argc, char* argv[], const design::WindowDescription& description) {
    // Read before QApplication, so that --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLineOutcome outcome = ReadCommandLine(arguments, description.program);
    if (!outcome.openWindow) {
        std::fputs(outcome.standardOutput.c_str(), stdout);
        std::fputs(outcome.standardError.c_str(), stderr);
        return outcome.exitStatus;
    }

    // Given the raw argc and argv, QApplication reads Qt's own options such as -platform itself.
    QApplication app(argc, argv);
    ProgramWindow window(description);
    window.show();
    return QApplication::exec();
}

}  // namespace sarvo
