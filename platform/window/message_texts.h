#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/window/run_window.h"
#include "platform/window/window_description.h"

// The help and about boxes of every program of the family: their titles, and their
// texts made of lines.

namespace sarvo::window {

inline constexpr const char* kHelpTitle = "Ajuda:";
inline constexpr const char* kAboutTitle = "Sobre";

// A calculation whose values pass what a double holds: no rule of the boxes forbids them.
inline constexpr std::string_view kOutOfRangeText = "Os valores dados excedem o alcance do cálculo.";

// The critical box of a run whose file `name` could not be written in `folder`, the
// current folder's full path.
std::string CouldNotWriteText(std::string_view name, std::string_view folder);

// The verdict box's last line: "Foram gravados <report> e <picture> em <folder>.".
std::string FilesWrittenText(std::string_view report, std::string_view picture, std::string_view folder);

// "Valor inválido em <label>.", with a hint where `text` reads as a number with the
// other of the point and the comma: "Valor inválido em Gmc: use vírgula como separador
// decimal." (or "ponto"), the usual slip of a number copied from elsewhere.
std::string InvalidValueText(std::string_view text, std::string_view label, std::string_view decimalSeparator);

// The lines joined by one line feed each, none at the end.
std::string JoinLines(std::initializer_list<std::string_view> lines);

// A program's menu commands: Calcular runs `calculate`; Ajuda and Sobre show the
// program's texts in a box with no icon, under their titles; Exit and None are the
// platform's to handle and do nothing here.
void RunFamilyMenuCommand(window::MenuCommand command, RunWindow& window, const std::function<void()>& calculate,
                          std::string (*helpText)(), std::string (*aboutText)());

}  // namespace sarvo::window
