#pragma once

#include <string>
#include <string_view>

#include "window/window_description.h"

// Sarvo Diagrama's main window: the frame with the eleven labelled boxes, the picture of
// the interaction diagram that follows them as they are typed, and Sarvo's menus with
// their own help and about texts.

namespace sarvo::design::diagrama {

inline constexpr FrameDesign kFrame{"Frame1", "Entrada de Dados", {120, 120, 4695, 4815}, 13};

// In tab order; the first box has the focus at start. Sarvo's places, one row more.
inline constexpr InputDesign kInputs[] = {
    {TextBox::txtfckMPa, "txtfckMPa", {1080, 480, 975, 375}, "20", 1, "Label5", "fck(MPa)", {120, 600, 975, 255},
     "Resistência característica do concreto à compressão"},
    {TextBox::txtfykMPa, "txtfykMPa", {3360, 480, 975, 375}, "500", 2, "Label25", "fyk(MPa)", {2400, 600, 975, 255},
     "Resistência característica do aço à tração"},
    {TextBox::txtGmc, "txtGmc", {1080, 1200, 975, 375}, "1.4", 3, "Label26", "Gmc", {600, 1320, 375, 255},
     "Coeficiente de ponderação da resistência do concreto"},
    {TextBox::txtGms, "txtGms", {3360, 1200, 975, 375}, "1.15", 4, "Label28", "Gms", {2880, 1320, 375, 255},
     "Coeficiente de ponderação da resistência do aço"},
    {TextBox::txtbw, "txtbw", {1080, 1920, 975, 375}, "20", 5, "Label12", "bw(cm)", {360, 2040, 735, 255},
     "Largura da seção"},
    {TextBox::txth, "txth", {3360, 1920, 975, 375}, "40", 6, "Label1", "h(cm)", {2760, 2040, 615, 255},
     "Altura total da seção"},
    {TextBox::txtdl, "txtdl", {1080, 2640, 975, 375}, "5", 7, "Label24", "d'(cm)", {360, 2760, 735, 255},
     "Distância do cg do aço à face"},
    {TextBox::txtAs1, "txtAs1", {1080, 3360, 975, 375}, "2.5", 8, "Label19", "As1(cm²)", {120, 3480, 975, 255},
     "Área da armadura superior"},
    {TextBox::txtAs2, "txtAs2", {3360, 3360, 975, 375}, "2.5", 9, "Label3", "As2(cm²)", {2400, 3480, 975, 255},
     "Área da armadura inferior"},
    {TextBox::txtNSd, "txtNSd", {1080, 4080, 975, 375}, "300", 10, "Label30", "NSd(kN)", {240, 4200, 855, 255},
     "Força normal de cálculo (compressão positiva)"},
    {TextBox::txtMSd, "txtMSd", {3360, 4080, 975, 375}, "6000", 11, "Label31", "MSd(kNcm)", {2280, 4200, 1095, 255},
     "Momento fletor de cálculo (positivo comprime a face superior)"},
};

// 480 x 480 pixels at 96 dots per inch, beside the frame.
inline constexpr PictureDesign kPicture{"Picture1", {4920, 120, 7200, 7200}, 12, "Diagrama de interação",
                                        "SarvoDiagramPicture"};

inline constexpr MenuDesign kHelpMenu[] = {
    {"mnuHelp2", "Ajuda", MenuCommand::Help, {}},
    {"mnuAbout", "Sobre", MenuCommand::About, {}},
};

inline constexpr MenuDesign kMenuBar[] = {
    {"mnuRun", "Calcular", MenuCommand::Run, {}},
    {"mnuHelp", "Ajuda", MenuCommand::None, kHelpMenu},
    {"mnuExit2", "Sair", MenuCommand::Exit, {}},
};

// The instructions, the sign conventions and the model, one line feed between lines.
std::string HelpText();

// What the program is, one line feed between lines.
std::string AboutText();

// Calcular (the report, the picture file and the verdict box), Ajuda and Sobre.
void RunMenuCommand(MenuCommand command, RunWindow& window, std::string_view decimalSeparator);

// The picture for the boxes as they stand: the diagram and the check, or a broken rule.
Drawing DrawPicture(RunWindow& window, std::string_view decimalSeparator);

const WindowDescription& DiagramaWindow();

}  // namespace sarvo::design::diagrama
