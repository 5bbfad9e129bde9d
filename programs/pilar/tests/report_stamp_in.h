#pragma once

#include <cctype>
#include <string>

#include "platform/report/report_stamp.h"

// The stamp a report was written with, read off its line " Versão <v>, calculado em
// <dd/mm/aaaa hh:mm>" (Windows-1252); empty where the report has no such line.
namespace sarvo::testing {

inline report::ReportStamp ReportStampIn(const std::string& report) {
    const std::string start = "\r\n Vers\xE3o ";
    const std::string middle = ", calculado em ";
    const std::string shape = "00/00/0000 00:00";  // 0: a digit
    for (std::size_t at = report.find(start); at != std::string::npos; at = report.find(start, at + 1)) {
        const std::size_t from = at + start.size();
        std::size_t end = from;
        while (end < report.size() && (std::isdigit(static_cast<unsigned char>(report[end])) || report[end] == '.')) {
            ++end;
        }
        if (end == from || report.compare(end, middle.size(), middle) != 0) {
            continue;
        }
        const std::string when = report.substr(end + middle.size(), shape.size());
        bool fits = when.size() == shape.size() && report.compare(end + middle.size() + shape.size(), 2, "\r\n") == 0;
        for (std::size_t i = 0; fits && i < shape.size(); ++i) {
            fits = shape[i] == '0' ? std::isdigit(static_cast<unsigned char>(when[i])) != 0 : when[i] == shape[i];
        }
        if (fits) {
            return {report.substr(from, end - from), when};
        }
    }
    return {};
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
