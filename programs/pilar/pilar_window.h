#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "platform/column_boxes/column_box_designs.h"
#include "platform/window/family_design.h"
#include "platform/window/window_description.h"

// Sarvo Pilar's main window: the frame with the fifteen labelled boxes, the picture of
// the section and its resisting contour that follows them as they are typed, and the
// family's menu bar (design::kMenuBar), whose commands run this program's calculation,
// help and about.

namespace sarvo::pilar {

inline constexpr window::FrameDesign kFrame{
    .name = "Frame1",
    .caption = "Entrada de Dados",
    .place = {120, 120, 4695, 6975},
    .tabIndex = 17,
};

// In tab order; the first box has the focus at start. The family's materials boxes in
// their places (a C25 to start with); the column, its bars and their count in pairs below them; NSd on the
// left of the sixth row and the moments and the envelope's semi-axes down the right.
inline constexpr window::InputDesign kInputs[] = {
    window::WithStartupText(window::kFckInput, "25"),
    window::kFykInput,
    window::kGmcInput,
    window::kGmsInput,
    column::kHxInput,
    column::kHyInput,
    column::kColumnDlInput,
    column::kFiInput,
    column::kNxInput,
    column::kNyInput,
    {
        .boxName = "txtNSd",
        .boxPlace = {1080, 4080, 975, 375},
        .startupText = "1200",
        .tabIndex = 11,
        .labelName = "Label30",
        .caption = "NSd(kN)",
        .labelPlace = {240, 4200, 855, 255},
        .tooltip = "Força normal de cálculo (compressão positiva)",
    },
    {
        .boxName = "txtMxSd",
        .boxPlace = {3360, 4080, 975, 375},
        .startupText = "3000",
        .tabIndex = 12,
        .labelName = "Label45",
        .caption = "MxSd(kNcm)",
        .labelPlace = {2160, 4200, 1215, 255},
        .tooltip = "Momento de cálculo na direção x (NSd·ex, em torno do eixo y); positivo comprime a face x+",
    },
    {
        .boxName = "txtMySd",
        .boxPlace = {3360, 4800, 975, 375},
        .startupText = "6000",
        .tabIndex = 13,
        .labelName = "Label46",
        .caption = "MySd(kNcm)",
        .labelPlace = {2160, 4920, 1215, 255},
        .tooltip = "Momento de cálculo na direção y (NSd·ey, em torno do eixo x); positivo comprime a face y+",
    },
    {
        .boxName = "txtMxmin",
        .boxPlace = {3360, 5520, 975, 375},
        .startupText = "",
        .tabIndex = 14,
        .labelName = "Label47",
        .caption = "Mxmín(kNcm)",
        .labelPlace = {2040, 5640, 1335, 255},
        .tooltip = "Semieixo x da envoltória mínima; vazio: NSd·(1,5 + 0,03·hx), a de 1ª ordem",
        .rule = window::ValueRule::Positive,
    },
    {
        .boxName = "txtMymin",
        .boxPlace = {3360, 6240, 975, 375},
        .startupText = "",
        .tabIndex = 15,
        .labelName = "Label48",
        .caption = "Mymín(kNcm)",
        .labelPlace = {2040, 6360, 1335, 255},
        .tooltip = "Semieixo y da envoltória mínima; vazio: NSd·(1,5 + 0,03·hy), a de 1ª ordem",
        .rule = window::ValueRule::Positive,
    },
};

inline constexpr int kBoxCount = static_cast<int>(std::size(kInputs));

// The boxes by this program's names for them, at their places in kInputs (tab order,
// which is the order their rules are checked in).
enum class Box { fck, fyk, Gmc, Gms, hx, hy, dl, fi, nx, ny, NSd, MxSd, MySd, Mxmin, Mymin };
static_assert(window::BoxAt(kInputs, int(Box::fck), "txtfckMPa") && window::BoxAt(kInputs, int(Box::fyk), "txtfykMPa") &&
              window::BoxAt(kInputs, int(Box::Gmc), "txtGmc") && window::BoxAt(kInputs, int(Box::Gms), "txtGms") &&
              window::BoxAt(kInputs, int(Box::hx), "txthx") && window::BoxAt(kInputs, int(Box::hy), "txthy") &&
              window::BoxAt(kInputs, int(Box::dl), "txtdl") && window::BoxAt(kInputs, int(Box::fi), "txtfi") &&
              window::BoxAt(kInputs, int(Box::nx), "txtnx") && window::BoxAt(kInputs, int(Box::ny), "txtny") &&
              window::BoxAt(kInputs, int(Box::NSd), "txtNSd") && window::BoxAt(kInputs, int(Box::MxSd), "txtMxSd") &&
              window::BoxAt(kInputs, int(Box::MySd), "txtMySd") && window::BoxAt(kInputs, int(Box::Mxmin), "txtMxmin") &&
              window::BoxAt(kInputs, int(Box::Mymin), "txtMymin") && kBoxCount == 15);

// 720 x 505 pixels at 96 dots per inch, beside the frame.
inline constexpr window::PictureDesign kPicture{
    .name = "Picture1",
    .place = {4920, 120, 10800, 7575},
    .tabIndex = 16,
    .accessibleName = "Seção e contorno resistente",
    .windowClass = "SarvoPilarPicture",
};

// The instructions, the sign conventions and the model, one line feed between lines.
std::string HelpText();

// What the program is, one line feed between lines.
std::string AboutText();

// Calcular (the report, the picture file and the verdict box), Ajuda and Sobre.
void RunMenuCommand(window::MenuCommand command, window::RunWindow& window, std::string_view decimalSeparator);

// The picture for the boxes as they stand: the section, the contour and the check, or a
// broken rule.
drawing::Drawing DrawPicture(window::RunWindow& window, std::string_view decimalSeparator);

const window::WindowDescription& PilarWindow();

}  // namespace sarvo::pilar
