/*
 * Turns a report's UTF-8 text into Windows-1252 bytes, throwing ReportError instead of writing a
 * character the code page has no place for.
 */
#include "platform/report/report_bytes.h"

#include <optional>

#include "platform/encoding/windows1252.h"
#include "platform/files/report_error.h"

namespace sarvo::report {

std::string ReportBytes(std::string_view text) {
    std::optional<std::string> bytes = encoding::EncodeWindows1252(text);
    if (!bytes) {
        throw files::ReportError("text without a place in Windows-1252");
    }
    return std::move(*bytes);
}

}  // namespace sarvo::report
