/*
 * Links Sarvo's window design in sarvo_window.h to its behaviour. The menu handler sends Calcular
 * to modRun::RunCalculation and hands the help texts to the family's shared menu code. SarvoWindow
 * returns one static description holding the layout, that handler and the drawing function.
 */
#include "programs/sarvo/sarvo_window.h"

#include "programs/sarvo/help_texts.h"
#include "programs/sarvo/modRun.h"
#include "programs/sarvo/section_drawing.h"

namespace sarvo::resistance::frmIO {

void RunMenuCommand(window::MenuCommand command, window::RunWindow& window, std::string_view decimalSeparator) {
    // The lambda captures window and decimalSeparator by reference, so it is valid only while this
    // call lasts.
    window::RunFamilyMenuCommand(
        command, window, [&] { modRun::RunCalculation(window, decimalSeparator); }, &HelpText, &AboutText);
}

namespace {

constexpr std::string_view kUsage =
    "Abre a janela do Sarvo, que calcula NRd, MRd e a excentricidade e de uma seção\n"
    "retangular de concreto armado sob flexão composta normal (NBR 6118:2023, domínios\n"
    "3 e 4) e grava a tabela em Sarvo.txt, na pasta em que o programa foi aberto.\n";

// The section model does not change with the boxes.
drawing::Drawing DrawSectionModel(window::RunWindow&, std::string_view) { return SectionPicture(); }

}  // namespace

const window::WindowDescription& SarvoWindow() {
    // Built once as a static constexpr, so every caller gets the same object. pictureFollowsBoxes
    // is false because DrawSectionModel ignores the boxes and always returns the same picture.
    static constexpr window::WindowDescription kWindow{
        .program = {.command = "sarvo", .name = "Sarvo", .usage = kUsage},
        .name = kWindowName,
        .caption = kWindowCaption,
        .windowClass = "SarvoMainWindow",
        .icon = "sarvo-32.png",
        .clientWidth = kClientWidth,
        .clientHeight = kClientHeight,
        .frame = kFrame,
        .inputs = kInputs,
        .picture = kPicture,
        .menuBar = window::kMenuBar,
        .runMenuCommand = &RunMenuCommand,
        .drawPicture = &DrawSectionModel,
        .pictureFollowsBoxes = false,
    };
    return kWindow;
}

}  // namespace sarvo::resistance::frmIO
