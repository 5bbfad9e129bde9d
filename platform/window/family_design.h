#pragma once

#include <optional>
#include <string>

#include "platform/window/window_description.h"

// What the family's windows share: the boxes of the quantities every program asks for,
// each with its label, tooltip, start-up text, place in the frame and rule, and the menu
// bar. A program takes a box as it is, or gives it another place in its tab order.

namespace sarvo::window {

inline constexpr InputDesign kFckInput{"txtfckMPa", {1080, 480, 975, 375}, "20", 1, "Label5", "fck(MPa)",
                                       {120, 600, 975, 255}, "Resistência característica do concreto à compressão",
                                       InputKind::Line, {}, ValueRule::FckRange};
inline constexpr InputDesign kFykInput{"txtfykMPa", {3360, 480, 975, 375}, "500", 2, "Label25", "fyk(MPa)",
                                       {2400, 600, 975, 255}, "Resistência característica do aço à tração",
                                       InputKind::Line, {}, ValueRule::Positive};
inline constexpr InputDesign kGmcInput{"txtGmc", {1080, 1200, 975, 375}, "1.4", 3, "Label26", "Gmc",
                                       {600, 1320, 375, 255}, "Coeficiente de ponderação da resistência do concreto",
                                       InputKind::Line, {}, ValueRule::Positive};
inline constexpr InputDesign kGmsInput{"txtGms", {3360, 1200, 975, 375}, "1.15", 4, "Label28", "Gms",
                                       {2880, 1320, 375, 255}, "Coeficiente de ponderação da resistência do aço",
                                       InputKind::Line, {}, ValueRule::Positive};
inline constexpr InputDesign kBwInput{"txtbw", {1080, 1920, 975, 375}, "20", 5, "Label12", "bw(cm)",
                                      {360, 2040, 735, 255}, "Largura da seção", InputKind::Line, {}, ValueRule::Positive};
inline constexpr InputDesign kHInput{"txth", {3360, 1920, 975, 375}, "40", 6, "Label1", "h(cm)",
                                     {2760, 2040, 615, 255}, "Altura total da seção", InputKind::Line, {},
                                     ValueRule::Positive};
// d' has each program's own bound.
inline constexpr InputDesign kDlInput{"txtdl", {1080, 2640, 975, 375}, "5", 7, "Label24", "d'(cm)",
                                      {360, 2760, 735, 255}, "Distância do cg do aço à face"};
inline constexpr InputDesign kAs1Input{"txtAs1", {1080, 3360, 975, 375}, "2.5", 9, "Label19", "As1(cm²)",
                                       {120, 3480, 975, 255}, "Área da armadura superior", InputKind::Line, {},
                                       ValueRule::NotNegative};
inline constexpr InputDesign kAs2Input{"txtAs2", {3360, 3360, 975, 375}, "2.5", 10, "Label3", "As2(cm²)",
                                       {2400, 3480, 975, 255}, "Área da armadura inferior", InputKind::Line, {},
                                       ValueRule::NotNegative};

// A rectangular column's section with bars on its four faces, as the column programs
// show it below the materials: its sides, d' and the bars, in pairs.
inline constexpr InputDesign kHxInput{"txthx", {1080, 1920, 975, 375}, "20", 5, "Label40", "hx(cm)",
                                      {360, 2040, 735, 255}, "Dimensão da seção na direção x", InputKind::Line, {},
                                      ValueRule::Positive};
inline constexpr InputDesign kHyInput{"txthy", {3360, 1920, 975, 375}, "50", 6, "Label41", "hy(cm)",
                                      {2640, 2040, 735, 255}, "Dimensão da seção na direção y", InputKind::Line, {},
                                      ValueRule::Positive};
inline constexpr InputDesign kColumnDlInput{"txtdl", {1080, 2640, 975, 375}, "4", 7, "Label24", "d'(cm)",
                                            {360, 2760, 735, 255}, "Distância do centro das barras às faces"};
inline constexpr InputDesign kFiInput{"txtfi", {3360, 2640, 975, 375}, "16", 8, "Label42", "fi(mm)",
                                      {2640, 2760, 735, 255}, "Diâmetro das barras longitudinais", InputKind::Line, {},
                                      ValueRule::Positive};
inline constexpr InputDesign kNxInput{"txtnx", {1080, 3360, 975, 375}, "2", 9, "Label43", "nx",
                                      {840, 3480, 255, 255}, "Barras em cada face paralela a x, cantos incluídos"};
inline constexpr InputDesign kNyInput{"txtny", {3360, 3360, 975, 375}, "5", 10, "Label44", "ny",
                                      {3120, 3480, 255, 255}, "Barras em cada face paralela a y, cantos incluídos"};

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
