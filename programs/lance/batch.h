#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/window/window_description.h"

// "sarvo-lance --lote ENTRADA.csv SAIDA.csv": a building's columns checked with no
// window, a row per column and combination. The header names the columns in any order,
// matched without case or accents; its first ';', tab or ',' is the delimiter, and the
// decimal separator goes with it (',' with ';', '.' with ',', either with a tab). Other
// columns are carried through byte for byte; SAIDA.csv has every input column and then
// the results, in the input's delimiter, separator and encoding (UTF-8, with or without
// its mark, or Windows-1252), written whole or not at all. Each row is checked on its
// own, on every core; memory stays that of a few thousand rows, whatever the file's size.
// The whole file is read once before any row is checked, so that a record too long, with
// too many fields or with a quote never closed is found before anything is written.

namespace sarvo::lance {

inline constexpr int kBatchAllChecked = 0;
inline constexpr int kBatchFileError = 1;
inline constexpr int kBatchRowsRefused = 2;

using BatchConsole = window::CommandConsole;

// The whole command: `input` and `output` are paths (UTF-8). Returns the exit status:
// 0 when every row was checked, 2 when some row was refused (its message in
// Resultado), 1 when a file could not be read or written, or the output is the input
// itself (its message given to `console`, nothing written).
int RunBatch(const std::string& input, const std::string& output, const BatchConsole& console,
             unsigned threads = 0);

// The command line after "--lote": its two operands.
int RunBatchCommand(std::span<const std::string> operands, const BatchConsole& console);

}  // namespace sarvo::lance
