/*
 * Starts a program of the family on Windows from its command line, taken as UTF-8 arguments
 * without the program's own name. An option that names a console command runs it with its messages
 * on standard error. Otherwise the arguments are read: an outcome without a window has its output
 * and error texts answered and its exit status returned, and any other opens the window and
 * returns the message loop's status.
 */
#include "renderers/win/window_program.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "renderers/win/program_window.h"
#include "renderers/win/text_encoding.h"
#include "platform/command_line/command_line.h"

namespace sarvo::win {

namespace {

std::vector<std::string> Arguments() {
    int count = 0;
    // Argument 0 is the program's path, so the loop below starts at 1.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(WideToUtf8(wide[i]));
    }
    // The array from CommandLineToArgvW is one LocalAlloc block, freed once every argument has
    // been copied.
    LocalFree(wide);
    return arguments;
}

// A program of the Windows subsystem has no console of its own: it writes to the one it
// was started from, to a redirection, or else shows the text in a box.
void Answer(const std::string& text, DWORD standardHandle, UINT icon, const window::WindowDescription& description) {
    if (text.empty()) {
        return;
    }
    // A failed attach leaves no handle usable below, so the text falls through to a message box.
    AttachConsole(ATTACH_PARENT_PROCESS);
    const HANDLE handle = GetStdHandle(standardHandle);
    DWORD written = 0;
    // Only a character device is a console that takes UTF-16 through WriteConsoleW; a file or pipe
    // is written below as raw UTF-8 bytes.
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_CHAR) {
        const std::wstring wide = Utf8ToWide(text);
        if (WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)) {
            return;
        }
    }
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
        WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        return;
    }
    MessageBoxW(nullptr, Utf8ToWide(text).c_str(), Utf8ToWide(description.caption).c_str(), MB_OK | icon);
}

bool IsConsoleCommand(const std::vector<std::string>& arguments, const window::ProgramDesign& program) {
    for (const window::ConsoleCommand& command : program.consoleCommands) {
        // Only the first argument can name a console command: "--lote" counts only when it comes
        // first.
        if (!arguments.empty() && arguments.front() == command.option) {
            return true;
        }
    }
    return false;
}

}  // namespace

int RunWindowProgram(HINSTANCE instance, int showCommand, const window::WindowDescription& description) {
    const std::vector<std::string> arguments = Arguments();
    // A command with no window ("--lote"), its messages in the console it was started from.
    const window::ProgramDesign& program = description.program;
    if (IsConsoleCommand(arguments, program)) {
        AttachConsole(ATTACH_PARENT_PROCESS);
        const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
        // Decides once whether error text goes to the console as UTF-16 or to a redirection as
        // UTF-8 bytes.
        const bool terminal = error != nullptr && error != INVALID_HANDLE_VALUE && GetFileType(error) == FILE_TYPE_CHAR;
        const window::CommandConsole console{[error, terminal](std::string_view text) {
                                                 DWORD written = 0;
                                                 if (terminal) {
                                                     const std::wstring wide = Utf8ToWide(text);
                                                     WriteConsoleW(error, wide.data(), static_cast<DWORD>(wide.size()),
                                                                   &written, nullptr);
                                                 } else if (error != nullptr && error != INVALID_HANDLE_VALUE) {
                                                     WriteFile(error, text.data(), static_cast<DWORD>(text.size()),
                                                               &written, nullptr);
                                                 }
                                             },
                                             terminal};
        return *command_line::RunConsoleCommand(arguments, program, console);
    }
    const command_line::CommandLineOutcome outcome = command_line::ReadArguments(arguments, description.program);
    // A text that is empty is skipped by Answer, so an outcome with only an error shows one box,
    // not two.
    if (!outcome.openWindow) {
        Answer(outcome.standardOutput, STD_OUTPUT_HANDLE, MB_ICONINFORMATION, description);
        Answer(outcome.standardError, STD_ERROR_HANDLE, MB_ICONERROR, description);
        return outcome.exitStatus;
    }
    // The decimal separator is the user's, from their regional settings.
    ProgramWindow window(instance, description);
    window.EndProgramWhenClosed();
    window.Show(showCommand);
    return RunMessageLoop(window.Handle());
}

}  // namespace sarvo::win
