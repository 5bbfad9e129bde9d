#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "platform/window/family_design.h"
#include "platform/window/window_description.h"

// Sarvo Diagrama's main window: the frame with the eleven labelled boxes, the picture of
// the interaction diagram that follows them as they are typed, and the family's menu bar
// (design::kMenuBar), whose commands run this program's calculation, help and about.

namespace sarvo::diagrama {

inline constexpr window::FrameDesign kFrame{
    .name = "Frame1",
    .caption = "Entrada de Dados",
    .place = {120, 120, 4695, 4815},
    .tabIndex = 13,
};

// In tab order; the first box has the focus at start. The family's boxes in their
// places, and NSd and MSd in a sixth row.
inline constexpr window::InputDesign kInputs[] = {
    window::kFckInput,
    window::kFykInput,
    window::kGmcInput,
    window::kGmsInput,
    window::kBwInput,
    window::kHInput,
    window::kDlInput,
    window::InTabOrder(window::kAs1Input, 8),
    window::InTabOrder(window::kAs2Input, 9),
    {
        .boxName = "txtNSd",
        .boxPlace = {1080, 4080, 975, 375},
        .startupText = "300",
        .tabIndex = 10,
        .labelName = "Label30",
        .caption = "NSd(kN)",
        .labelPlace = {240, 4200, 855, 255},
        .tooltip = "Força normal de cálculo (compressão positiva)",
    },
    {
        .boxName = "txtMSd",
        .boxPlace = {3360, 4080, 975, 375},
        .startupText = "6000",
        .tabIndex = 11,
        .labelName = "Label31",
        .caption = "MSd(kNcm)",
        .labelPlace = {2280, 4200, 1095, 255},
        .tooltip = "Momento fletor de cálculo (positivo comprime a face superior)",
    },
};

inline constexpr int kBoxCount = static_cast<int>(std::size(kInputs));

// The boxes by this program's names for them, at their places in kInputs (tab order,
// which is the order their rules are checked in).
enum class Box { fck, fyk, Gmc, Gms, bw, h, dl, As1, As2, NSd, MSd };
static_assert(window::BoxAt(kInputs, int(Box::fck), "txtfckMPa") && window::BoxAt(kInputs, int(Box::fyk), "txtfykMPa") &&
              window::BoxAt(kInputs, int(Box::Gmc), "txtGmc") && window::BoxAt(kInputs, int(Box::Gms), "txtGms") &&
              window::BoxAt(kInputs, int(Box::bw), "txtbw") && window::BoxAt(kInputs, int(Box::h), "txth") &&
              window::BoxAt(kInputs, int(Box::dl), "txtdl") && window::BoxAt(kInputs, int(Box::As1), "txtAs1") &&
              window::BoxAt(kInputs, int(Box::As2), "txtAs2") && window::BoxAt(kInputs, int(Box::NSd), "txtNSd") &&
              window::BoxAt(kInputs, int(Box::MSd), "txtMSd") && kBoxCount == 11);

// 480 x 480 pixels at 96 dots per inch, beside the frame.
inline constexpr window::PictureDesign kPicture{
    .name = "Picture1",
    .place = {4920, 120, 7200, 7200},
    .tabIndex = 12,
    .accessibleName = "Diagrama de interação",
    .windowClass = "SarvoDiagramPicture",
};

// The instructions, the sign conventions and the model, one line feed between lines.
std::string HelpText();

// What the program is, one line feed between lines.
std::string AboutText();

// Calcular (the report, the picture file and the verdict box), Ajuda and Sobre.
void RunMenuCommand(window::MenuCommand command, window::RunWindow& window, std::string_view decimalSeparator);

// The picture for the boxes as they stand: the diagram and the check, or a broken rule.
drawing::Drawing DrawPicture(window::RunWindow& window, std::string_view decimalSeparator);

const window::WindowDescription& DiagramaWindow();

}  // namespace sarvo::diagrama
