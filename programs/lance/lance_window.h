#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "platform/column_boxes/column_box_designs.h"
#include "platform/window/family_design.h"
#include "platform/window/window_description.h"

// Sarvo Lance's main window: the frame with Sarvo Pilar's ten section boxes, the
// effective lengths, the method, the element's name and the combinations, the picture
// beside it, and the family's menu bar (design::kMenuBar), whose commands run this
// program's calculation, help and about.

namespace sarvo::lance {

inline constexpr window::FrameDesign kFrame{
    .name = "Frame1",
    .caption = "Entrada de Dados",
    .place = {120, 120, 6780, 7575},
    .tabIndex = 18,
};

inline constexpr std::string_view kMethods[] = {"Curvatura aproximada", "Rigidez kapa aproximada"};

inline constexpr std::string_view kStartupCombinations =
    "ELU1 1200 3000 -1500 6000 2000\nELU2 900 1000 1000 0 0\nELU3 1500 0 0 0 0\n";

// The rows of the frame's boxes, tops in twips: closer than Sarvo Pilar's, so that the
// combinations' box shows eight lines and more at the window's start-up size.
constexpr int Row(int k) { return 420 + 480 * k; }
constexpr int kCombinationsTop = Row(8) + 840;

// In tab order; the first box has the focus at start.
inline constexpr window::InputDesign kInputs[] = {
    window::InRow(window::WithStartupText(window::kFckInput, "25"), Row(0)),
    window::InRow(window::kFykInput, Row(0)),
    window::InRow(window::kGmcInput, Row(1)),
    window::InRow(window::kGmsInput, Row(1)),
    window::InRow(column::kHxInput, Row(2)),
    window::InRow(column::kHyInput, Row(2)),
    window::InRow(column::kColumnDlInput, Row(3)),
    window::InRow(column::kFiInput, Row(3)),
    window::InRow(column::kNxInput, Row(4)),
    window::InRow(column::kNyInput, Row(4)),
    {
        .boxName = "txtlex",
        .boxPlace = {1080, Row(5), 975, 375},
        .startupText = "280",
        .tabIndex = 11,
        .labelName = "Label50",
        .caption = "lex(cm)",
        .labelPlace = {180, Row(5) + 120, 915, 255},
        .tooltip = "Comprimento de flambagem na direção x (NBR 6118, 15.6)",
        .rule = window::ValueRule::NotNegative,
    },
    {
        .boxName = "txtley",
        .boxPlace = {3360, Row(5), 975, 375},
        .startupText = "280",
        .tabIndex = 12,
        .labelName = "Label51",
        .caption = "ley(cm)",
        .labelPlace = {2460, Row(5) + 120, 915, 255},
        .tooltip = "Comprimento de flambagem na direção y (NBR 6118, 15.6)",
        .rule = window::ValueRule::NotNegative,
    },
    {
        .boxName = "cboMetodo",
        .boxPlace = {1200, Row(6), 3135, 375},
        .startupText = "Curvatura aproximada",
        .tabIndex = 13,
        .labelName = "Label52",
        .caption = "Método",
        .labelPlace = {240, Row(6) + 120, 915, 255},
        .tooltip = "Método dos efeitos locais de 2ª ordem, para todas as combinações (NBR 6118, 15.8.3.3)",
        .kind = window::InputKind::Choice,
        .choices = kMethods,
    },
    {
        .boxName = "txtBitolas",
        .boxPlace = {1560, Row(7), 2775, 375},
        .startupText = "10 12.5 16 20 25 32",
        .tabIndex = 14,
        .labelName = "Label55",
        .caption = "Bitolas(mm)",
        .labelPlace = {120, Row(7) + 120, 1395, 255},
        .tooltip = "Diâmetros que Dimensionar experimenta, de 5 a 40 mm, separados por espaços ou ponto e vírgula",
    },
    {
        .boxName = "txtElemento",
        .boxPlace = {1200, Row(8), 3135, 375},
        .startupText = "P1",
        .tabIndex = 15,
        .labelName = "Label53",
        .caption = "Elemento",
        .labelPlace = {120, Row(8) + 120, 1035, 255},
        .tooltip = "Nome do pilar no relatório e no desenho, até 40 caracteres",
        .kind = window::InputKind::Text,
    },
    {
        .boxName = "txtCombinacoes",
        .boxPlace = {120, kCombinationsTop, 6540, 7500 - kCombinationsTop},
        .startupText = kStartupCombinations,
        .tabIndex = 16,
        .labelName = "Label54",
        .caption = "nome  NSd  MxTopo  MxBase  MyTopo  MyBase (kN, kN.cm)",
        .labelPlace = {120, kCombinationsTop - 300, 6540, 255},
        .tooltip = "Uma combinação por linha: nome (opcional), NSd, MxTopo, MxBase, MyTopo e MyBase, os momentos do diagrama "
            "nas duas pontas (mesmo sinal: curvatura simples), não os esforços de extremidade de barra",
        .kind = window::InputKind::Lines,
    },
};

inline constexpr int kBoxCount = static_cast<int>(std::size(kInputs));

// The boxes by this program's names for them, at their places in kInputs (tab order,
// which is the order their rules are checked in); the first ten are the section's.
enum class Box { fck, fyk, Gmc, Gms, hx, hy, dl, fi, nx, ny, lex, ley, method, diameters, element, combinations };
static_assert(window::BoxAt(kInputs, int(Box::fck), "txtfckMPa") && window::BoxAt(kInputs, int(Box::ny), "txtny") &&
              window::BoxAt(kInputs, int(Box::lex), "txtlex") && window::BoxAt(kInputs, int(Box::ley), "txtley") &&
              window::BoxAt(kInputs, int(Box::method), "cboMetodo") &&
              window::BoxAt(kInputs, int(Box::diameters), "txtBitolas") &&
              window::BoxAt(kInputs, int(Box::element), "txtElemento") &&
              window::BoxAt(kInputs, int(Box::combinations), "txtCombinacoes") && kBoxCount == 16);

// 588 x 505 pixels at 96 dots per inch, beside the frame.
inline constexpr window::PictureDesign kPicture{
    .name = "Picture1",
    .place = {7020, 120, 8820, 7575},
    .tabIndex = 17,
    .accessibleName = "Pilar e combinações",
    .windowClass = "SarvoLancePicture",
};

// The instructions, the conventions and the methods' scope, a paragraph a line.
std::string HelpText();

// What the program is, a paragraph a line.
std::string AboutText();

// The menu bar, left to right: Calcular, Dimensionar (the bars), Ajuda and Sair.
inline constexpr window::MenuDesign kMenuBar[] = {
    {"mnuRun", "Calcular", window::MenuCommand::Run, {}},
    {"mnuDesign", "Dimensionar", window::MenuCommand::Design, {}},
    {"mnuHelp", "Ajuda", window::MenuCommand::None, window::kHelpMenu},
    {"mnuExit2", "Sair", window::MenuCommand::Exit, {}},
};

// Calcular (the report, the picture file and the verdict box), Dimensionar (the bars'
// boxes typed over and the design's box), Ajuda and Sobre.
void RunMenuCommand(window::MenuCommand command, window::RunWindow& window, std::string_view decimalSeparator);

// The picture for the boxes as they stand.
drawing::Drawing DrawPicture(window::RunWindow& window, std::string_view decimalSeparator);

const window::WindowDescription& LanceWindow();

}  // namespace sarvo::lance
