#pragma once

#include <string>
#include <string_view>

// A report's bytes: its text (UTF-8) in the family's code page, Windows-1252.

namespace sarvo::report {

// Throws ReportError for a character Windows-1252 has no place for.
std::string ReportBytes(std::string_view text);

}  // namespace sarvo::report
