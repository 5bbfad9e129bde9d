/*
 * Writes a list of output files in order, each replaced whole, stopping at the first that fails
 * and returning its name; and encodes report text to Windows-1252, throwing ReportError when a
 * character has no place there.
 */
#include "files/output_files.h"

#include "encoding/windows1252.h"
#include "files/report_error.h"
#include "files/whole_file.h"

namespace sarvo {

std::optional<std::string> WriteOutputFiles(std::initializer_list<OutputFile> files) {
    for (const OutputFile& file : files) {
        try {
            ReplaceFileWhole(std::string(file.name), file.bytes());
        } catch (const ReportError&) {
            return std::string(file.name);
        }
    }
    return std::nullopt;
}

std::string ReportBytes(std::string_view text) {
    std::optional<std::string> bytes = EncodeWindows1252(text);
    if (!bytes) {
        throw ReportError("text without a place in Windows-1252");
    }
    return std::move(*bytes);
}

}  // namespace sarvo
