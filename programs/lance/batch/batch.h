#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/window/window_description.h"

// "sarvo-lance --lote ENTRADA.csv SAIDA.csv": a building's columns checked with no
// window, a row per column and combination. The header names the columns in any order,
// matched without case or accents; its first ';', tab or ',' is the delimiter, and the
// decimal separator goes with it (',' with ';', '.' with ',', either with a tab). Other
// columns are carried through byte for byte; a column's name may end with its unit, which
// is converted on reading. SAIDA.csv has every input column and then the results (γn, the
// prescriptions and the detailing notes among them), in the input's delimiter, separator
// and encoding (UTF-8, with or without its mark, or Windows-1252), written whole or not
// at all; RESUMO.csv, where asked for, a row per element (its Elemento and Pavimento). Each row is checked on its
// own, on every core; memory stays that of a few thousand rows, whatever the file's size.
// The whole file is read once before any row is checked, so that a record too long, with
// too many fields or with a quote never closed is found before anything is written.

namespace sarvo::lance {

inline constexpr int kBatchAllChecked = 0;
inline constexpr int kBatchFileError = 1;
inline constexpr int kBatchRowsRefused = 2;

using BatchConsole = window::CommandConsole;

// The whole command: `input`, `output` and the optional `summary` are paths (UTF-8).
// Returns the exit status: 0 when every row was checked, 2 when some row was refused
// (its message in Resultado) or some element's rows differ in their section, 1 when a
// file could not be read or written, or an output is the input itself (its message given
// to `console`, nothing written).
int RunBatch(const std::string& input, const std::string& output, const std::optional<std::string>& summary,
             const BatchConsole& console, unsigned threads = 0);

// The command line after "--lote": ENTRADA.csv SAIDA.csv [RESUMO.csv].
int RunBatchCommand(std::span<const std::string> operands, const BatchConsole& console);

}  // namespace sarvo::lance
