#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "programs/diagrama/diagrama_evaluation.h"
#include "platform/window/program_run.h"

// Sarvo Diagrama's run: from the texts of its eleven boxes to the diagram and the check
// of the design pair, or to the first rule the texts break; and "Calcular", which also
// writes the report and gives the message box to show.

namespace sarvo::diagrama {

inline constexpr const char* kPictureFileName = "SarvoDiagrama.svg";

using window::Message;

// The lines of the verdict box for an evaluation that broke no rule, with N and M to one
// decimal and FS cut to three, naming `folder` as where the files went.
Message VerdictMessage(const Evaluation& evaluation, std::string_view decimalSeparator, std::string_view folder);

// The bytes of the picture file, made from an evaluation that broke no rule.
using PictureMaker = std::function<std::string(const Evaluation&)>;

// "Calcular": evaluates the boxes; writes "SarvoDiagrama.txt", then "SarvoDiagrama.svg"
// made by `picture`, each whole or not at all; and gives the box to show: the broken
// rule's or the first failed write's (both critical, and nothing more is written), or the
// verdict's (information when adequate, warning when not).
Message RunCalculation(const BoxTexts& texts, std::string_view decimalSeparator, const PictureMaker& picture);

}  // namespace sarvo::diagrama
