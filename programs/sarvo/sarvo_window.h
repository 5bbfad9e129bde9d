#pragma once

#include <string_view>

#include "platform/window/family_design.h"
#include "platform/window/window_description.h"

// Sarvo's main window: the frame with the ten labelled boxes, the picture of the
// section model, the menu bar and the application title.

namespace sarvo::resistance::frmIO {

inline constexpr std::string_view kWindowName = "frmIO";
inline constexpr std::string_view kWindowCaption = "Sarvo";
// The client area below the menu bar. Every window of the family is sizable, with a minimise button
// and no maximise button; the controls keep their places when it is resized. Its
// background, and the frame's, is the system's menu colour.
inline constexpr int kClientWidth = 13470;
inline constexpr int kClientHeight = 4215;

inline constexpr window::FrameDesign kFrame{
    .name = "Frame1",
    .caption = "Entrada de Dados",
    .place = {120, 120, 4695, 3975},
    .tabIndex = 12,
};

// In tab order; the first box has the focus at start. The family's boxes, and Dtx.
inline constexpr window::InputDesign kInputs[] = {
    window::kFckInput,
    window::kFykInput,
    window::kGmcInput,
    window::kGmsInput,
    window::kBwInput,
    window::kHInput,
    window::kDlInput,
    {
        .boxName = "txtDtx",
        .boxPlace = {3360, 2640, 975, 375},
        .startupText = "0.1",
        .tabIndex = 8,
        .labelName = "Label2",
        .caption = "Dtx(cm)",
        .labelPlace = {2520, 2760, 855, 255},
        .tooltip = "Incremento de x",
    },
    window::kAs1Input,
    window::kAs2Input,
};

// Sarvo's boxes by their design names, at their places in kInputs.
enum class SarvoBox { txtfckMPa, txtfykMPa, txtGmc, txtGms, txtbw, txth, txtdl, txtDtx, txtAs1, txtAs2 };
static_assert(window::BoxAt(kInputs, int(SarvoBox::txtfckMPa), "txtfckMPa") && window::BoxAt(kInputs, int(SarvoBox::txtfykMPa), "txtfykMPa") &&
              window::BoxAt(kInputs, int(SarvoBox::txtGmc), "txtGmc") && window::BoxAt(kInputs, int(SarvoBox::txtGms), "txtGms") &&
              window::BoxAt(kInputs, int(SarvoBox::txtbw), "txtbw") && window::BoxAt(kInputs, int(SarvoBox::txth), "txth") &&
              window::BoxAt(kInputs, int(SarvoBox::txtdl), "txtdl") && window::BoxAt(kInputs, int(SarvoBox::txtDtx), "txtDtx") &&
              window::BoxAt(kInputs, int(SarvoBox::txtAs1), "txtAs1") && window::BoxAt(kInputs, int(SarvoBox::txtAs2), "txtAs2") &&
              std::size(kInputs) == 10);

// The picture of the section model (see section_drawing.h), placed in the window.
inline constexpr window::PictureDesign kPicture{
    .name = "Picture1",
    .place = {4920, 120, 8415, 3975},
    .tabIndex = 11,
    .accessibleName = "Modelo da seção",
    .windowClass = "SarvoSectionPicture",
};

// Sarvo's menu commands: Calcular, Ajuda and Sobre through the window's ReadFieldText
// and ShowMessage; Exit and None are the platform's to handle and do nothing here.
void RunMenuCommand(window::MenuCommand command, window::RunWindow& window, std::string_view decimalSeparator);

// Sarvo's window as its renderers take it.
const window::WindowDescription& SarvoWindow();

}  // namespace sarvo::resistance::frmIO
