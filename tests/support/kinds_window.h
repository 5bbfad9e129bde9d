/*
 * Describes a test window whose parts all come from static constant data: four inputs, a frame, a
 * picture and two callbacks, tied together by KindsWindow. Running reads the boxes by their index
 * in kKindsInputs and reports them in a single Information message, while each picture request
 * bumps a counter shared by every test.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/window/family_design.h"
#include "platform/window/window_description.h"

// A window with one box of each kind, tooltips over its boxes and Enter that runs, for
// the renderers' tests: its "Calcular" shows what it read from every box, parted by
// "|", and each picture it is asked for is counted.
namespace sarvo::testing {

// A single counter shared across translation units and never reset here, so a test compares it
// before and after an action.
inline int kindsPicturesDrawn = 0;

// The choice box's start-up text is the second of these choices.
inline constexpr std::string_view kKindsChoices[] = {"Curvatura aproximada", "Rigidez kapa aproximada"};

// One input of each kind, indexed in this order by RunKindsCommand; the first leaves .kind unset
// and takes InputDesign's default.
inline constexpr window::InputDesign kKindsInputs[] = {
    {
        .boxName = "txtNumber",
        .boxPlace = {900, 240, 975, 375},
        .startupText = "2.5",
        .tabIndex = 0,
        .labelName = "lblNumber",
        .caption = "a(cm)",
        .labelPlace = {120, 300, 735, 255},
        .tooltip = "Um número",
    },
    {
        .boxName = "txtName",
        .boxPlace = {900, 720, 975, 375},
        .startupText = "P1.A",
        .tabIndex = 1,
        .labelName = "lblName",
        .caption = "Nome",
        .labelPlace = {120, 780, 735, 255},
        .tooltip = "Um nome",
        .kind = window::InputKind::Text,
    },
    {
        .boxName = "txtLines",
        .boxPlace = {900, 1200, 3000, 1200},
        .startupText = "A 1\n",
        .tabIndex = 2,
        .labelName = "lblLines",
        .caption = "Linhas",
        .labelPlace = {120, 1260, 735, 255},
        .tooltip = "Várias linhas",
        .kind = window::InputKind::Lines,
    },
    {
        .boxName = "txtChoice",
        .boxPlace = {900, 2520, 3000, 375},
        .startupText = "Rigidez kapa aproximada",
        .tabIndex = 3,
        .labelName = "lblChoice",
        .caption = "Método",
        .labelPlace = {120, 2580, 735, 255},
        .tooltip = "Uma escolha",
        .kind = window::InputKind::Choice,
        .choices = kKindsChoices,
    },
};

// Every command other than Run is ignored. The boxes are read by their position in kKindsInputs,
// so boxes reading 2.5 and P1.A give a message that begins "2.5|P1.A|".
inline void RunKindsCommand(window::MenuCommand command, window::RunWindow& window, std::string_view) {
    if (command != window::MenuCommand::Run) {
        return;
    }
    std::string read;
    for (int box = 0; box < static_cast<int>(std::size(kKindsInputs)); ++box) {
        // A separator goes before every box but the first.
        read.append(box == 0 ? "" : "|").append(window.ReadFieldText(box));
    }
    window.ShowMessage(read, window::MessageIcon::Information);
}

// Counts the call and returns the same fixed drawing each time, so a test learns how often the
// picture was asked for without reading it.
inline drawing::Drawing DrawKinds(window::RunWindow&, std::string_view) {
    kindsPicturesDrawn += 1;
    return drawing::Drawing{100, 100, {255, 255, 255}, {}};
}

// A static constexpr description, so every call returns the same object; tab order runs through
// the four inputs, then the picture at 4, then the frame at 5.
inline const window::WindowDescription& KindsWindow() {
    static constexpr window::FrameDesign kFrame{
        .name = "Frame1",
        .caption = "Entrada de Dados",
        .place = {120, 120, 4200, 3120},
        .tabIndex = 5,
    };
    static constexpr window::PictureDesign kPicture{
        .name = "Picture1",
        .place = {4440, 120, 1500, 1500},
        .tabIndex = 4,
        .accessibleName = "Figura",
        .windowClass = "SarvoKindsPicture",
    };
    static constexpr window::WindowDescription kWindow{
        .program = {.command = "sarvo-kinds", .name = "Sarvo Kinds", .usage = ""},
        .name = "frmKinds",
        .caption = "Kinds",
        .windowClass = "SarvoKindsWindow",
        .icon = "sarvo-32.png",
        .clientWidth = 6060,
        .clientHeight = 3360,
        .frame = kFrame,
        .inputs = kKindsInputs,
        .picture = kPicture,
        .menuBar = window::kMenuBar,
        .runMenuCommand = &RunKindsCommand,
        .drawPicture = &DrawKinds,
        .pictureFollowsBoxes = true,
        .tooltipsOverBoxes = true,
        .enterRuns = true,
    };
    return kWindow;
}

}  // namespace sarvo::testing
