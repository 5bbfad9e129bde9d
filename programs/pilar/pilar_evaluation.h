#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/column/column_check.h"
#include "platform/column/detailing_notes.h"
#include "platform/window/message_texts.h"
#include "programs/pilar/pilar_window.h"

// Sarvo Pilar's evaluation of its fifteen boxes: the rules box by box, and when none is
// broken the column's check under the design triple and its detailing notes.

namespace sarvo::pilar {

using column::AxialRange;
using column::Bar;
using column::ColumnCheck;
using column::ColumnForces;
using column::ColumnInput;
using column::ColumnLoads;
using column::ColumnSection;
using column::ColumnValues;
using column::ContourPoint;
using column::Direction;
using column::Domain;
using column::kAproxExponent;
using column::kDomainCount;
using column::kQuarterSteps;
using column::MirroredContour;
using column::StrainField;
using column::UltimatePlane;

using BoxTexts = std::array<std::string, kBoxCount>;

// The report lists the contour every 5°: every other step of the quarter's.
inline constexpr int kReportRows = 72;

using window::kOutOfRangeText;

struct Evaluation {
    std::optional<std::string> brokenRule;  // the message of the first rule broken
    // The section, where every box of it passed (with a broken rule, a load's).
    ColumnInput input;
    ColumnLoads loads;
    std::optional<ColumnSection> section;
    ColumnCheck check;
    // The contour's planes in kReportRows equal steps of θ from 0, as the report lists
    // them; none beyond [Nt, Nc].
    std::vector<ContourPoint> reportRows;
    std::vector<column::DetailingNote> notes;  // with the user's separator
};

// Reads the boxes with the user's decimal separator (UTF-8) and the family's strict
// reading, checks the rules box by box, and when none is broken checks the column.
// Writes nothing.
void Evaluate(const BoxTexts& texts, std::string_view decimalSeparator, Evaluation& evaluation);

// Nt as the picture and the message box give the range: "de −874,3 a 2331,9 kN".
std::string AxialRangeText(const ColumnValues& values, std::string_view decimalSeparator);

}  // namespace sarvo::pilar
