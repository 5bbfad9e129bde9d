/*
 * Localises startup texts and carries out Sarvo's menu commands: Calcular runs the calculation
 * through the window, Ajuda and Sobre show the help and about texts in titled boxes.
 */
#include "window/window_design.h"

#include "run/modRun.h"
#include "window/help_texts.h"

namespace sarvo::design {

std::string StartupText(const InputDesign& input, std::string_view decimalSeparator) {
    std::string text;
    for (const char c : input.startupText) {
        // Each '.' becomes the separator: "1.15" with "," gives "1,15".
        if (c == '.') {
            text += decimalSeparator;
        } else {
            text += c;
        }
    }
    return text;
}

void RunMenuCommand(MenuCommand command, RunWindow& window, std::string_view decimalSeparator) {
    switch (command) {
        case MenuCommand::Run:
            modRun::RunCalculation(window, decimalSeparator);
            break;
        case MenuCommand::Help:
            window.ShowMessage(HelpText(), MessageIcon::None, std::string(kHelpTitle));
            break;
        case MenuCommand::About:
            window.ShowMessage(AboutText(), MessageIcon::None, std::string(kAboutTitle));
            break;
        // Both fall through to do nothing here.
        case MenuCommand::None:
        case MenuCommand::Exit:
            break;
    }
}

}  // namespace sarvo::design
