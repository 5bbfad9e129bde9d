#pragma once

#include <optional>
#include <string>

#include "platform/window/window_description.h"

// What the family's windows share: the boxes of the quantities every program asks for,
// each with its label, tooltip, start-up text, place in the frame and rule, and the menu
// bar. A program takes a box as it is, or gives it another place in its tab order.

namespace sarvo::window {

inline constexpr InputDesign kFckInput{
    .boxName = "txtfckMPa",
    .boxPlace = {1080, 480, 975, 375},
    .startupText = "20",
    .tabIndex = 1,
    .labelName = "Label5",
    .caption = "fck(MPa)",
    .labelPlace = {120, 600, 975, 255},
    .tooltip = "Resistência característica do concreto à compressão",
    .rule = ValueRule::FckRange,
};
inline constexpr InputDesign kFykInput{
    .boxName = "txtfykMPa",
    .boxPlace = {3360, 480, 975, 375},
    .startupText = "500",
    .tabIndex = 2,
    .labelName = "Label25",
    .caption = "fyk(MPa)",
    .labelPlace = {2400, 600, 975, 255},
    .tooltip = "Resistência característica do aço à tração",
    .rule = ValueRule::Positive,
};
inline constexpr InputDesign kGmcInput{
    .boxName = "txtGmc",
    .boxPlace = {1080, 1200, 975, 375},
    .startupText = "1.4",
    .tabIndex = 3,
    .labelName = "Label26",
    .caption = "Gmc",
    .labelPlace = {600, 1320, 375, 255},
    .tooltip = "Coeficiente de ponderação da resistência do concreto",
    .rule = ValueRule::Positive,
};
inline constexpr InputDesign kGmsInput{
    .boxName = "txtGms",
    .boxPlace = {3360, 1200, 975, 375},
    .startupText = "1.15",
    .tabIndex = 4,
    .labelName = "Label28",
    .caption = "Gms",
    .labelPlace = {2880, 1320, 375, 255},
    .tooltip = "Coeficiente de ponderação da resistência do aço",
    .rule = ValueRule::Positive,
};
inline constexpr InputDesign kBwInput{
    .boxName = "txtbw",
    .boxPlace = {1080, 1920, 975, 375},
    .startupText = "20",
    .tabIndex = 5,
    .labelName = "Label12",
    .caption = "bw(cm)",
    .labelPlace = {360, 2040, 735, 255},
    .tooltip = "Largura da seção",
    .rule = ValueRule::Positive,
};
inline constexpr InputDesign kHInput{
    .boxName = "txth",
    .boxPlace = {3360, 1920, 975, 375},
    .startupText = "40",
    .tabIndex = 6,
    .labelName = "Label1",
    .caption = "h(cm)",
    .labelPlace = {2760, 2040, 615, 255},
    .tooltip = "Altura total da seção",
    .rule = ValueRule::Positive,
};
// d' has each program's own bound.
inline constexpr InputDesign kDlInput{
    .boxName = "txtdl",
    .boxPlace = {1080, 2640, 975, 375},
    .startupText = "5",
    .tabIndex = 7,
    .labelName = "Label24",
    .caption = "d'(cm)",
    .labelPlace = {360, 2760, 735, 255},
    .tooltip = "Distância do cg do aço à face",
};
inline constexpr InputDesign kAs1Input{
    .boxName = "txtAs1",
    .boxPlace = {1080, 3360, 975, 375},
    .startupText = "2.5",
    .tabIndex = 9,
    .labelName = "Label19",
    .caption = "As1(cm²)",
    .labelPlace = {120, 3480, 975, 255},
    .tooltip = "Área da armadura superior",
    .rule = ValueRule::NotNegative,
};
inline constexpr InputDesign kAs2Input{
    .boxName = "txtAs2",
    .boxPlace = {3360, 3360, 975, 375},
    .startupText = "2.5",
    .tabIndex = 10,
    .labelName = "Label3",
    .caption = "As2(cm²)",
    .labelPlace = {2400, 3480, 975, 255},
    .tooltip = "Área da armadura inferior",
    .rule = ValueRule::NotNegative,
};

// The message of the family's rule that a value read from the box breaks, or none:
// "fck(MPa) deve ser maior que 0 e no máximo 90.", "<label> deve ser maior que 0.",
// "<label> não pode ser negativo.".
std::optional<std::string> BrokenValueRule(const InputDesign& input, double value);

// A shared box in its place, at another place in the tab order.
constexpr InputDesign InTabOrder(InputDesign input, int tabIndex) {
    input.tabIndex = tabIndex;
    return input;
}

// A shared box moved up or down to the row whose boxes' top is `boxTop`, its label with it.
constexpr InputDesign InRow(InputDesign input, int boxTop) {
    input.labelPlace.top += boxTop - input.boxPlace.top;
    input.boxPlace.top = boxTop;
    return input;
}

// A shared box in its place, with another start-up text.
constexpr InputDesign WithStartupText(InputDesign input, std::string_view text) {
    input.startupText = text;
    return input;
}

inline constexpr MenuDesign kHelpMenu[] = {
    {"mnuHelp2", "Ajuda", MenuCommand::Help, {}},
    {"mnuAbout", "Sobre", MenuCommand::About, {}},
};

// The menu bar, left to right: each program runs its own calculation, help and about.
inline constexpr MenuDesign kMenuBar[] = {
    {"mnuRun", "Calcular", MenuCommand::Run, {}},
    {"mnuHelp", "Ajuda", MenuCommand::None, kHelpMenu},
    {"mnuExit2", "Sair", MenuCommand::Exit, {}},
};

}  // namespace sarvo::window
