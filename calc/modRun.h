#pragma once

#include "calc/regional_settings.h"
#include "calc/run_window.h"

namespace sarvo::modRun {

inline constexpr const char* kSuccessMessage = "Foi impressa a tabela na pasta do programa";
inline constexpr const char* kFailureMessage = "Preencha todas as caixas de texto";

// The whole work of "Calcular": reads the ten boxes, derives the design values, writes
// "Sarvo.txt" in the current folder with one row per accepted position, and reports
// the outcome through `window`. Every error ends in the one failure message.
void RunCalculation(RunWindow& window, const RegionalSettings& regional);

}  // namespace sarvo::modRun
