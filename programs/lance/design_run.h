#pragma once

#include <array>
#include <span>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/program_run.h"
#include "programs/lance/bar_design.h"
#include "programs/lance/lance_evaluation.h"

// "Dimensionar": the boxes read as Calcular reads them but for the bars (the typed fi and
// d' give the cover), the diameters of Bitolas, the design of the bars, and what the
// window is to do: type the design into its boxes and show its box. Nothing is written.

namespace sarvo::lance {

struct DesignRun {
    // The texts of fi, nx, ny and d', in that order, where a design was found.
    std::optional<std::array<std::string, 4>> typed;
    window::Message message;
};

// With `progress` (a window waiting on it), tells how far it has gone and stops when
// asked to: then nothing is typed and the message is empty.
DesignRun RunDesign(const BoxTexts& texts, std::string_view decimalSeparator, window::WorkProgress* progress = nullptr);

// The lines that say what a design found (its outcome's), each without a line end; the
// first of a design names its arrangement, the last "Estribos: ...".
std::vector<std::string> DesignLines(const BarDesign& design, const MemberInput& member,
                                     std::span<const Combination> combinations, std::span<const double> diameters,
                                     std::string_view decimalSeparator);

// The bars that need supplementary ties (18.2.4): their centres farther from the nearest
// corner bar, along their face, than 20 stirrup diameters.
int BarsNeedingTies(const column::ColumnInput& section);

// "Estribos: fi t ≥ 5 mm, espaçamento ≤ 19,2 cm (NBR 6118, 18.4.3)" and, where some bars
// need them, "; 6 barras a mais de 20 fi t de um canto pedem estribos suplementares
// (18.2.4)", then ".".
std::string StirrupsLine(const column::ColumnInput& section, std::string_view decimalSeparator);

}  // namespace sarvo::lance
