#pragma once

#include <string>
#include <vector>

#include "programs/lance/batch/batch_file.h"
#include "programs/lance/batch/building_design.h"

// The building's column schedule (the "quadro de pilares" that goes to the site), from
// its lines' designs: RESUMO.csv, a row per element by line and from the bottom, a row
// per line with its steel and one for the building; and its drawing, QUADRO.svg, each
// storey's section to scale with its bars, stirrup and ties, on pages of A3.

namespace sarvo::lance {

struct Schedule {
    const InputFile& file;
    const std::vector<ElementInput>& elements;
    const std::vector<ElementOutcome>& outcomes;
    const std::vector<ColumnLine>& lines;
};

// RESUMO.csv's bytes, in the input's dialect.
std::string ScheduleBytes(const Schedule& schedule);

// QUADRO.svg's pages, each an SVG file's text.
std::vector<std::string> ScheduleDrawings(const Schedule& schedule);

// The building's concrete, m³, and steel, kg: of the storeys with a design.
struct BuildingTotals {
    double concrete = 0;
    double steel = 0;
};
BuildingTotals TotalsOf(const Schedule& schedule, const ColumnLine* line = nullptr);

}  // namespace sarvo::lance
