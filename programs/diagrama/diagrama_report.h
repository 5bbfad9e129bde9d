#pragma once

#include <string>
#include <string_view>

#include "programs/diagrama/design_check.h"
#include "platform/report/report_bytes.h"

namespace sarvo::diagrama {

inline constexpr const char* kDiagramReportName = "SarvoDiagrama.txt";

// The report of Sarvo Diagrama in Windows-1252, CR LF after every line: the title, the
// eleven inputs, the parameters used, the 480 planes of the diagram and the check of
// the design pair. Numbers are C's "%.7g" of the double values, with the user's decimal
// separator (UTF-8; a period where the code page cannot hold it as one character).
std::string DiagramReportBytes(const DiagramInput& input, const DiagramValues& values,
                               const InteractionDiagram& diagram, const DesignCheck& check,
                               std::string_view decimalSeparator);

}  // namespace sarvo::diagrama
