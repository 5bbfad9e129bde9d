#pragma once

#include <string>
#include <string_view>

#include "platform/window/family_design.h"
#include "platform/window/window_description.h"

// A window with one box of each kind, tooltips over its boxes and Enter that runs, for
// the renderers' tests: its "Calcular" shows what it read from every box, parted by
// "|", and each picture it is asked for is counted.
namespace sarvo::testing {

inline int kindsPicturesDrawn = 0;

inline constexpr std::string_view kKindsChoices[] = {"Curvatura aproximada", "Rigidez kapa aproximada"};

inline constexpr window::InputDesign kKindsInputs[] = {
    {"txtNumber", {900, 240, 975, 375}, "2.5", 0, "lblNumber", "a(cm)", {120, 300, 735, 255}, "Um número"},
    {"txtName", {900, 720, 975, 375}, "P1.A", 1, "lblName", "Nome", {120, 780, 735, 255}, "Um nome",
     window::InputKind::Text},
    {"txtLines", {900, 1200, 3000, 1200}, "A 1\n", 2, "lblLines", "Linhas", {120, 1260, 735, 255}, "Várias linhas",
     window::InputKind::Lines},
    {"txtChoice", {900, 2520, 3000, 375}, "Rigidez kapa aproximada", 3, "lblChoice", "Método",
     {120, 2580, 735, 255}, "Uma escolha", window::InputKind::Choice, kKindsChoices},
};

inline void RunKindsCommand(window::MenuCommand command, window::RunWindow& window, std::string_view) {
    if (command != window::MenuCommand::Run) {
        return;
    }
    std::string read;
    for (int box = 0; box < static_cast<int>(std::size(kKindsInputs)); ++box) {
        read += (box == 0 ? "" : "|") + window.ReadFieldText(box);
    }
    window.ShowMessage(read, window::MessageIcon::Information);
}

inline drawing::Drawing DrawKinds(window::RunWindow&, std::string_view) {
    kindsPicturesDrawn += 1;
    return drawing::Drawing{100, 100, {255, 255, 255}, {}};
}

inline const window::WindowDescription& KindsWindow() {
    static constexpr window::FrameDesign kFrame{"Frame1", "Entrada de Dados", {120, 120, 4200, 3120}, 5};
    static constexpr window::PictureDesign kPicture{
        "Picture1", {4440, 120, 1500, 1500}, 4, "Figura", "SarvoKindsPicture"};
    static constexpr window::WindowDescription kWindow{
        {"sarvo-kinds", "Sarvo Kinds", ""},
        "frmKinds",
        "Kinds",
        "SarvoKindsWindow",
        "sarvo-32.png",
        6060,
        3360,
        kFrame,
        kKindsInputs,
        kPicture,
        window::kMenuBar,
        &RunKindsCommand,
        &DrawKinds,
        true,
        true,
        true,
    };
    return kWindow;
}

}  // namespace sarvo::testing
