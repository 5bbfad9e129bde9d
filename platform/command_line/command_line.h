#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/window/window_description.h"

// What a program of the family answers on its command line, decided before any window
// opens: the window, or a text and an exit status.

namespace sarvo::command_line {

struct CommandLineOutcome {
    bool openWindow = true;
    int exitStatus = 0;
    std::string standardOutput;  // UTF-8
    std::string standardError;   // UTF-8
};

inline constexpr int kUsageError = 2;

// "Uso: <command> [opção]", the program's own lines and the options.
std::string UsageText(const window::ProgramDesign& program);

// "<name> <version>".
std::string VersionText(const window::ProgramDesign& program);

// A usage error: the problem on one line and where to read the options.
CommandLineOutcome UsageError(const window::ProgramDesign& program, std::string_view problem);

// Runs the console command the first argument names, if it names one, and gives its
// exit status; a wrong number of operands is a usage error written to the console.
// Nothing where the first argument names none.
std::optional<int> RunConsoleCommand(std::span<const std::string> arguments, const window::ProgramDesign& program,
                                     const window::CommandConsole& console);

// The arguments after the program's name, where the platform adds no options of its
// own: -h or --help, -v or --version (the first of them wins), and nothing else.
CommandLineOutcome ReadArguments(std::span<const std::string> arguments, const window::ProgramDesign& program);

}  // namespace sarvo::command_line
