#pragma once

#include <span>
#include <string>
#include <string_view>

#include "run/run_window.h"

// The main window described as data, for every platform to render the same way: the
// frame with the ten labelled boxes, the picture, the menu bar and the application
// title. Places and sizes are in twips (1440 an inch: 15 a pixel at 96 dots per inch);
// a control inside the frame is placed from the frame's corner. Texts are UTF-8.

namespace sarvo::design {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct FontDesign {
    std::string_view face;
    double points;
};

inline constexpr std::string_view kWindowName = "frmIO";
inline constexpr std::string_view kWindowCaption = "Sarvo";
// The title of a message box that has none of its own; never the window's caption.
inline constexpr std::string_view kApplicationTitle = "Mibor";
// The client area below the menu bar. The window is sizable, with a minimise button
// and no maximise button; the controls keep their places when it is resized. Its
// background, and the frame's, is the system's menu colour.
inline constexpr int kClientWidth = 13470;
inline constexpr int kClientHeight = 4215;

inline constexpr FontDesign kFrameFont{"Verdana", 8.25};
inline constexpr FontDesign kInputFont{"Consolas", 11.25};  // the boxes and their labels

struct FrameDesign {
    std::string_view name;
    std::string_view caption;
    TwipsRect place;
    int tabIndex;
};

inline constexpr FrameDesign kFrame{"Frame1", "Entrada de Dados", {120, 120, 4695, 3975}, 12};

// One input: a right-aligned box with no length limit and no filtering, and the label
// left of it whose tooltip names the quantity.
struct InputDesign {
    TextBox box;
    std::string_view boxName;
    TwipsRect boxPlace;
    std::string_view startupText;  // with a decimal point; see StartupText
    int tabIndex;
    std::string_view labelName;
    std::string_view caption;
    TwipsRect labelPlace;
    std::string_view tooltip;
};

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

// The start-up text of a box as the user sees it: the designed text with the user's
// decimal separator, so that "Calcular" reads the start-up values in every locale.
std::string StartupText(const InputDesign& input, std::string_view decimalSeparator);

// The picture of the section model (see section_drawing.h), placed in the window.
struct PictureDesign {
    std::string_view name;
    TwipsRect place;
    int tabIndex;
    std::string_view accessibleName;
};

inline constexpr PictureDesign kPicture{"Picture1", {4920, 120, 8415, 3975}, 11, "Modelo da seção"};

// What choosing a menu item does. Run, Help and About are the same on every platform
// (RunMenuCommand); Exit closes the window, which ends the program.
enum class MenuCommand { None, Run, Help, About, Exit };

// A menu item: a command, or a submenu when it has items. No shortcut keys and no
// access keys.
struct MenuDesign {
    std::string_view name;
    std::string_view caption;
    MenuCommand command;
    std::span<const MenuDesign> items;
};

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

// Runs Calcular, Ajuda or Sobre through the window's ReadFieldText and ShowMessage;
// Exit and None are the platform's to handle and do nothing here.
void RunMenuCommand(MenuCommand command, RunWindow& window, std::string_view decimalSeparator);

}  // namespace sarvo::design
