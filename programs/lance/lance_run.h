#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "programs/lance/lance_evaluation.h"
#include "platform/report/report_stamp.h"
#include "platform/window/program_run.h"

// Sarvo Lance's run: from the texts of its fifteen boxes to the member's check, or to
// the first rule the texts break; and "Calcular", which also writes the report and the
// picture and gives the message box to show.

namespace sarvo::lance {

inline constexpr const char* kReportFileName = "SarvoLance.txt";
inline constexpr const char* kPictureFileName = "SarvoLance.svg";

using window::Message;

// The lines of the verdict box for an evaluation that broke no rule, naming `folder`.
Message VerdictMessage(const Evaluation& evaluation, std::string_view decimalSeparator, std::string_view folder);

// The bytes of the picture file, made from an evaluation that broke no rule.
using PictureMaker = std::function<std::string(const Evaluation&)>;

// "Calcular": evaluates the boxes; writes "SarvoLance.txt" stamped with `stamp`, then
// "SarvoLance.svg" made by `picture`, each whole or not at all, in the current folder;
// and gives the box to show: the broken rule's or the first failed write's (both
// critical, and nothing more is written), or the verdict's (information when every
// combination is adequate and every prescription met, warning otherwise).
Message RunCalculation(const BoxTexts& texts, std::string_view decimalSeparator, const report::ReportStamp& stamp,
                       const PictureMaker& picture);

}  // namespace sarvo::lance
