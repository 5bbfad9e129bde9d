#pragma once

#include <regex>
#include <string>

#include "platform/report/report_stamp.h"

// The stamp a report was written with, read off its line " Versão <v>, calculado em
// <dd/mm/aaaa hh:mm>" (Windows-1252); empty where the report has no such line.
namespace sarvo::testing {

inline report::ReportStamp ReportStampIn(const std::string& report) {
    static const std::regex line("\r\n Vers\xE3o ([0-9.]+), calculado em ([0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2})\r\n");
    std::smatch found;
    if (!std::regex_search(report, found, line)) {
        return {};
    }
    return {found[1].str(), found[2].str()};
}

// `golden`'s stamp replaced by `stamp`, for a report written at a time of its own.
inline std::string WithStamp(std::string golden, const report::ReportStamp& stamp) {
    const report::ReportStamp old = ReportStampIn(golden);
    const std::string from = " Vers\xE3o " + old.version + ", calculado em " + old.when;
    const std::string to = " Vers\xE3o " + stamp.version + ", calculado em " + stamp.when;
    if (const std::size_t at = golden.find(from); at != std::string::npos) {
        golden.replace(at, from.size(), to);
    }
    return golden;
}

}  // namespace sarvo::testing
