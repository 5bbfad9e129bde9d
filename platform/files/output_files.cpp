/*
 * Writes the given files in order through ReplaceFileWhole, and gives the current folder as UTF-8
 * text.
 */
#include "platform/files/output_files.h"

#include <filesystem>
#include <system_error>

#include "platform/files/report_error.h"
#include "platform/files/whole_file.h"

namespace sarvo::files {

std::optional<std::string> WriteOutputFiles(std::initializer_list<OutputFile> files) {
    for (const OutputFile& file : files) {
        try {
            // bytes() runs inside the try, so a maker that throws names its file just as a failed
            // write does.
            ReplaceFileWhole(std::string(file.name), file.bytes());
        } catch (const ReportError&) {
            return std::string(file.name);
        }
    }
    return std::nullopt;
}

std::string CurrentFolderText() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) {
        return {};
    }
    const std::u8string text = folder.u8string();  // from the wide path on Windows
    return std::string(text.begin(), text.end());
}

}  // namespace sarvo::files
