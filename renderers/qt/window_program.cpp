/*
 * Runs a program's window on Linux in three steps, each of which can end the program: a console
 * command such as "--lote", then the command line's own answers such as --help and --version, and
 * only then QApplication and the window. Qt is reached only after both checks, so neither kind of
 * command needs a display.
 */
#include "renderers/qt/window_program.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>

#include "renderers/qt/command_line.h"
#include "renderers/qt/program_window.h"
#include "platform/command_line/command_line.h"

namespace sarvo::qt {

int RunWindowProgram(int argc, char* argv[], const window::WindowDescription& description) {
    // A command with no window ("--lote"): no display, no Qt.
    const std::vector<std::string> commandLine(argv + 1, argv + argc);
    // Console output goes to standard error and is flushed on each write; the second member tells
    // whether standard error is a terminal.
    const window::CommandConsole console{[](std::string_view text) {
                                             std::fwrite(text.data(), 1, text.size(), stderr);
                                             std::fflush(stderr);
                                         },
                                         isatty(STDERR_FILENO) == 1};
    // A value means the command was handled and is the exit status; no value means the window is
    // wanted.
    if (const std::optional<int> status = command_line::RunConsoleCommand(commandLine, description.program, console)) {
        return *status;
    }
    // Read before QApplication, so that --help and --version need no display.
    QStringList arguments;
    // argv[0] is included, and each argument is decoded from the local 8-bit encoding.
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const command_line::CommandLineOutcome outcome = ReadCommandLine(arguments, description.program);
    if (!outcome.openWindow) {
        std::fputs(outcome.standardOutput.c_str(), stdout);
        std::fputs(outcome.standardError.c_str(), stderr);
        return outcome.exitStatus;
    }

    // The application is declared before the window, so the window is destroyed first; exec
    // returns when the event loop ends, and its status is the program's.
    QApplication app(argc, argv);
    ProgramWindow window(description);
    window.show();
    return QApplication::exec();
}

}  // namespace sarvo::qt
