#pragma once

#include <string>
#include <string_view>

// The report "SarvoPilar.txt" in Windows-1252, CR LF after every line: the title, the
// fifteen inputs, the parameters used, the bars, the contour at N = NSd in 72
// directions, the check and the detailing notes. Numbers are C's "%.7g" of the double
// values, with the user's decimal separator (UTF-8; a period where the code page cannot
// hold it as one character).

namespace sarvo::pilar {

struct Evaluation;

std::string PilarReportBytes(const Evaluation& evaluation, std::string_view decimalSeparator);

}  // namespace sarvo::pilar
