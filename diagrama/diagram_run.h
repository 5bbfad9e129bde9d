#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "diagrama/design_check.h"
#include "window/run_window.h"

// Sarvo Diagrama's run: from the texts of its eleven boxes to the diagram and the check
// of the design pair, or to the first rule the texts break; and "Calcular", which also
// writes the report and gives the message box to show.

namespace sarvo::diagrama {

inline constexpr int kBoxCount = 11;

// The boxes in tab order, which is the order their rules are checked in.
enum class Box { fck, fyk, Gmc, Gms, bw, h, dl, As1, As2, NSd, MSd };

inline constexpr std::array<std::string_view, kBoxCount> kBoxLabels = {
    "fck(MPa)", "fyk(MPa)", "Gmc", "Gms", "bw(cm)", "h(cm)", "d'(cm)", "As1(cm²)", "As2(cm²)", "NSd(kN)", "MSd(kNcm)",
};

// The window's boxes, in the same order.
inline constexpr std::array<TextBox, kBoxCount> kTextBoxes = {
    TextBox::txtfckMPa, TextBox::txtfykMPa, TextBox::txtGmc, TextBox::txtGms, TextBox::txtbw,  TextBox::txth,
    TextBox::txtdl,     TextBox::txtAs1,    TextBox::txtAs2, TextBox::txtNSd, TextBox::txtMSd,
};

using BoxTexts = std::array<std::string, kBoxCount>;

// The texts of the window's eleven boxes, in tab order.
BoxTexts ReadBoxTexts(RunWindow& window);

inline constexpr const char* kPictureFileName = "SarvoDiagrama.svg";

// Results whose magnitudes pass what a double holds: no rule of the boxes forbids them,
// and no diagram can be drawn.
inline constexpr std::string_view kOutOfRangeMessage =
    "Os valores dados excedem o alcance do cálculo.";

struct Evaluation {
    std::optional<std::string> brokenRule;  // the message of the first rule broken
    DiagramInput input;
    DiagramValues values;
    InteractionDiagram diagram;
    DesignCheck check;
};

// Reads the boxes with the user's decimal separator (UTF-8) and Sarvo's strict reading,
// checks the rules box by box, and when none is broken builds the diagram and checks
// the design pair. Writes nothing.
void Evaluate(const BoxTexts& texts, std::string_view decimalSeparator, Evaluation& evaluation);

struct Message {
    std::string text;
    MessageIcon icon;
};

// The lines of the verdict box for an evaluation that broke no rule, with N and M to one
// decimal and FS cut to three.
Message VerdictMessage(const Evaluation& evaluation, std::string_view decimalSeparator);

// The bytes of the picture file, made from an evaluation that broke no rule.
using PictureMaker = std::function<std::string(const Evaluation&)>;

// "Calcular": evaluates the boxes; writes "SarvoDiagrama.txt", then "SarvoDiagrama.svg"
// made by `picture`, each whole or not at all; and gives the box to show: the broken
// rule's or the first failed write's (both critical, and nothing more is written), or the
// verdict's (information when adequate, warning when not).
Message RunCalculation(const BoxTexts& texts, std::string_view decimalSeparator, const PictureMaker& picture);

}  // namespace sarvo::diagrama
