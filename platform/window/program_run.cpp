/*
 * Picks the box a program shows after "Calcular". A broken rule comes first, then a failed write
 * of the outputs, then the verdict. It also hands the menu command, with a closure that shows the
 * box `calculate` gives, to RunFamilyMenuCommand.
 */
#include "platform/window/program_run.h"

#include "platform/window/message_texts.h"

namespace sarvo::window {

Message WriteAndGiveVerdict(const std::optional<std::string>& brokenRule,
                            std::initializer_list<files::OutputFile> outputs,
                            const std::function<Message(std::string_view folder)>& verdict) {
    if (brokenRule) {
        return {*brokenRule, MessageIcon::Critical};
    }
    // The files are written only once no rule is broken, so a refused value leaves nothing
    // written.
    if (const std::optional<std::string> failed = files::WriteOutputFiles(outputs)) {
        return {CouldNotWriteText(*failed, files::CurrentFolderText()), MessageIcon::Critical};
    }
    return verdict(files::CurrentFolderText());
}

void RunProgramMenuCommand(MenuCommand command, RunWindow& window, const std::function<Message()>& calculate,
                           std::string (*helpText)(), std::string (*aboutText)()) {
    RunFamilyMenuCommand(
        command, window,
        [&] {
            const Message message = calculate();
            window.ShowMessage(message.text, message.icon);
        },
        helpText, aboutText);
}

}  // namespace sarvo::window
