/*
 * Builds the family's message texts from the given views and sends the shared menu commands to the
 * window and the program's callbacks, leaving Design, Exit and None untouched.
 */
#include "platform/window/message_texts.h"

#include "platform/numbers/number_reading.h"

namespace sarvo::window {

std::string CouldNotWriteText(std::string_view name, std::string_view folder) {
    return "Não foi possível gravar " + std::string(name) + " em " + std::string(folder) + ".";
}

std::string FilesWrittenText(std::string_view report, std::string_view picture, std::string_view folder) {
    return "Foram gravados " + std::string(report) + " e " + std::string(picture) + " em " + std::string(folder) + ".";
}

std::string InvalidValueText(std::string_view text, std::string_view label, std::string_view separator) {
    // The hint is offered only for a comma or point separator. The text is read again with the
    // other separator, and if that reading succeeds the user is told which one to use. For
    // example, with separator "," the text "1.4" reads with ".", so the hint says use vírgula.
    const bool comma = separator == ",";
    if ((comma || separator == ".") && numbers::ReadNumber(text, comma ? "." : ",")) {
        return "Valor inválido em " + std::string(label) + (comma ? ": use vírgula" : ": use ponto") +
               " como separador decimal.";
    }
    return "Valor inválido em " + std::string(label) + ".";
}

std::string JoinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        // A line feed goes before every line but the first, so none trails; an empty list gives an
        // empty string.
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

void RunFamilyMenuCommand(window::MenuCommand command, RunWindow& window, const std::function<void()>& calculate,
                          std::string (*helpText)(), std::string (*aboutText)()) {
    switch (command) {
        case window::MenuCommand::Run:
            calculate();
            break;
        case window::MenuCommand::Help:
            window.ShowMessage(helpText(), MessageIcon::None, std::string(kHelpTitle));
            break;
        case window::MenuCommand::About:
            window.ShowMessage(aboutText(), MessageIcon::None, std::string(kAboutTitle));
            break;
        case window::MenuCommand::None:
        case window::MenuCommand::Design:
        case window::MenuCommand::Exit:
            break;
    }
}

}  // namespace sarvo::window
