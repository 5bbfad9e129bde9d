/*
 * Decides the program's command line before any window opens, from the ProgramDesign's command
 * name, console commands and usage lines. RunConsoleCommand looks only at the first argument.
 * ReadArguments handles the help and version flags. UsageError builds every rejection with exit
 * status kUsageError.
 */
#include "platform/command_line/command_line.h"

namespace sarvo::command_line {

namespace {

constexpr std::string_view kOptions =
    "Opções:\n"
    "  -h, --help     mostra esta ajuda e sai\n"
    "  -v, --version  mostra o nome e a versão e sai\n";

}  // namespace

std::string UsageText(const window::ProgramDesign& program) {
    std::string usage = "Uso: " + std::string(program.command) + " [opção]\n";
    for (const window::ConsoleCommand& command : program.consoleCommands) {
        usage += "     " + std::string(program.command) + " " + std::string(command.option) + " " +
                 std::string(command.operands) + "\n";
    }
    return usage + "\n" + std::string(program.usage) + "\n" + std::string(kOptions);
}

std::string VersionText(const window::ProgramDesign& program) {
    // SARVO_VERSION is joined to the neighbouring literals at compile time, so it must expand to a
    // string literal.
    return std::string(program.name) + " " SARVO_VERSION "\n";
}

CommandLineOutcome UsageError(const window::ProgramDesign& program, std::string_view problem) {
    const std::string command(program.command);
    CommandLineOutcome outcome;
    outcome.openWindow = false;
    outcome.exitStatus = kUsageError;
    outcome.standardError = command + ": " + std::string(problem) + "\nUse \"" + command + " --help\" para ver as opções.\n";
    return outcome;
}

std::optional<int> RunConsoleCommand(std::span<const std::string> arguments, const window::ProgramDesign& program,
                                     const window::CommandConsole& console) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    for (const window::ConsoleCommand& command : program.consoleCommands) {
        // Options are matched exactly and in the order the design lists them; the first match runs
        // and no later command is tried.
        if (arguments.front() != command.option) {
            continue;
        }
        const std::span<const std::string> operands = arguments.subspan(1);
        // Both bounds are inclusive: with leastOperands 1 and mostOperands 2, one or two operands
        // run the command, while zero or three give exit status 2.
        if (operands.size() < command.leastOperands || operands.size() > command.mostOperands) {
            const CommandLineOutcome usage =
                UsageError(program, std::string(command.option) + " espera " + std::string(command.operands));
            console.error(usage.standardError);
            return usage.exitStatus;
        }
        return command.run(operands, console);
    }
    return std::nullopt;
}

CommandLineOutcome ReadArguments(std::span<const std::string> arguments, const window::ProgramDesign& program) {
    CommandLineOutcome outcome;
    for (const std::string& argument : arguments) {
        // A bare word or a lone "-" ends the scan with a usage error.
        if (!argument.starts_with('-') || argument == "-") {
            return UsageError(program, "argumento inesperado: " + argument);
        }
        // Either prefix is stripped, so "-help" and "--h" work too; "---x" leaves "-x", an unknown
        // option.
        const std::string_view name = std::string_view(argument).substr(argument.starts_with("--") ? 2 : 1);
        if (name == "h" || name == "help") {
            // Once help or version has set openWindow false, later flags are still checked but
            // change nothing, so "-v -h" prints the version and "-h -x" is an error.
            if (outcome.openWindow) {
                outcome = {false, 0, UsageText(program), {}};
            }
        } else if (name == "v" || name == "version") {
            if (outcome.openWindow) {
                outcome = {false, 0, VersionText(program), {}};
            }
        } else {
            return UsageError(program, "opção desconhecida: " + std::string(name));
        }
    }
    // With no arguments the default stands: open the window, status 0, no text.
    return outcome;
}

}  // namespace sarvo::command_line
