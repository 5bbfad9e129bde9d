#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// What a program's "Calcular" writes: its files in turn (the report, then its picture),
// each whole or not at all, in the current folder.

namespace sarvo::files {

struct OutputFile {
    std::string_view name;
    // Made when its turn comes; throws ReportError where it cannot be made.
    std::function<std::string()> bytes;
};

// Writes each file in turn, whole or not at all, and stops at the first that cannot be
// made or written: its name, or none when all were written. The files before it are
// written, that one and those after it are as they were, and no temporary file is left.
std::optional<std::string> WriteOutputFiles(std::initializer_list<OutputFile> files);

// The full path of the current folder, where the files go, in UTF-8, as the message box
// names it; empty where the system cannot tell it.
std::string CurrentFolderText();

}  // namespace sarvo::files
