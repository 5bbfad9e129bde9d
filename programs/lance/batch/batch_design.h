#pragma once

#include <optional>
#include <span>
#include <string>

#include "programs/lance/batch/batch.h"

// "sarvo-lance --dimensionar ENTRADA.csv SAIDA.csv [RESUMO.csv [QUADRO.svg]]": the bars
// of a building's columns designed from the batch's file, each column line from its
// lowest storey up (building_design.h). An element (its Elemento and Pavimento) is
// designed from all its rows wherever they are in the file, which must agree in their
// section (fck, fyk, Gmc, Gms, hx, hy, d', fi where the file has it, lex, ley, Metodo,
// Bitolas, Cota and Altura); a row that breaks a rule refuses its element. SAIDA.csv has
// every input row with fi, nx, ny and d' set to its element's design (in place, or
// appended after the input's columns), then As, rho and the --lote results of that
// arrangement; RESUMO.csv the schedule, a row per element by line from the bottom, a row
// per line and one for the building; QUADRO.svg its drawing, a page of A3 each. The file
// is read whole (a building's is small, and at most 16 MiB), and each output written
// whole or not at all.

namespace sarvo::lance {

inline constexpr std::size_t kLargestDesignFile = 16 << 20;
// A building's file has far fewer rows: beyond, memory and time would follow the rows.
inline constexpr std::size_t kMostDesignRows = 1000000;

// Returns the exit status: 0 when every element got its design, 2 when some did not, 1
// when a file could not be read or written (its message given to `console`, nothing
// written).
int RunDesignBatch(const std::string& input, const std::string& output, const std::optional<std::string>& summary,
                   const BatchConsole& console, unsigned threads = 0,
                   const std::optional<std::string>& drawing = std::nullopt);

// The command line after "--dimensionar": ENTRADA.csv SAIDA.csv [RESUMO.csv [QUADRO.svg]].
int RunDesignBatchCommand(std::span<const std::string> operands, const BatchConsole& console);

}  // namespace sarvo::lance
