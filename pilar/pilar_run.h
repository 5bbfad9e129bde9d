#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pilar/column_check.h"
#include "window/run_window.h"

// Sarvo Pilar's run: from the texts of its fifteen boxes to the column's check, or to
// the first rule the texts break; and "Calcular", which also writes the report and the
// picture and gives the message box to show.

namespace sarvo::pilar {

inline constexpr int kBoxCount = 15;

// The boxes in tab order, which is the order their rules are checked in.
enum class Box { fck, fyk, Gmc, Gms, hx, hy, dl, fi, nx, ny, NSd, MxSd, MySd, Mxmin, Mymin };

inline constexpr std::array<std::string_view, kBoxCount> kBoxLabels = {
    "fck(MPa)", "fyk(MPa)", "Gmc",        "Gms",        "hx(cm)",      "hy(cm)",     "d'(cm)",      "fi(mm)",
    "nx",       "ny",       "NSd(kN)",    "MxSd(kNcm)", "MySd(kNcm)",  "Mxmín(kNcm)", "Mymín(kNcm)",
};

// The window's boxes, in the same order.
inline constexpr std::array<TextBox, kBoxCount> kTextBoxes = {
    TextBox::txtfckMPa, TextBox::txtfykMPa, TextBox::txtGmc,  TextBox::txtGms,  TextBox::txthx,
    TextBox::txthy,     TextBox::txtdl,     TextBox::txtfi,   TextBox::txtnx,   TextBox::txtny,
    TextBox::txtNSd,    TextBox::txtMxSd,   TextBox::txtMySd, TextBox::txtMxmin, TextBox::txtMymin,
};

using BoxTexts = std::array<std::string, kBoxCount>;

// The texts of the window's fifteen boxes, in tab order.
BoxTexts ReadBoxTexts(RunWindow& window);

inline constexpr const char* kReportFileName = "SarvoPilar.txt";
inline constexpr const char* kPictureFileName = "SarvoPilar.svg";

// Results whose magnitudes pass what a double holds: no rule of the boxes forbids them.
inline constexpr std::string_view kOutOfRangeMessage = "Os valores dados excedem o alcance do cálculo.";

struct Evaluation {
    std::optional<std::string> brokenRule;  // the message of the first rule broken
    ColumnInput input;
    std::optional<ColumnSection> section;
    ColumnCheck check;
    std::vector<std::string> notes;  // with the user's separator
};

// Reads the boxes with the user's decimal separator (UTF-8) and the family's strict
// reading, checks the rules box by box, and when none is broken checks the column.
// Writes nothing.
void Evaluate(const BoxTexts& texts, std::string_view decimalSeparator, Evaluation& evaluation);

struct Message {
    std::string text;
    MessageIcon icon;
};

// Nt as the picture and the message box give the range: "de −874,3 a 2331,9 kN".
std::string AxialRangeText(const ColumnValues& values, std::string_view decimalSeparator);

// The lines of the verdict box for an evaluation that broke no rule.
Message VerdictMessage(const Evaluation& evaluation, std::string_view decimalSeparator);

// The bytes of the picture file, made from an evaluation that broke no rule.
using PictureMaker = std::function<std::string(const Evaluation&)>;

// "Calcular": evaluates the boxes; writes "SarvoPilar.txt", then "SarvoPilar.svg" made
// by `picture`, each whole or not at all; and gives the box to show: the broken rule's
// or the first failed write's (both critical, and nothing more is written), or the
// verdict's (information when adequate, warning when not).
Message RunCalculation(const BoxTexts& texts, std::string_view decimalSeparator, const PictureMaker& picture);

}  // namespace sarvo::pilar
