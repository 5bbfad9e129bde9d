#pragma once

#include <string>
#include <string_view>

#include "platform/report/report_stamp.h"
#include "platform/report/report_bytes.h"

// The report "SarvoLance.txt" in Windows-1252, CR LF after every line: the title with the
// version and the time, the element, the units and conventions, the data, the
// parameters with γn and the slenderness, the bars, each combination with its two
// directions, its sections and its envelope, the summary and the detailing notes.
// Numbers are C's "%.7g" with the user's decimal separator.

namespace sarvo::lance {

struct Evaluation;

std::string LanceReportBytes(const Evaluation& evaluation, std::string_view decimalSeparator,
                             const report::ReportStamp& stamp);

}  // namespace sarvo::lance
