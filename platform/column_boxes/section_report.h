#pragma once

#include <string_view>

#include "platform/column/column_model.h"
#include "platform/column/column_path.h"
#include "platform/column/detailing_notes.h"
#include "platform/report/report_text.h"

// The lines the column programs' reports share, as they write them: the section's ten
// data, its parameters and its bars.

namespace sarvo::column {

// "4a" and the others, as the reports name the domains.
std::string_view DomainName(Domain domain);

// A direction as the reports give it, from 0 up to but not including 360 degrees.
double ReportedTheta(double thetaDegrees);

// "  fck(MPa)=25" to "  ny=5".
void WriteSectionData(report::ReportText& r, const ColumnInput& in);

// "  etac=" to "  Nc=": the parameters the check used.
void WriteSectionParameters(report::ReportText& r, const ColumnSection& section);

// " Observações" and each note on a line, "  Prescrição: <note>" for a broken limit, or
// "  Nenhuma.".
void WriteNotes(report::ReportText& r, const std::vector<DetailingNote>& notes);

// " Barras" and a line a bar, "  <k> x=<g> y=<g>", counterclockwise from the corner (−, −).
void WriteBars(report::ReportText& r, const ColumnSection& section);

}  // namespace sarvo::column
