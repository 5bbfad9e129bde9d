#pragma once

#include <string>
#include <string_view>

#include "platform/report/report_stamp.h"
#include "platform/report/report_bytes.h"

// The report "SarvoPilar.txt" in Windows-1252, CR LF after every line: the title with
// the version and the time of the calculation, the units and sign conventions, the
// fifteen inputs, the parameters used, the bars, the check with the resisting plane, the
// detailing notes and the contour at N = NSd in 72 directions. Numbers are C's "%.7g"
// of the double values, with the user's decimal separator (UTF-8; a period where the
// code page cannot hold it as one character).

namespace sarvo::pilar {

struct Evaluation;

std::string PilarReportBytes(const Evaluation& evaluation, std::string_view decimalSeparator,
                             const report::ReportStamp& stamp);

}  // namespace sarvo::pilar
