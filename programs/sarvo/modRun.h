#pragma once

#include <string_view>

#include "platform/window/run_window.h"

namespace sarvo::resistance::modRun {

inline constexpr const char* kSuccessMessage = "Foi impressa a tabela na pasta do programa";
inline constexpr const char* kFailureMessage = "Preencha todas as caixas de texto";

// The whole work of "Calcular": reads the ten boxes with the user's decimal separator
// (UTF-8), derives the design values, writes "Sarvo.txt" in the current folder with
// one row per accepted position, and reports the outcome through `window`. Every error
// ends in the one failure message.
void RunCalculation(window::RunWindow& window, std::string_view decimalSeparator);

}  // namespace sarvo::resistance::modRun
