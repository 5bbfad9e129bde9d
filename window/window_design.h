#pragma once

#include <string_view>

#include "window/window_description.h"

// Sarvo's main window: the frame with the ten labelled boxes, the picture of the
// section model, the menu bar and the application title.

namespace sarvo::design {

inline constexpr std::string_view kWindowName = "frmIO";
inline constexpr std::string_view kWindowCaption = "Sarvo";
// The client area below the menu bar. Every window of the family is sizable, with a minimise button
// and no maximise button; the controls keep their places when it is resized. Its
// background, and the frame's, is the system's menu colour.
inline constexpr int kClientWidth = 13470;
inline constexpr int kClientHeight = 4215;

inline constexpr FrameDesign kFrame{"Frame1", "Entrada de Dados", {120, 120, 4695, 3975}, 12};

// In tab order; the first box has the focus at start.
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
    {TextBox::txtDtx, "txtDtx", {3360, 2640, 975, 375}, "0.1", 8, "Label2", "Dtx(cm)", {2520, 2760, 855, 255},
     "Incremento de x"},
    {TextBox::txtAs1, "txtAs1", {1080, 3360, 975, 375}, "2.5", 9, "Label19", "As1(cm²)", {120, 3480, 975, 255},
     "Área da armadura superior"},
    {TextBox::txtAs2, "txtAs2", {3360, 3360, 975, 375}, "2.5", 10, "Label3", "As2(cm²)", {2400, 3480, 975, 255},
     "Área da armadura inferior"},
};

// The picture of the section model (see section_drawing.h), placed in the window.
inline constexpr PictureDesign kPicture{"Picture1", {4920, 120, 8415, 3975}, 11, "Modelo da seção", "SarvoSectionPicture"};

inline constexpr MenuDesign kHelpMenu[] = {
    {"mnuHelp2", "Ajuda", MenuCommand::Help, {}},
    {"mnuAbout", "Sobre", MenuCommand::About, {}},
};

// The menu bar, left to right.
inline constexpr MenuDesign kMenuBar[] = {
    {"mnuRun", "Calcular", MenuCommand::Run, {}},
    {"mnuHelp", "Ajuda", MenuCommand::None, kHelpMenu},
    {"mnuExit2", "Sair", MenuCommand::Exit, {}},
};

// Sarvo's menu commands: Calcular, Ajuda and Sobre through the window's ReadFieldText
// and ShowMessage; Exit and None are the platform's to handle and do nothing here.
void RunMenuCommand(MenuCommand command, RunWindow& window, std::string_view decimalSeparator);

// Sarvo's window as its renderers take it.
const WindowDescription& SarvoWindow();

}  // namespace sarvo::design
