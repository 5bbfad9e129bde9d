#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/pilar/pilar_evaluation.h"
#include "platform/report/report_stamp.h"
#include "platform/window/program_run.h"

// Sarvo Pilar's run: from the texts of its fifteen boxes to the column's check, or to
// the first rule the texts break; and "Calcular", which also writes the report and the
// picture and gives the message box to show.

namespace sarvo::pilar {

inline constexpr const char* kReportFileName = "SarvoPilar.txt";
inline constexpr const char* kPictureFileName = "SarvoPilar.svg";

using window::Message;

// The lines of the verdict box for an evaluation that broke no rule, naming `folder` as
// where the files went.
Message VerdictMessage(const Evaluation& evaluation, std::string_view decimalSeparator, std::string_view folder);

// The bytes of the picture file, made from an evaluation that broke no rule.
using PictureMaker = std::function<std::string(const Evaluation&)>;

// "Calcular": evaluates the boxes; writes "SarvoPilar.txt" stamped with `stamp`, then
// "SarvoPilar.svg" made by `picture`, each whole or not at all, in the current folder;
// and gives the box to show: the broken rule's or the first failed write's (both
// critical, and nothing more is written), or the verdict's (information when adequate
// and every prescription is met, warning otherwise).
Message RunCalculation(const BoxTexts& texts, std::string_view decimalSeparator, const report::ReportStamp& stamp,
                       const PictureMaker& picture);

}  // namespace sarvo::pilar
