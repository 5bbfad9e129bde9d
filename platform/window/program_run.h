#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/output_files.h"
#include "platform/window/run_window.h"
#include "platform/window/window_description.h"

// The shape every program's run shares: its boxes read, "Calcular" from an evaluation to
// its files and the box to show, and the menu's commands.

namespace sarvo::window {

// A box for the window to show.
struct Message {
    std::string text;
    MessageIcon icon;
};

// The texts of a window's N boxes, in tab order.
template <std::size_t N>
std::array<std::string, N> ReadBoxTexts(RunWindow& window) {
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] = window.ReadFieldText(static_cast<int>(i));
    }
    return texts;
}

// "Calcular" once the boxes are evaluated: with a rule broken, its message in a critical
// box and nothing written; else `outputs` written in turn, each whole or not at all, and
// the first that failed named with the current folder in a critical box (those after it
// are not written); else the verdict, given the full path of the folder they went to.
Message WriteAndGiveVerdict(const std::optional<std::string>& brokenRule,
                            std::initializer_list<files::OutputFile> outputs,
                            const std::function<Message(std::string_view folder)>& verdict);

// A program's menu commands: Calcular shows the box that `calculate` gives; Ajuda and
// Sobre show the program's texts in a box with no icon, under their titles; Exit and
// None are the platform's to handle and do nothing here.
void RunProgramMenuCommand(MenuCommand command, RunWindow& window, const std::function<Message()>& calculate,
                           std::string (*helpText)(), std::string (*aboutText)());

}  // namespace sarvo::window
